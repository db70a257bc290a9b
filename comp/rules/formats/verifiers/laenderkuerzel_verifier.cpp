/*
 * Passes a country code on to the definition data and turns their yes or no into an error id; the
 * verifier holds no list or state of its own.
 */
#include "rules/formats/verifiers/laenderkuerzel_verifier.h"

#include "rules/engine/iface/defdaten_steuernummer.h"
#include "rules/formats/iface/formale_fehler_constants.h"

namespace palvexrules_21_0 {

using Ids = IFeldtypVordefiniertFehlerIds;

const LaenderkuerzelVerifier* LaenderkuerzelVerifier::getInstance() {
    static const LaenderkuerzelVerifier instanz;
    return &instanz;
}

// Which codes exist is the definition data's business; the value reaches
// them unchanged.
int LaenderkuerzelVerifier::pruefe(const std::string& wert,
                                   const IDefdatenSteuernummer* defdaten) const {
    // Without definition data there is nothing to ask, so every value passes, even an empty one.
    if (defdaten == nullptr) {
        return Ids::GUELTIG;
    }
    return defdaten->istLaenderkuerzelZulaessig(wert) ? Ids::GUELTIG
                                                       : Ids::LAENDERKUERZEL_UNGUELTIG;
}

}  // namespace palvexrules_21_0
