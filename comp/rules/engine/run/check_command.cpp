/*
 * Every entry first fills the run state (interface flag, data, conditions) and then goes through
 * alleRegeln or teilRegeln, where the formal pass comes first, the gate second and the rule
 * dispatcher last. The field-key entries convert the caller's data before that and hand the
 * collected findings over afterwards. A partial run also narrows the work: its fields are
 * normalised, transferred through the USB index register and merged into one pattern per field
 * name. The steps share the run state, the error counts in the result object, and the two members
 * anzahlTestIdNummern and groessterMaxUsb, so their order matters.
 */
#include "rules/engine/run/check_command.h"

#include <memory>

#include "rules/engine/daten_impl.h"
#include "rules/engine/ergebnis_facade.h"
#include "rules/engine/exceptions.h"
#include "rules/engine/feld_schluessel_konvertierung.h"
#include "rules/engine/identifier_helpers.h"
#include "rules/engine/iface/ergebnis.h"
#include "rules/engine/kontext/regel_kontext.h"
#include "rules/engine/run/validator_intern.h"

namespace palvexrules_21_0 {

// Members are initialised in the order of their declaration, and modus comes after darstellung and
// defdaten. Those two therefore read the parameter pruefModus, since the member is not yet built
// at that point. metaDaten is dereferenced here and must not be null.
CheckCommand::CheckCommand(IValidatorIntern* dispatcher, const ValidierungsModus& pruefModus,
                           IMetaDataValidierung* metaDaten, ILogger* runLogger)
    : laufzustand(metaDaten),
      darstellung(metaDaten->getDezimaltrenner(), pruefModus.darstellungsInformation, metaDaten->getVZZahl()),
      defdaten(pruefModus.defdatenSteuernummer),
      validatorIntern(dispatcher),
      modus(pruefModus),
      formalFehlerMelden(pruefModus.regelart != HINWEIS),
      meta(metaDaten),
      logger(runLogger) {}

// Runs a run body: an undefined field is logged and passed on, the error
// limit ends the run quietly with the findings made so far.
template <typename Rumpf>
void CheckCommand::mitLaufHandlern(Rumpf rumpf) {
    // Whatever follows mitLaufHandlern in a caller still runs after the error limit was reached,
    // but not after an undefined field. So the field-key entries hand over a cut-off list of
    // findings in the first case and nothing in the second.
    try {
        rumpf();
    } catch (const FeldInRegelMengeNichtDefiniertException& e) {
        if (logger.isErrorEnabled()) {
            logger.error("Undefiniertes Feld <" + e.getFeldName() + "> spezifiziert.");
        }
        throw;
    } catch (const MaximaleAnzahlFehlerErreichtException&) {
    }
}

void CheckCommand::checkAll(IDaten& daten, const Applikationsbedingungen& applikationsbedingungen,
                            IErgebnis& ergebnis) {
    const auto start = logger.getZeitstempel();
    laufzustand.setNeueSchnittstelle(true);
    laufzustand.setApplikationsbedingungen(applikationsbedingungen);
    laufzustand.setDaten(&daten);
    alleRegeln(ergebnis);
    if (logger.isTraceEnabled()) {
        logger.logDauer("Die Validierung der neuen Schnittstelle ben\xF6tigt ", start);
    }
}

void CheckCommand::check(IDaten& daten, const std::set<const IIdentifier*>& felder,
                         const Applikationsbedingungen& applikationsbedingungen, IErgebnis& ergebnis) {
    const auto start = logger.getZeitstempel();
    laufzustand.setNeueSchnittstelle(true);
    laufzustand.setDaten(&daten);
    laufzustand.setApplikationsbedingungen(applikationsbedingungen);
    teilRegeln(felder, ergebnis);
    if (logger.isTraceEnabled()) {
        logger.logDauer("Die Teilvalidierung der neuen Schnittstelle ben\xF6tigt ", start);
    }
}

void CheckCommand::checkAllAlt(IFeldSchluesselDaten& datenAlt, const ApplikationsbedingungenAlt& applikationsbedingungen,
                               IFeldSchluesselErgebnis& ergebnisAlt) {
    const auto start = logger.getZeitstempel();
    laufzustand.setNeueSchnittstelle(false);
    laufzustand.setAlteDaten(&datenAlt);
    laufzustand.setApplikationsbedingungenAlt(applikationsbedingungen);
    // daten and ergebnis are locals that live through the rules. Findings are collected in
    // ergebnis and reach ergebnisAlt only through uebergibErgebnisse below.
    DatenImpl daten;
    uebernimmFeldSchluesselDaten(datenAlt, daten);
    laufzustand.setDaten(&daten);
    ErgebnisFacade ergebnis;
    alleRegeln(ergebnis);
    uebergibErgebnisse(ergebnis, ergebnisAlt, meta);
    if (logger.isTraceEnabled()) {
        logger.logDauer("Die Validierung der alten Schnittstelle ben\xF6tigt ", start);
    }
}

void CheckCommand::checkAlt(IFeldSchluesselDaten& datenAlt, const std::set<FeldSchluessel>& felder,
                            const ApplikationsbedingungenAlt& applikationsbedingungen,
                            IFeldSchluesselErgebnis& ergebnisAlt) {
    const auto start = logger.getZeitstempel();
    laufzustand.setNeueSchnittstelle(false);
    laufzustand.setAlteDaten(&datenAlt);
    laufzustand.setApplikationsbedingungenAlt(applikationsbedingungen);
    laufzustand.setRelevanteFelderAlt(felder);
    DatenImpl daten;
    uebernimmFeldSchluesselDaten(datenAlt, daten);
    laufzustand.setDaten(&daten);
    std::set<const IIdentifier*> zeiger;
    zuIdentifierZeigern(felder, zeiger);
    // The run state keeps a copy of the set only; the identifiers go with this call.
    std::vector<std::unique_ptr<const IIdentifier>> besitz;
    // zuIdentifierZeigern leaves raw pointers in zeiger. besitz takes them over so that they are
    // deleted when this call ends, also through an exception. zeiger is a set, so no pointer is
    // owned twice.
    for (const IIdentifier* feld : zeiger) {
        besitz.emplace_back(feld);
    }
    ErgebnisFacade ergebnis;
    teilRegeln(zeiger, ergebnis);
    // The run state's copy of the set still holds pointers to identifiers that besitz deletes on
    // return, so it is emptied first.
    laufzustand.setRelevanteFelder({});
    uebergibErgebnisse(ergebnis, ergebnisAlt, meta);
    if (logger.isTraceEnabled()) {
        logger.logDauer("Die Teilvalidierung der alten Schnittstelle ben\xF6tigt ", start);
    }
}

void CheckCommand::alleRegeln(IErgebnis& ergebnis) {
    mitLaufHandlern([&]() {
        formalePruefung(ergebnis, nullptr);
        // This return leaves just the lambda, so the entry carries on with its handover and its
        // duration log.
        if (!plausibilitaetFreigabe(ergebnis)) {
            return;
        }
        RegelKontext kontext(validatorIntern, &laufzustand, &ergebnis, &modus, logger.getLogger(), "", meta);
        logger.info("Starte alleRegeln");
        validatorIntern->pruefeAlleRegeln(kontext, modus);
    });
}

void CheckCommand::teilRegeln(const std::set<const IIdentifier*>& felder, IErgebnis& ergebnis) {
    laufzustand.setRelevanteFelder(felder);
    // Stands outside the handlers, so an exception from here is not logged by them. It also
    // registers the relevant USBs in the run state, before the formal pass starts. With no fields
    // the set is empty, which the formal pass takes as a request to check everything.
    const std::set<IdentifierImpl> relevant = bildeRelevanteIdentifier(felder);
    mitLaufHandlern([&]() {
        formalePruefung(ergebnis, &relevant);
        if (logger.isInfoEnabled()) {
            // The number of relevant occurrences that failed the formal pass.
            unsigned fehlerhaft = 0;
            for (const IdentifierImpl& feld : laufzustand.getFormalFehler()) {
                if (relevant.count(feld) != 0) {
                    ++fehlerhaft;
                }
            }
            // The literal is split after \xDC and \xFC because a hex escape swallows every hex
            // digit that follows, and b and f are such digits.
            logger.info("Ende der formalen \xDC" "berpr\xFC" "fung f\xFCr relevante Felder - " +
                        std::to_string(fehlerhaft) + " Fehler gefunden.");
        }
        if (!plausibilitaetFreigabe(ergebnis)) {
            return;
        }
        std::set<IdentifierImpl> uebertragen;
        // From here on the transferred set replaces the caller's one: run state, coverage check
        // and patterns are all built from uebertragen.
        laufzustand.getUsbIndexRegister().uebertrage(relevant, uebertragen);
        laufzustand.setRelevanteIdentifier(uebertragen);
        // -1 is the starting value of groessterMaxUsb and means that there is no largest USB to
        // compare with.
        if (groessterMaxUsb != -1) {
            pruefeUsbAbdeckung(uebertragen);
        }
        const std::map<std::string, IdentifierImpl> muster = bildeRelevanzMuster(uebertragen);
        RegelKontext kontext(validatorIntern, &laufzustand, &ergebnis, &modus, logger.getLogger(),
                             "pflichtFeldPruefung", meta);
        kontext.setzeRelevanzEbenen();
        validatorIntern->pruefeTeilRegeln(kontext, modus, muster);
    });
}

bool CheckCommand::plausibilitaetFreigabe(IErgebnis& ergebnis) {
    if (modus.pruefungsart == nurFormalOhnePflichtFeldPruefung) {
        if (logger.isInfoEnabled()) {
            logger.info("Ende der Plausibilitaetspruefung, da nur formale Pruefung.");
        }
        return false;
    }
    // Findings for test ID numbers do not count as a reason to stop. With two of them, a count of
    // 2 lets the rules run and a count of 3 ends the run.
    if (modus.pruefungsart == gesamtPruefungMitAbbruchBeiFormalenFehlern &&
        ergebnis.getAnzahl(1) > anzahlTestIdNummern) {
        if (logger.isInfoEnabled()) {
            logger.info("Ende der Plausibilit\xE4tspr\xFC" "fung, da Fehlern in der formalen Pr\xFC" "fung");
        }
        return false;
    }
    // A limit the formal pass reached or passed ends the run before the rules.
    if (modus.maxAnzahlWerteFehler != 0 && ergebnis.getAnzahl(1) >= modus.maxAnzahlWerteFehler) {
        if (logger.isInfoEnabled()) {
            logger.info("Ende der Plausibilit\xE4tspr\xFC" "fung, da maximale Anzahl <" +
                        std::to_string(ergebnis.getAnzahl(1)) + "> Fehler gefunden");
        }
        return false;
    }
    return true;
}

void CheckCommand::setRelevanteIdentifier(const std::set<IdentifierImpl>& felder) {
    laufzustand.setRelevanteIdentifier(felder);
    if (groessterMaxUsb != -1) {
        pruefeUsbAbdeckung(felder);
    }
}

// Returns the normalised occurrences, where fields that normalise to the same one collapse, and as
// a side effect tells the run state which USBs matter. USB 0 stands for every USB.
std::set<IdentifierImpl> CheckCommand::bildeRelevanteIdentifier(const std::set<const IIdentifier*>& felder) {
    std::set<IdentifierImpl> relevant;
    for (const IIdentifier* feld : felder) {
        relevant.insert(normalisiereIdentifier(*feld, *meta));
        if (feld->getUsb() == 0) {
            laufzustand.setAlleUsbRelevant(feld->getName());
        }
        // One field with USB 0 makes all USBs relevant for good, and later ones are no longer
        // collected. For fields with USB 1, 0 and 2 in that order, 1 is added, 0 sets the mark and
        // 2 is skipped.
        if (!laufzustand.isAlleUsbRelevant()) {
            if (feld->getUsb() == 0) {
                laufzustand.setAlleUsbRelevant();
            } else {
                laufzustand.addRelevanteUsb(feld->getUsb());
            }
        }
    }
    return relevant;
}

// Compares the number of distinct USBs with groessterMaxUsb. For a largest USB of 3, the USBs 1, 1
// and 2 give 2 and set the ban, while 1, 2 and 3 leave it off. A single USB 0 covers everything,
// and the early return then keeps the flag at the false set first.
void CheckCommand::pruefeUsbAbdeckung(const std::set<IdentifierImpl>& felder) {
    laufzustand.setOffeneUsbVerboten(false);
    std::set<int> usbWerte;
    for (const IdentifierImpl& feld : felder) {
        if (feld.getUsb() == 0) {
            return;
        }
        usbWerte.insert(feld.getUsb());
    }
    if (static_cast<int>(usbWerte.size()) != groessterMaxUsb) {
        laufzustand.setOffeneUsbVerboten(true);
    }
}

// Merges the occurrences of a name into one pattern, with 0 wherever they differ. Indices {1, 2}
// with USB 1 and {1, 3} with USB 2 become {1, 0} with USB 0. A 0 stays 0 whatever follows. The run
// state gets the occurrences unmerged.
std::map<std::string, IdentifierImpl> CheckCommand::bildeRelevanzMuster(const std::set<IdentifierImpl>& felder) {
    std::map<std::string, IdentifierImpl> muster;
    for (const IdentifierImpl& feld : felder) {
        laufzustand.addRelevantesMuster(feld);
        const auto vorhanden = muster.find(feld.getName());
        if (vorhanden == muster.end()) {
            muster.emplace(feld.getName(), IdentifierImpl(feld.getName(), feld.getIndices(), feld.getUsb()));
            continue;
        }
        IdentifierImpl& zusammen = vorhanden->second;
        std::vector<int> indices = zusammen.getIndices();
        // Positions beyond the later occurrence's indices stay as they were.
        for (std::size_t i = 0; i < indices.size() && i < feld.getIndices().size(); ++i) {
            if (indices[i] != feld.getIndices()[i]) {
                indices[i] = 0;
            }
        }
        // getIndices was copied into a local vector, so the merged positions must be written back.
        // zusammen refers to the map entry, which changes the returned pattern directly.
        zusammen.setIndices(indices);
        if (zusammen.getUsb() != feld.getUsb()) {
            zusammen.setUsb(0);
        }
    }
    return muster;
}

}  // namespace palvexrules_21_0
