/*
 * Runs the rules of one form over a payload and hands the findings to the caller's collector. Both
 * check calls first make sure the lazy set-up has happened, then bundle their arguments in a Lauf
 * for pruefe, which wraps data and collector for recording when debug logging is on. fuehreAus
 * builds a fresh CheckCommand per run, while dispatcher, meta data and view are shared by the runs
 * of one validator. Set-up happens before fuehreAus is entered, so its exceptions leave without an
 * error line.
 */
#include "plugins/vat_advance_return/generated/zr_validator_kivo_ustva_2014.h"

#include <exception>
#include <stdexcept>

#include "plugins/vat_advance_return/generated/meta_kivo_ustva_2014.h"
#include "rules/meta/meta_data_validierung_intern.h"
#include "rules/engine/iface/logger.h"
#include "rules/engine/run/check_command.h"
#include "rules/engine/run/daten_wrapper.h"
#include "rules/engine/run/testfall_aufzeichnung.h"

namespace kivo_ustva_2014 {

using namespace palvexrules_21_0;

// The arguments of one checkAll or check call.
struct ZRValidator_kivo_ustva_2014::Lauf {
    // All members but the flag are references, so a Lauf must not outlive the call that built it.
    IDaten& daten;
    const std::set<const IIdentifier*>& felder;
    const Applikationsbedingungen& applikationsbedingungen;
    IErgebnis& ergebnis;
    const ValidierungsModus& modus;
    ILogger& logger;
    bool checkAll;  // false: only the rules of felder
};

ZRValidator_kivo_ustva_2014::ZRValidator_kivo_ustva_2014() : ZRValidator_kivo_ustva_2014(getMetaInstanz) {}

ZRValidator_kivo_ustva_2014::ZRValidator_kivo_ustva_2014(MetaQuelle metaQuelle)
    : feldData(getFeldData()), metaQuelle(metaQuelle) {
    if (metaQuelle == nullptr) {
        throw std::invalid_argument("Keine Quelle der Metadaten angegeben.");
    }
}

ZRValidator_kivo_ustva_2014::~ZRValidator_kivo_ustva_2014() = default;

void ZRValidator_kivo_ustva_2014::initialisiere() {
    if (initialisiert.load(std::memory_order_acquire)) {
        return;
    }
    const std::lock_guard<std::mutex> sperre(initialisierung);
    // Second look under the lock: a thread that waited while another built would otherwise replace
    // regeln while checks already use it. Relaxed is enough, as the mutex orders the two threads.
    if (initialisiert.load(std::memory_order_relaxed)) {
        return;
    }
    Meta_kivo_ustva_2014* metaDaten = metaQuelle();
    IMetaDataValidierung* view = metaDaten->getMetaDataValidierung();
    regeln = std::make_unique<R_kivo_ustva_2014>(metaDaten);
    meta = metaDaten;
    metaView = view;
    // Pairs with the acquire load above: whoever reads true also sees regeln, meta and metaView,
    // and may use them without the lock.
    initialisiert.store(true, std::memory_order_release);
}

void ZRValidator_kivo_ustva_2014::checkAll(IDaten& daten, const Applikationsbedingungen& applikationsbedingungen,
                                           IErgebnis& ergebnis, const ValidierungsModus& modus, ILogger& logger) {
    initialisiere();
    const std::set<const IIdentifier*> keineFelder;
    pruefe(Lauf{daten, keineFelder, applikationsbedingungen, ergebnis, modus, logger, true});
}

void ZRValidator_kivo_ustva_2014::check(IDaten& daten, const std::set<const IIdentifier*>& felder,
                                        const Applikationsbedingungen& applikationsbedingungen, IErgebnis& ergebnis,
                                        const ValidierungsModus& modus, ILogger& logger) {
    initialisiere();
    pruefe(Lauf{daten, felder, applikationsbedingungen, ergebnis, modus, logger, false});
}

void ZRValidator_kivo_ustva_2014::pruefe(const Lauf& lauf) {
    if (!lauf.logger.isDebugEnabled()) {
        fuehreAus(lauf, lauf.daten, lauf.ergebnis);
        return;
    }
    // Both wrappers must be declared before the recorder: locals die in reverse order, so its
    // pointers are still valid when it writes.
    ErgebnisWrapper ergebnisWrapper(lauf.ergebnis);
    DatenWrapper datenWrapper(lauf.daten, metaView);
    // Writes the test case when it goes out of scope, also while an exception
    // leaves; that follows the error line of fuehreAus.
    TestfallAufzeichnung aufzeichnung(&datenWrapper, &ergebnisWrapper, &lauf.felder, &lauf.applikationsbedingungen,
                                      &lauf.modus, &lauf.logger, metaView, lauf.checkAll);
    fuehreAus(lauf, datenWrapper, ergebnisWrapper);
}

void ZRValidator_kivo_ustva_2014::fuehreAus(const Lauf& lauf, IDaten& daten, IErgebnis& ergebnis) {
    const char* const operation = lauf.checkAll ? "checkAll()" : "check()";
    try {
        CheckCommand kommando(regeln.get(), lauf.modus, metaView, &lauf.logger);
        if (lauf.checkAll) {
            kommando.checkAll(daten, lauf.applikationsbedingungen, ergebnis);
        } else {
            kommando.check(daten, lauf.felder, lauf.applikationsbedingungen, ergebnis);
        }
    } catch (const std::exception& fehler) {
        if (lauf.logger.isErrorEnabled()) {
            lauf.logger.error(std::string("Unerwarteter Fehler in Validator_kivo_ustva_2014::") + operation + ": " +
                              fehler.what());
        }
        // A bare throw passes on the original exception object, so callers can still catch its
        // concrete type.
        throw;
    } catch (...) {
        if (lauf.logger.isErrorEnabled()) {
            lauf.logger.error(std::string("Unbekannte exception in Validator_kivo_ustva_2014::") + operation + ".");
        }
        throw;
    }
}

IMetaDatenartVZApp* ZRValidator_kivo_ustva_2014::getMetaDaten() {
    initialisiere();
    return meta;
}

bool ZRValidator_kivo_ustva_2014::setFlag(bool wert) {
    flag = wert;
    return flag;
}

boost::any ZRValidator_kivo_ustva_2014::getVersionsInfo(const std::string& schluessel) {
    // The qualified name picks the namespace function; without it the member would be found first
    // and call itself endlessly.
    return kivo_ustva_2014::getVersionsInfo(schluessel);
}

}  // namespace kivo_ustva_2014
