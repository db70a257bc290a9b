/*
 * Runs checks the way a validator's entry does, with rule functions supplied by the test.
 * TestValidator hands each run to a CheckCommand, which gets the dispatcher for the rules. At
 * debug level the run works on wrappers of data and findings, and a recorder that borrows them
 * writes the test case when it goes out of scope. Both paths pass through the same exception
 * handling, so a failure is logged and still reaches the caller.
 */
#include "rules/engine/run/testing/pruef_umgebung.h"

#include <stdexcept>

#include "rules/engine/iface/identifier.h"
#include "rules/engine/iface/logger.h"
#include "rules/engine/run/check_command.h"
#include "rules/engine/run/daten_wrapper.h"
#include "rules/engine/run/testfall_aufzeichnung.h"
#include "rules/engine/validierungs_modus.h"

namespace palvexrules_21_0 {

namespace {

void pruefeRegelart(const ValidierungsModus& modus) {
    // Both bounds are allowed kinds; a regelart of 3 is refused.
    if (modus.regelart < FEHLER || modus.regelart > ALLE) {
        throw std::runtime_error("Regelart " + std::to_string(modus.regelart) + " wird nicht unterstuetzt.");
    }
}

// Logs what leaves the run with the entry's texts, then passes it on.
template <typename Lauf>
void mitEintrittsHandlern(ILogger& logger, const std::string& methode, Lauf lauf) {
    try {
        lauf();
    } catch (const std::exception& e) {
        // For kind 3 in checkAll the line ends in "checkAll(): Regelart 3 wird nicht
        // unterstuetzt.".
        if (logger.isErrorEnabled()) {
            logger.error("Unerwarteter Fehler in Validator_kivo_ustva_2014::" + methode + "(): " + e.what());
        }
        // A bare throw passes on the same exception object, so callers can still catch its derived
        // type.
        throw;
    } catch (...) {
        if (logger.isErrorEnabled()) {
            logger.error("Unbekannte exception in Validator_kivo_ustva_2014::" + methode + "().");
        }
        throw;
    }
}

}  // namespace

void TestDispatcher::pruefeAlleRegeln(RegelKontext& kontext, const ValidierungsModus& modus) {
    // Comes before the HINWEIS exit and the loop, so an unsupported kind throws before a rule has
    // run.
    pruefeRegelart(modus);
    if (modus.regelart == HINWEIS) {
        return;
    }
    for (const RegelFunktion& regel : regeln) {
        regel(kontext, modus);
    }
}

void TestDispatcher::pruefeTeilRegeln(RegelKontext& kontext, const ValidierungsModus& modus,
                                      const std::map<std::string, IdentifierImpl>& muster) {
    pruefeRegelart(modus);
    // Count and patterns are noted after the kind check but before the rules: a refused call
    // leaves them untouched, while a call whose rule throws is still counted. Unlike
    // pruefeAlleRegeln(), HINWEIS does not skip the rules here.
    ++teilLaeufe;
    letzteMuster = muster;
    for (const RegelFunktion& regel : regeln) {
        regel(kontext, modus);
    }
}

TestValidator::TestValidator(IValidatorIntern* regelDispatcher, IMetaDataValidierung* metaDaten)
    : dispatcher(regelDispatcher), meta(metaDaten) {}

void TestValidator::checkAll(IDaten& daten, const Applikationsbedingungen& applikationsbedingungen,
                             IErgebnis& ergebnis, const ValidierungsModus& modus, ILogger& logger) {
    if (logger.isDebugEnabled()) {
        // Locals are destroyed in reverse order, so the wrappers and the empty field set must be
        // declared before the recorder, whose destructor still reads them. The handler runs inside
        // this scope, which puts its error line ahead of the record.
        ErgebnisWrapper ergebnisWrapper(ergebnis);
        DatenWrapper datenWrapper(daten, meta);
        const std::set<const IIdentifier*> keineFelder;
        const TestfallAufzeichnung aufzeichnung(&datenWrapper, &ergebnisWrapper, &keineFelder,
                                                &applikationsbedingungen, &modus, &logger, meta, true);
        mitEintrittsHandlern(logger, "checkAll", [&]() {
            CheckCommand(dispatcher, modus, meta, &logger).checkAll(datenWrapper, applikationsbedingungen,
                                                                    ergebnisWrapper);
        });
        return;
    }
    mitEintrittsHandlern(logger, "checkAll", [&]() {
        CheckCommand(dispatcher, modus, meta, &logger).checkAll(daten, applikationsbedingungen, ergebnis);
    });
}

void TestValidator::check(IDaten& daten, const std::set<const IIdentifier*>& felder,
                          const Applikationsbedingungen& applikationsbedingungen, IErgebnis& ergebnis,
                          const ValidierungsModus& modus, ILogger& logger) {
    if (logger.isDebugEnabled()) {
        ErgebnisWrapper ergebnisWrapper(ergebnis);
        DatenWrapper datenWrapper(daten, meta);
        // Borrows the caller's field set, so the record can name the requested occurrences; the
        // order of declarations matters as in checkAll().
        const TestfallAufzeichnung aufzeichnung(&datenWrapper, &ergebnisWrapper, &felder,
                                                &applikationsbedingungen, &modus, &logger, meta, false);
        mitEintrittsHandlern(logger, "check", [&]() {
            CheckCommand(dispatcher, modus, meta, &logger).check(datenWrapper, felder, applikationsbedingungen,
                                                                 ergebnisWrapper);
        });
        return;
    }
    mitEintrittsHandlern(logger, "check", [&]() {
        CheckCommand(dispatcher, modus, meta, &logger).check(daten, felder, applikationsbedingungen, ergebnis);
    });
}

boost::any TestValidator::getVersionsInfo(const std::string& schluessel) {
    if (schluessel == "Version") {
        // Wrapped as std::string, so a boost::any_cast has to ask for that type and not for const
        // char*.
        return std::string("1.2.2.6.1");
    }
    throw std::runtime_error("Der Schl\xFCssel wird nicht unterst\xFCtzt!");
}

}  // namespace palvexrules_21_0
