// The formal pass of a check run: indices, USB, blanks, allowed characters and
// the field's format, for every occurrence of the payload.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "rules/engine/exceptions.h"
#include "rules/engine/feld_werte_iterator_wrapper.h"
#include "rules/engine/identifier_helpers.h"
#include "rules/engine/iface/daten.h"
#include "rules/engine/iface/ergebnis.h"
#include "rules/engine/run/check_command.h"
#include "rules/engine/run/format_suche.h"
#include "rules/engine/string_helpers.h"
#include "rules/formats/iface/format_definition.h"
#include "rules/formats/iface/formale_fehler_constants.h"

namespace palvexrules_21_0 {

namespace {

using K = IFormaleFehlerConstants;

std::string anzahlIndicesText(const std::string& feldname, std::size_t gegeben, unsigned erwartet) {
    return "F\xFCr das Feld '" + feldname + "' wurden " + std::to_string(gegeben) + " Indices spezifiziert, aber " +
           std::to_string(erwartet) + " Indices erwartet.";
}

std::string kontextZuKleinText(const std::string& pfad, int index) {
    // The single bytes are Latin-1. The literal is split after \xDF, as the hex escape would
    // otherwise swallow the following e.
    return "Die Instanznummer f\xFCr Kontext '" + pfad + "' wurde mit " + std::to_string(index) +
           " spezifiziert, es sind aber nur Zahlen gr\xF6\xDF" "er 0 erlaubt.";
}

std::string kontextZuGrossText(const std::string& pfad, int index, long maximum) {
    return "Die Instanznummer f\xFCr Kontext '" + pfad + "' wurde mit " + std::to_string(index) +
           " spezifiziert, es sind aber maximal " + std::to_string(maximum) + " erlaubt.";
}

// In these templates, meldeFormalFehler replaces %1 with the field text, so '$%1$' becomes for
// example '$/A/F/0.1$' in the finding. The info line shows the template as it stands.
const char* const TEXT_ZU_KLEINE_LFD_NUMMER = "Das Feld '$%1$' befindet sich auf einem Vordruck mit ung\xFCltiger Nummer.";
const char* const TEXT_ZU_KLEINE_ZEILE = "Das Feld '$%1$' hat eine ung\xFCltige Zeilennummer.";
const char* const TEXT_ZU_GROSSE_LFD_NUMMER =
    "Laufende Nummer f\xFCr das Feld '$%1$' ist gr\xF6\xDF" "er als die maximal erlaubte laufende Nummer.";
const char* const TEXT_ZU_GROSSE_ZEILE =
    "Zeilenangabe f\xFCr das Feld '$%1$' ist gr\xF6\xDF" "er als die maximal erlaubte Zeilenangabe.";
const char* const TEXT_KEIN_USB = "F\xFCr das Feld '$%1$' wurde kein oder ein ung\xFCltiger USB angegeben.";
const char* const TEXT_ZU_KLEINER_USB = "Das Feld '$%1$' hat einen ung\xFCltigen USB.";
const char* const TEXT_ZU_GROSSER_USB =
    "Der angegebene USB f\xFCr das Feld '$%1$' ist gr\xF6\xDF" "er als der maximal erlaubte USB.";
const char* const TEXT_USB_OHNE_USB =
    "F\xFCr das Feld '$%1$' wurde ein USB angegeben, obwohl es auf einem Vordruck ohne USB liegt.";
const char* const TEXT_FELD_LEER = "Der Wert des Feldes '$%1$' darf kein Leerstring sein.";
const char* const TEXT_ZEICHEN = "Das Feld '$%1$' enth\xE4lt ein oder mehrere ung\xFCltige Zeichen.";
const char* const TEXT_FUEHRENDES_BLANK = "Der Wert des Feldes '$%1$' darf nicht mit einem Leerzeichen beginnen.";
const char* const TEXT_NACHFOLGENDES_BLANK = "Der Wert des Feldes '$%1$' darf nicht mit einem Leerzeichen enden.";

// Stores a checked value under its occurrence, replacing the texts and
// facts of an earlier one; answers the entry and whether the occurrence is
// new. The payload comes mostly in key order, so a key beyond the last one
// goes to the end without a search; the order of the others is kept as a
// list of positions, so an entry is never moved.
template <typename Werte, typename Wert>
std::pair<Wert*, bool> speichere(Werte& werte, Wert&& neu) {
    std::vector<Wert>& eintraege = werte.eintraege;
    // Positions stay valid when the entry vector grows, pointers do not. The pointer handed back
    // therefore holds just until the next new entry is appended.
    std::vector<std::uint32_t>& ordnung = werte.ordnung;
    const auto ans_ende = [&] {
        eintraege.push_back(std::move(neu));
        return static_cast<std::uint32_t>(eintraege.size() - 1);
    };
    if (ordnung.empty() || eintraege[ordnung.back()].feld < neu.feld) {
        ordnung.push_back(ans_ende());
        return {&eintraege.back(), true};
    }
    // Finds the first key that is not smaller. With F at position 0 and U at position 1, a late G
    // is appended as entry 2 and the order becomes 0, 2, 1.
    const auto stelle = std::lower_bound(
        ordnung.begin(), ordnung.end(), neu.feld,
        [&](std::uint32_t position, const IdentifierImpl& feld) { return eintraege[position].feld < feld; });
    // The key found is not smaller than the new one; if the new one is not smaller either, they
    // are equal and the later value wins. The answer false keeps the caller from registering the
    // USB a second time.
    if (stelle != ordnung.end() && !(neu.feld < eintraege[*stelle].feld)) {
        Wert& alt = eintraege[*stelle];
        alt.eingabe = std::move(neu.eingabe);
        alt.intern = std::move(neu.intern);
        alt.mitUsb = neu.mitUsb;
        alt.vordruckName = neu.vordruckName;
        return {&alt, false};
    }
    ordnung.insert(stelle, ans_ende());
    return {&eintraege.back(), true};
}

}  // namespace

// Walks the payload once and lets each occurrence drop out at its first error, in the order index
// count, index ranges, USB, value. Values that pass are gathered in a list and enter the run state
// after the walk. A null or empty set of relevant fields means that nothing is filtered.
void CheckCommand::formalePruefung(IErgebnis& ergebnis, const std::set<IdentifierImpl>* relevant) {
    if (logger.isDebugEnabled()) {
        logger.debug("Starte die formale Pruefung");
    }
    const auto start = logger.getZeitstempel();
    std::unique_ptr<IdentifierMusterMenge> filter;
    if (relevant != nullptr && !relevant->empty()) {
        filter = std::make_unique<IdentifierMusterMenge>();
        for (const IdentifierImpl& feld : *relevant) {
            (*filter)[feld.getName()].insert(feld);
        }
    }
    IDaten& daten = *laufzustand.getDaten();
    // Borrowed from the thread and handed back by the destructor, also when an exception leaves
    // this method.
    GepruefteWerteDesThreads gepruefteWerte;
    // One identifier for every occurrence visited, so the walk copies no
    // name or index list into fresh memory.
    IdentifierImpl feld;
    for (FeldWerteIteratorWrapper iterator(logger.getLogger(), daten.createIterator()); iterator.isGueltig();
         iterator.weiter()) {
        iterator.holeIdentifier(feld);
        try {
            // The field's facts in one lookup; one the meta data do not hold
            // is asked by unique name at its step.
            const FeldEckdaten eckdaten = meta->getFeldEckdaten(feld.getName());
            const std::string& uniqueName = *eckdaten.uniqueName;
            const PfadeUndMaxIndices& ebenen = *eckdaten.pfadeUndMaxIndices;
            // Has to come first: the range checks look up a level for each index, and an index
            // without a level would make that lookup throw.
            if (!pruefeAnzahlIndices(feld, static_cast<unsigned>(ebenen.size()), ergebnis)) {
                continue;
            }
            const IFormatDefinition& format = eckdaten.formatDefinition != nullptr
                                                  ? *eckdaten.formatDefinition
                                                  : formatDefinitionDesFeldes(*meta, uniqueName);
            if (!pruefeIndexBereiche(feld, ebenen, &format, ergebnis)) {
                continue;
            }
            const long maxUsb = eckdaten.maxUsb != nullptr ? *eckdaten.maxUsb : meta->getMaxUsb(uniqueName);
            // Also raises groessterMaxUsb, and does so before the filter, so fields that are not
            // relevant contribute to it.
            if (!pruefeUsbGegen(feld, maxUsb, ergebnis)) {
                continue;
            }
            // As normalisiereIdentifier, with the unique name already at hand.
            IdentifierImpl normalisiert(uniqueName, feld.getIndices(), feld.getUsb());
            // Stands after the index and USB checks, so their errors are reported for all fields,
            // while values are checked for relevant ones alone. The comparison uses the unique
            // name, whichever spelling the payload has.
            if (filter && !IdentifierMusterMenge::enthaelt(filter.get(), normalisiert)) {
                continue;
            }
            if (logger.isDebugEnabled()) {
                logger.debug(" Formatpruefung fuer Feld " + daten.getZusatzdatenWert(&feld));
            }
            // The iterator stands on the field: its value needs no second
            // lookup by occurrence.
            std::string wert = replaceAll(iterator.getWert(), "\r\n", "\n");
            const int befund = pruefeFeldwert(ergebnis, wert, feld, &format);
            // 1 means the value failed: the occurrence is marked and gets no value. Index and USB
            // errors left the loop earlier without such a mark. 2 is counted, but its value is
            // stored like an accepted one.
            if (befund == 1) {
                laufzustand.addFormalFehler(feld);
                continue;
            }
            if (befund == 2) {
                ++anzahlTestIdNummern;
            }
            const bool mitUsb = eckdaten.maxUsb != nullptr ? maxUsb != -2 : meta->hatMaxUsb(uniqueName);
            // Must precede the next statement, which moves wert into the list.
            std::string intern = format.convert(wert, darstellung, false, defdaten);
            const auto [eintrag, neu] = speichere(
                gepruefteWerte.werte, GepruefterWert{std::move(normalisiert), std::move(wert), std::move(intern),
                                                     mitUsb, eckdaten.vordruckName});
            // Registered once per occurrence, even if the payload gives it under both its path and
            // its unique name.
            if (mitUsb && neu) {
                laufzustand.getUsbIndexRegister().registriere(eintrag->feld, eintrag->intern);
            }
        } catch (const FeldInRegelMengeNichtDefiniertException&) {
            // An unknown field ends the whole run unless the meta data allow such fields; then
            // just this occurrence is skipped.
            if (!meta->isUnbekannteFelderErlaubt()) {
                throw;
            }
        }
    }
    // Waits for the end of the walk, because the USB numbers it asks for depend on all registered
    // occurrences. An exception in the walk thus leaves no checked value in the run state.
    uebernehmeWerte(gepruefteWerte.werte);
    laufzustand.bildeFormalFehlerMenge();
    if (logger.isTraceEnabled()) {
        logger.logDauer("Die formale Pr\xFC" "fung ben\xF6tigt ", start);
    }
}

bool CheckCommand::pruefeAnzahlIndices(const IIdentifier& feld, unsigned erwartet, IErgebnis& ergebnis) {
    if (feld.getIndices().size() == erwartet) {
        return true;
    }
    fuegeFormalFehlerEin(ergebnis, feld, K::falscheAnzahlIndices,
                         anzahlIndicesText(feld.getName(), feld.getIndices().size(), erwartet));
    return false;
}

// The position decides the key: index 0 is the running number, the last one the line, and those
// between are context numbers. In /A/B/Drei with 1, 0, 1 the zero is a context number; in /A/F
// with 1, 0 it is the line. The first index below 1 ends the check, and the report writes no info
// line.
bool CheckCommand::pruefeIndexUntergrenzen(const IIdentifier& feld, const PfadeUndMaxIndices& ebenen,
                                           IErgebnis& ergebnis) {
    const std::vector<int>& indices = feld.getIndices();
    if (indices.empty()) {
        return true;
    }
    if (indices[0] < 1) {
        fuegeFormalFehlerEinStill(ergebnis, feld, K::zuKleineLfdNummer, TEXT_ZU_KLEINE_LFD_NUMMER);
        return false;
    }
    for (std::size_t k = 1; k < indices.size(); ++k) {
        if (indices[k] >= 1) {
            continue;
        }
        if (k + 1 == indices.size()) {
            fuegeFormalFehlerEinStill(ergebnis, feld, K::zuKleineZeile, TEXT_ZU_KLEINE_ZEILE);
        } else {
            fuegeFormalFehlerEinStill(ergebnis, feld, K::zuKleineKontextnummer,
                                      kontextZuKleinText(ebenen.at(k).first, indices[k]));
        }
        return false;
    }
    return true;
}

// Same roles of the positions as for the lower bounds, but with an info line. The maximum itself
// is allowed: with limit 3, index 3 passes and 4 fails.
bool CheckCommand::pruefeIndexObergrenzen(const IIdentifier& feld, const PfadeUndMaxIndices& ebenen,
                                          const IFormatDefinition*, IErgebnis& ergebnis) {
    const std::vector<int>& indices = feld.getIndices();
    if (indices.empty()) {
        return true;
    }
    if (indices[0] > ebenen.at(0).second) {
        fuegeFormalFehlerEin(ergebnis, feld, K::zuGrosseLfdNummer, TEXT_ZU_GROSSE_LFD_NUMMER);
        return false;
    }
    for (std::size_t k = 1; k < indices.size(); ++k) {
        const long maximum = ebenen.at(k).second;
        if (indices[k] <= maximum) {
            continue;
        }
        if (k + 1 == indices.size()) {
            fuegeFormalFehlerEin(ergebnis, feld, K::zuGrosseZeile, TEXT_ZU_GROSSE_ZEILE);
        } else {
            fuegeFormalFehlerEin(ergebnis, feld, K::zuGrosseKontextnummer,
                                 kontextZuGrossText(ebenen.at(k).first, indices[k], maximum));
        }
        return false;
    }
    return true;
}

bool CheckCommand::pruefeIndexBereiche(const IIdentifier& feld, const PfadeUndMaxIndices& ebenen,
                                       const IFormatDefinition* format, IErgebnis& ergebnis) {
    // The upper bounds are skipped once a lower bound fails, so indices 0 and 9 yield the one
    // finding about the running number.
    return pruefeIndexUntergrenzen(feld, ebenen, ergebnis) && pruefeIndexObergrenzen(feld, ebenen, format, ergebnis);
}

bool CheckCommand::pruefeUsb(const IIdentifier& feld, const std::string& uniqueName, const IFormatDefinition*,
                             IErgebnis& ergebnis) {
    return pruefeUsbGegen(feld, meta->getMaxUsb(uniqueName), ergebnis);
}

// A maximum of -2 marks a field without USB, and a USB of -2 says that none was given; the two
// must go together. With maximum 3, the USBs 1 to 3 pass, 0 is too small and 5 too large.
bool CheckCommand::pruefeUsbGegen(const IIdentifier& feld, long maxUsb, IErgebnis& ergebnis) {
    // Raised before the checks, so a field whose own USB is refused still counts.
    if (maxUsb > groessterMaxUsb) {
        groessterMaxUsb = static_cast<int>(maxUsb);
    }
    const int usb = feld.getUsb();
    if (maxUsb != -2) {
        // Tested before the lower bound, because -2 is also below 1 and would otherwise be
        // reported as too small.
        if (usb == -2) {
            fuegeFormalFehlerEin(ergebnis, feld, K::keinUsbAngegeben, TEXT_KEIN_USB);
            return false;
        }
        if (usb < 1) {
            fuegeFormalFehlerEinStill(ergebnis, feld, K::zuKleinerUsb, TEXT_ZU_KLEINER_USB);
            return false;
        }
        if (usb > maxUsb) {
            fuegeFormalFehlerEin(ergebnis, feld, K::zuGrosserUsb, TEXT_ZU_GROSSER_USB);
            return false;
        }
        return true;
    }
    if (usb != -2) {
        fuegeFormalFehlerEin(ergebnis, feld, K::usbAngegebenBeiMaxUsbNull, TEXT_USB_OHNE_USB);
        return false;
    }
    return true;
}

// Answers 1 for a failed value, otherwise whatever the format answers. A format thus sees a value
// that is not empty, has allowed characters and neither starts nor ends with a blank or tab. A
// value of blanks alone fails as leading.
int CheckCommand::pruefeFeldwert(IErgebnis& ergebnis, const std::string& wert, const IIdentifier& feld,
                                 const IFormatDefinition* format) {
    if (wert.empty()) {
        fuegeFormalFehlerEin(ergebnis, feld, K::feldLeer, TEXT_FELD_LEER);
        return 1;
    }
    if (!istImZeichensatz(wert)) {
        fuegeFormalFehlerEin(ergebnis, feld, K::ZeichenNichtImZeichensatz, TEXT_ZEICHEN);
        return 1;
    }
    if (startsWithBlankOrTab(wert)) {
        fuegeFormalFehlerEin(ergebnis, feld, K::fuehrendesBlank, TEXT_FUEHRENDES_BLANK);
        return 1;
    }
    if (endsWithBlankOrTab(wert)) {
        fuegeFormalFehlerEin(ergebnis, feld, K::nachfolgendesBlank, TEXT_NACHFOLGENDES_BLANK);
        return 1;
    }
    // The format is told to keep quiet when formal errors are not reported; its answer decides
    // about the value all the same.
    const FormatKontext kontext(wert, &feld, &ergebnis, !formalFehlerMelden, &darstellung, defdaten, &logger,
                                laufzustand.getDaten(), meta->isQuelldatenart());
    return format->check(kontext, *meta);
}

bool CheckCommand::istImZeichensatz(const std::string& wert) const {
    const Zeichensatz& erlaubt = meta->getZeichensatz();
    for (const char zeichen : wert) {
        // A plain char may be signed, and \xFC would then be negative; the cast makes it 252, a
        // usable position in the set.
        const auto code = static_cast<unsigned char>(zeichen);
        // A set shorter than 256 bits allows nothing beyond its end.
        if (code >= erlaubt.size() || !erlaubt.test(code)) {
            return false;
        }
    }
    return true;
}

void CheckCommand::meldeFormalFehler(IErgebnis& ergebnis, const IIdentifier& feld, const std::string& schluessel,
                                     const std::string& text, bool mitInfo) {
    // Silences the finding alone; the caller still answers that the check failed, so the
    // occurrence drops out as usual.
    if (!formalFehlerMelden) {
        return;
    }
    const std::string feldText = laufzustand.isNeueSchnittstelle()
                                     ? laufzustand.getDaten()->getZusatzdatenWert(&feld)
                                     : feld.getName();
    if (mitInfo && logger.isInfoEnabled()) {
        logger.info("Feld <" + feldText + "> hat formalen Fehler " + schluessel + ": " + text);
    }
    const std::string meldung = replaceAll(text, "%1", feldText);
    // Hands over two separate copies of the identifier, so the collector never gets a pointer to
    // the one that the walk reuses for the next occurrence.
    ergebnis.addFehler(K::formalePruefung, schluessel, feld.clone(),
                       new IdentifierImpl(feld.getName(), feld.getIndices(), feld.getUsb()), meldung, 1);
}

void CheckCommand::fuegeFormalFehlerEin(IErgebnis& ergebnis, const IIdentifier& feld, const std::string& schluessel,
                                        const std::string& text) {
    meldeFormalFehler(ergebnis, feld, schluessel, text, true);
}

void CheckCommand::fuegeFormalFehlerEinStill(IErgebnis& ergebnis, const IIdentifier& feld, std::string schluessel,
                                             std::string text) {
    meldeFormalFehler(ergebnis, feld, schluessel, text, false);
}

void CheckCommand::uebernehmeWerte(GepruefteWerte& gepruefteWerte) {
    laufzustand.reserviereWerte(gepruefteWerte.eintraege.size());
    // In key order; each entry's key and texts move on into the run state
    // instead of being copied.
    for (const std::uint32_t position : gepruefteWerte.ordnung) {
        GepruefterWert& wert = gepruefteWerte.eintraege[position];
        // Replaces the given USB by its number from the register, which is looked up with the old
        // key. This has to happen before the identifier is moved away below.
        wert.feld.setUsb(laufzustand.getUsbIndexRegister().laufnummer(wert.feld));
        // Reads the name from the entry when the field's facts did not bring the form name, so it
        // too must come before the move.
        const std::string& vordruck =
            wert.vordruckName != nullptr ? *wert.vordruckName : meta->getVordruckName(wert.feld.getName());
        laufzustand.addGeprueftenWert(std::move(wert.feld), std::move(wert.eingabe), std::move(wert.intern),
                                      wert.mitUsb, vordruck);
    }
    // The entries have been moved from and must not be read again.
    gepruefteWerte.leere();
}

// Takes over the thread's list and empties it, so the walk starts without entries.
CheckCommand::GepruefteWerteDesThreads::GepruefteWerteDesThreads() : werte(std::move(vorrat())) {
    werte.leere();
}

// Emptied before it goes back, so no values of this payload stay behind for the thread's next run.
CheckCommand::GepruefteWerteDesThreads::~GepruefteWerteDesThreads() {
    werte.leere();
    vorrat() = std::move(werte);
}

CheckCommand::GepruefteWerte& CheckCommand::GepruefteWerteDesThreads::vorrat() {
    // One list per thread, so runs on different threads need no lock for it.
    thread_local GepruefteWerte liste;
    return liste;
}

}  // namespace palvexrules_21_0
