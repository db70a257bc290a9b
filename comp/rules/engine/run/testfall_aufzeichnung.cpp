/*
 * Writes a finished check run to the debug log as one XML test case: the mode, the input values
 * and the reported results. The constructor only keeps pointers, and the work happens in the
 * destructor, so the objects passed in must still be alive then. From there control goes to
 * schreibeTestfall, which puts the head line and the text from testfallText together and hands
 * them to the logger in one call. Exceptions on this path are caught, so recording cannot disturb
 * the run.
 */
#include "rules/engine/run/testfall_aufzeichnung.h"

#include <iomanip>
#include <memory>

#include "rules/engine/iface/logger.h"
#include "rules/engine/run/daten_wrapper.h"
#include "rules/engine/run/feld_pfad_text.h"
#include "rules/engine/string_helpers.h"
#include "rules/engine/validierungs_modus.h"
#include "rules/meta/iface/meta_data_validierung.h"

namespace palvexrules_21_0 {

namespace {

const char* const AUSNAHME_HINWEIS = "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ";

// The names are written exactly as the enumerators are spelled. A code outside the list gives an
// empty text, so the attribute is still present but has no value.
const char* pruefungsartName(int code) {
    switch (code) {
        case nurFormalOhnePflichtFeldPruefung: return "nurFormalOhnePflichtFeldPruefung";
        case gesamtPruefungMitAbbruchBeiFormalenFehlern: return "gesamtPruefungMitAbbruchBeiFormalenFehlern";
        case gesamtPruefung: return "gesamtPruefung";
        default: return "";
    }
}

const char* regelartName(int code) {
    switch (code) {
        case FEHLER: return "FEHLER";
        case HINWEIS: return "HINWEIS";
        case ALLE: return "ALLE";
        default: return "";
    }
}

// Puts the separating blank in front itself, so callers can chain attributes right after the
// element name. Only the value is escaped; the name goes out as given and must already be a valid
// XML name.
void attribut(std::ostringstream& text, const std::string& name, const std::string& wert) {
    text << ' ' << name << "=\"" << xmlEscape(wert) << '"';
}

}  // namespace

TestfallAufzeichnung::TestfallAufzeichnung(DatenWrapper* daten, ErgebnisWrapper* ergebnis,
                                           const std::set<const IIdentifier*>* relevant,
                                           const Applikationsbedingungen* bedingungen,
                                           const ValidierungsModus* pruefModus, ILogger* runLogger,
                                           IMetaDataValidierung* metaDaten, bool vollstaendig)
    : ergebnisWrapper(ergebnis),
      datenWrapper(daten),
      relevanteFelder(relevant),
      applikationsbedingungen(bedingungen),
      modus(pruefModus),
      logger(runLogger),
      meta(metaDaten),
      checkAll(vollstaendig) {}

// The record has to be written before meta is cleared, because the head line reads the meta data.
TestfallAufzeichnung::~TestfallAufzeichnung() {
    schreibeTestfall();
    meta = nullptr;
}

// Called from the destructor, where an escaping exception would end the process; noexcept makes
// the same demand, so everything has to be caught in here.
void TestfallAufzeichnung::schreibeTestfall() noexcept {
    try {
        // Asked first, so that a run without debug output does not pay for walking all values and
        // results.
        if (!logger->isDebugEnabled()) {
            return;
        }
        // The whole text is built before the logger gets it, so a failure halfway leaves no
        // partial record. The log then shows the head line with the hint instead. Should that fail
        // as well, the outer catch drops it silently.
        try {
            logger->debug(testfallKopf(*meta) + testfallText());
        } catch (...) {
            logger->debug(testfallKopf(*meta) + AUSNAHME_HINWEIS);
        }
    } catch (...) {
        // The recorder never changes the outcome of the run.
    }
}

// With application A, data type B, VZ 2021 and version 1.0 the result is "Validierungsergebnis
// (A_B_2021 1.0): ". Where the meta data is not based on a VZ, the application version takes the
// place of 2021.
std::string TestfallAufzeichnung::testfallKopf(const IMetaDataValidierung& metaDaten) {
    const std::string& jahrOderVersion = metaDaten.isVZbasiert() ? metaDaten.getVZ() : metaDaten.getAppVersion();
    return "Validierungsergebnis (" + metaDaten.getAnwendung() + "_" + metaDaten.getDatenart() + "_" +
           jahrOderVersion + " " + metaDaten.getVersion() + "): ";
}

std::string TestfallAufzeichnung::testfallText() const {
    std::ostringstream text;
    text << "<Testfall";
    attribut(text, "aktiv", "ja");
    attribut(text, "nr", "0");
    attribut(text, "beschreibung", "");
    attribut(text, "methodName", checkAll ? "checkAll" : "check");
    text << '>';
    // The field list appears only for a partial run that was given one. The conditions below have
    // no such null check, so their pointer must be set.
    if (!checkAll && relevanteFelder != nullptr) {
        for (const IIdentifier* feld : *relevanteFelder) {
            text << "<Feld";
            attribut(text, "name", testfallFeldText(*feld));
            text << "/>";
        }
    }
    for (const auto& bedingung : *applikationsbedingungen) {
        text << "<ApplBed";
        attribut(text, "appl", bedingung.first);
        text << "/>";
    }
    darstellungsInfoElement(text);
    modusElement(text);
    text << "<Daten>";
    // The iterator is owned here and released on leaving the function, also when a value or a text
    // throws.
    std::unique_ptr<IDatenIterator> iterator(datenWrapper->createIterator());
    for (; iterator->isGueltig(); iterator->weiter()) {
        const IIdentifier& feld = iterator->getIdentifier();
        text << "<Feld";
        attribut(text, "name", testfallFeldText(feld));
        attribut(text, "wert", datenWrapper->getWert(&feld));
        text << "/>";
    }
    text << "</Daten><Ergebnis>";
    for (const AufgezeichnetesErgebnis& bericht : ergebnisWrapper->getAufgezeichnet()) {
        text << "<Fehler";
        attribut(text, "name", testfallFeldText(bericht.feld));
        attribut(text, "meldungsart", bericht.istFehler ? "Fehler" : "Hinweis");
        attribut(text, "id", bericht.fehlerId);
        attribut(text, "regel", bericht.regel);
        // Only the code 1 counts as a value error; every other code is written as an omission.
        attribut(text, "kategory", bericht.fehlerArt == 1 ? "WERT_FEHLER" : "AUSLASSUNGS_FEHLER");
        // Field marks are replaced first, so that escaping covers them too.
        attribut(text, "fehlerText", ersetzeFeldMarken(bericht.text));
        text << "/>";
    }
    text << "</Ergebnis></Testfall>";
    return text.str();
}

void TestfallAufzeichnung::modusElement(std::ostringstream& text) const {
    const boost::gregorian::date datum = modus->getAktuellesDatum();
    std::ostringstream datumText;
    // The fill character stays set, but setw holds for the next output only and is therefore
    // repeated for the month. 5 March 2021 becomes "05.03.2021".
    datumText << std::setfill('0') << std::setw(2) << datum.day().as_number() << '.' << std::setw(2)
              << datum.month().as_number() << '.' << datum.year();
    text << "<Modus";
    attribut(text, "pruefungsart", pruefungsartName(modus->pruefungsart));
    attribut(text, "regelart", regelartName(modus->regelart));
    attribut(text, "maxAnzahlWerteFehler", std::to_string(modus->maxAnzahlWerteFehler));
    attribut(text, "maxAnzahlAuslassungsFehler", std::to_string(modus->maxAnzahlAuslassungsFehler));
    attribut(text, "aktuellesDatumFuerTest", datumText.str());
    text << "/>";
}

// Each entry becomes an attribute named by its key. An empty list writes no element at all.
void TestfallAufzeichnung::darstellungsInfoElement(std::ostringstream& text) const {
    const DarstellungsInformation& liste = modus->darstellungsInformation;
    if (liste.empty()) {
        return;
    }
    text << "<DarstellungsInfo";
    for (const auto& eintrag : liste) {
        const std::string& schluessel = eintrag.first.first;
        const std::string& feldname = eintrag.first.second;
        // An entry bound to a single field is only warned about; its value is still written,
        // without the field name.
        if (!feldname.empty()) {
            logger->warn("Die DarstellungsInformation '" + schluessel + "' wurde f\xFCr das Feld '" + feldname +
                         "' definiert. Es wird nicht erwartet, dass eine Darstellungsinformation f\xFCr nur ein "
                         "Feld definiert ist.");
        }
        attribut(text, schluessel, eintrag.second);
    }
    text << " />";
}

// Splitting at the dollar sign puts the names between marks at the odd positions: "Feld $Kz81$
// fehlt" gives "Feld ", "Kz81" and " fehlt", and only position 1 is looked up. A name that is
// empty or not found stays as it is, and the parts are joined with the same sign again.
std::string TestfallAufzeichnung::ersetzeFeldMarken(const std::string& text) const {
    if (text.empty() || text.find('$') == std::string::npos) {
        return text;
    }
    // Fetched only once a mark is known to be present, so plain texts skip building the map. The
    // local map also keeps the iterators found in the loop valid.
    const std::map<std::string, std::string> gelesen = datenWrapper->getGelesen();
    std::vector<std::string> teile = splitAtChar(text, '$');
    for (std::size_t i = 1; i < teile.size(); i += 2) {
        const auto feldText = gelesen.find(teile[i]);
        if (!teile[i].empty() && feldText != gelesen.end()) {
            teile[i] = feldText->second;
        }
    }
    return joinStrings(teile, '$');
}

}  // namespace palvexrules_21_0
