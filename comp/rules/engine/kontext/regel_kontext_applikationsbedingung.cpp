// The application-condition built-in of the rule language.

#include "rules/engine/exceptions.h"
#include "rules/engine/feld_schluessel_konvertierung.h"
#include "rules/engine/run/applikations_bed_alt.h"
#include "rules/engine/kontext/regel_kontext.h"
#include "rules/engine/run/applikations_bed.h"
#include "rules/engine/run/laufzustand.h"
#include "rules/meta/iface/meta_data_validierung.h"

namespace palvexrules_21_0 {

namespace {

// Deletes the heap copies of the formal-error occurrences however the call ends.
struct KopienLoeschen {
    // Held by reference, because the set is still empty when the guard is built and is filled
    // afterwards.
    std::set<const IIdentifier*>& kopien;
    ~KopienLoeschen() {
        for (const IIdentifier* kopie : kopien) {
            delete kopie;
        }
    }
};

}  // namespace

// Asks exactly one of the two interfaces, as isNeueSchnittstelle decides, and turns every
// exception of the condition into a ValidatorException. The status is written only after a normal
// return, so on a throw the caller keeps its old value.
void RegelKontext::pruefeApplikationsbedingung(RegelStatus& status, const std::string& name,
                                               const IIdentifier& feld) {
    const IdentifierImpl original = usbRegisterIdentifier(feld);
    const std::string& anwendung = meta->getAnwendung();
    const std::string& datenart = meta->getDatenart();
    const std::string& vz = meta->getVZ();
    const bool neueSchnittstelle = laufzustand->isNeueSchnittstelle();
    IApplikationsBed* bedingung = neueSchnittstelle ? laufzustand->getApplikationsbedingung(name) : nullptr;
    IApplikationsBedAlt* bedingungAlt = neueSchnittstelle ? nullptr : laufzustand->getApplikationsbedingungAlt(name);
    if (bedingung == nullptr && bedingungAlt == nullptr) {
        throw ValidatorException(anwendung, vz, datenart,
                                 "Fehler f\xFCr Applikation <" + anwendung + "> Datenart <" + datenart +
                                     "> VeranlagungsJahr <" + vz + ">: Applikationsbedingung '" + name +
                                     "' f\xFCr Regel '" + aktuelleRegel + "' fehlt");
    }
    // Holds bare pointers that are not freed here, unlike the copies in formalFehler. It stays
    // empty unless relevanzEbenen is set.
    std::set<const IIdentifier*> relevante;
    if (relevanzEbenen) {
        for (const IdentifierImpl& relevant : laufzustand->getRelevanteIdentifier()) {
            relevante.insert(&relevant);
        }
    }
    std::set<const IIdentifier*> formalFehler;
    // Must stand after the set and before the copying: the guard is then destroyed before the set,
    // and a throw halfway through the copying still frees the copies already inserted.
    KopienLoeschen loescher{formalFehler};
    laufzustand->kopiereFormalFehler(formalFehler);
    bool gilt;
    try {
        if (bedingung != nullptr) {
            gilt = bedingung->pruefe(laufzustand->getDaten(), original, relevante, formalFehler, logger.getLogger());
        } else {
            // Takes the place of the relevant fields when relevanzEbenen is not set. The key
            // conversions in the call below are inside the try too, so an exception of theirs is
            // reported as one of the condition.
            const std::set<FeldSchluessel> keineFelder;
            gilt = bedingungAlt->pruefe(laufzustand->getAlteDaten(), zuFeldSchluessel(original, meta),
                                        relevanzEbenen ? laufzustand->getRelevanteFelderAlt() : keineFelder,
                                        sammleFeldSchluessel(laufzustand->getFormalFehler(), meta),
                                        logger.getLogger());
        }
    } catch (const std::exception& e) {
        const std::string text = "Applikationsbedingung '" + name + "' in Regel '" + aktuelleRegel +
                                 "' wirft Exception: '" + e.what() + "'.";
        if (logger.isErrorEnabled()) {
            logger.error(text);
        }
        throw ValidatorException(anwendung, vz, datenart, text);
    } catch (...) {
        // A type not derived from std::exception offers no what(), so the text can name only the
        // condition and the rule.
        const std::string text =
            "Applikationsbedingung '" + name + "' in Regel '" + aktuelleRegel + "' wirft unbekannte Exception";
        if (logger.isErrorEnabled()) {
            logger.error(text);
        }
        throw ValidatorException(anwendung, vz, datenart, text);
    }
    status = gilt ? GILT : GILT_NICHT;
}

}  // namespace palvexrules_21_0
