#include "rules/formats/iface/transfer_pruefung.h"

namespace palvexrules_21_0 {

ValidierungsModus getStandardValidierungsModus() {
    ValidierungsModus modus;
    modus.pruefungsart = gesamtPruefung;
    modus.regelart = ALLE;
    modus.maxAnzahlWerteFehler = 0;
    modus.maxAnzahlAuslassungsFehler = 0;
    return modus;
}

const Applikationsbedingungen& getLeereApplikationsbedingungen() {
    static const Applikationsbedingungen leer;
    return leer;
}

}  // namespace palvexrules_21_0
