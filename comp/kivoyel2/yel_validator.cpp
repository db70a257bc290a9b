/*
 * Runs the generated validator over one block and turns the outcome into a return code. The run
 * data go to the application conditions first; then either the first-page fields or the whole
 * block are checked, with findings gathered in the result collector. Exceptions of the validator
 * become codes, and otherwise the collector's error counts decide. The validator and the host
 * logger are borrowed and must outlive this object.
 */
#include "kivoyel2/yel_validator.h"

#include <memory>

#include <boost/any.hpp>

#include "kivoyel2/defdaten_steuernummer_impl.h"
#include "kivoyel2/result_codes.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_ergebnis.h"
#include "kivoyel2/yel_logger_adapter.h"
#include "plugin2/iface/logger.h"
#include "plugin2/iface/transfer_header.h"
#include "rules/engine/exceptions.h"
#include "rules/engine/run/zr_validator.h"
#include "rules/engine/validierungs_modus.h"
#include "rules/meta/iface/meta_datenart_vz_app.h"
#include "rules/meta/iface/meta_feld.h"

namespace kivo::yel2 {
namespace {

void protokolliereFehler(plugin2::iface::ILogger* logger, const std::string& text) {
    if (logger != nullptr && logger->isErrorEnabled()) logger->error(text);
}

// The error kinds the collector counts: value errors and omission errors.
const int WERTE_FEHLER = 1;
// Omission errors are counted apart from value errors, but one of either kind is enough to make
// process() report errors.
const int AUSLASSUNGS_FEHLER = 0;

}  // namespace

YelValidator::YelValidator(plugin2::iface::ILogger* logger, palvexrules_21_0::IZRValidator* validator)
    : logger(logger), validator(validator) {}

std::shared_ptr<YelValidator> YelValidator::create(plugin2::iface::ILogger* logger,
                                                   palvexrules_21_0::IZRValidator* validator) {
    return std::make_shared<YelValidator>(logger, validator);
}

void YelValidator::addApplikationsbedingung(const std::string& name,
                                            std::shared_ptr<YelApplikationsbedingung> bedingung) {
    applikationsbedingungen.add(name, std::move(bedingung));
}

int YelValidator::process(plugin2::iface::ITransferHeader* header, YELDaten& block,
                          plugin2::iface::IDefinitionProvider* definitionen, YelErgebnis& ergebnis) {
    // Wraps the host logger for the engine; it accepts null, so the run needs no test here.
    YelLoggerAdapter regelLogger(logger);
    // Without definition data the verifiers would accept every tax number and
    // office unchecked, so the run is refused instead.
    if (definitionen == nullptr) {
        protokolliereFehler(logger, "FEHLER: Interner Fehler: Keine Definitionsdaten vorhanden");
        return code::INTERNER_FEHLER;
    }
    // The mode keeps a plain pointer to this object, so it must live until the check has returned.
    const DefdatenSteuernummerImpl defdaten(definitionen);
    palvexrules_21_0::ValidierungsModus modus;
    modus.defdatenSteuernummer = &defdaten;
    // Must come before the check, which is handed the conditions' map; set later, the conditions
    // would run without this block's data.
    applikationsbedingungen.setzeLaufdaten(header, &block, definitionen, &ergebnis);

    try {
        if (header->isTeilpruefung()) {
            // The set points into the block, so the block's identifiers must stay in place until
            // the check returns.
            const std::set<const palvexrules_21_0::IIdentifier*> felder =
                ermittleErsteSeiteFelder(block, *validator->getMetaDaten());
            validator->check(block, felder, applikationsbedingungen.getMap(), ergebnis, modus, regelLogger);
        } else {
            validator->checkAll(block, applikationsbedingungen.getMap(), ergebnis, modus, regelLogger);
        }
    } catch (const palvexrules_21_0::FeldInRegelMengeNichtDefiniertException& e) {
        // Has its own code, so callers can tell an input with unknown elements from a failed
        // validator.
        protokolliereFehler(logger, std::string("Unerwartete Elemente im Eingangs-XML gefunden: ") + e.what());
        return code::UNERWARTETE_ELEMENTE;
    } catch (const palvexrules_21_0::ValidatorException& e) {
        protokolliereFehler(logger, std::string("Aufruf des Validators scheiterte: ") + e.what());
        return code::INTERNER_FEHLER;
    }

    // A normal return of the validator does not mean that the block is correct; findings show up
    // in these counts alone. Two value errors and one omission error are logged as 3 and give
    // FEHLER_GEMELDET.
    const int werteFehler = ergebnis.getAnzahl(WERTE_FEHLER);
    const int auslassungsFehler = ergebnis.getAnzahl(AUSLASSUNGS_FEHLER);
    if (werteFehler <= 0 && auslassungsFehler <= 0) {
        if (logger != nullptr && logger->isDebugEnabled()) {
            logger->debug("Beende Validierung mit Generat: Keine Fehler gefunden");
        }
        return code::OK;
    }
    if (logger != nullptr && logger->isInfoEnabled()) {
        logger->info("Beende Validierung mit Generate: " + std::to_string(werteFehler + auslassungsFehler) +
                     " Fehler gefunden");
    }
    return code::FEHLER_GEMELDET;
}

std::set<const palvexrules_21_0::IIdentifier*> ermittleErsteSeiteFelder(YELDaten& block,
                                                                       const palvexrules_21_0::IMetaDatenartVZApp& meta) {
    std::set<const palvexrules_21_0::IIdentifier*> felder;
    // The iterator belongs to the caller, and the unique_ptr frees it on exceptions too.
    const std::unique_ptr<palvexrules_21_0::IDatenIterator> it(block.createIterator());
    for (; it->isGueltig(); it->weiter()) {
        // Must stay a reference: its address goes into the set, and that of a local copy would
        // dangle after this pass.
        const palvexrules_21_0::IIdentifier& identifier = it->getIdentifier();
        const boost::any antwort = meta.getWertParams("MetaFeld", {boost::any(identifier.getName())});
        const palvexrules_21_0::IMetaFeld* feld =
            antwort.empty() ? nullptr : boost::any_cast<const palvexrules_21_0::IMetaFeld*>(antwort);
        // Covers both ways of not knowing a field: an empty answer and a null pointer inside the
        // answer.
        if (feld == nullptr) continue;
        // Pointers compare by address, so two occurrences of the same field remain two entries.
        if (boost::any_cast<bool>(feld->getWert("ErsteSeiteFeld"))) felder.insert(&identifier);
    }
    return felder;
}

}  // namespace kivo::yel2
