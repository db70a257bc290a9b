/*
 * Turns a piece of XML content into a list of findings that tests can compare. The content is
 * wrapped in a root element, read into field data and run through one shared validator, and the
 * collected results are then copied into plain structs. Both check functions take this path, the
 * short one by calling the long one with a default mode and its own logger.
 */
#include "plugins/vat_advance_return/generated/testing/pruef_lauf.h"

#include <map>

#include "plugins/vat_advance_return/generated/zr_validator_kivo_ustva_2014.h"
#include "rules/engine/logger_impl.h"
#include "rules/engine/reader/nxml_reader.h"
#include "rules/engine/reader/steuerungs_information.h"

namespace kivo_ustva_2014 {
namespace testing {

const char* const kErstellungsdatum = "<Erstellungsdatum>20140210</Erstellungsdatum>";
const char* const kDatenLieferant =
    "<DatenLieferant><Name>Softwarehaus Beispiel GmbH</Name><Strasse>Musterstr. 1</Strasse>"
    "<PLZ>00115</PLZ><Ort>Musterdorf</Ort></DatenLieferant>";

// All six members count, so an expected finding must also state the indices, the usb value and the
// exact message text.
bool Befund::operator==(const Befund& other) const {
    return regel == other.regel && fehlerId == other.fehlerId && feld == other.feld && indices == other.indices &&
           usb == other.usb && text == other.text;
}

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// Befund; otherwise failures would not print in this form.
void PrintTo(const Befund& befund, std::ostream* os) {
    *os << "{" << befund.regel << ", " << befund.fehlerId << ", " << befund.feld << " usb " << befund.usb
        << " indices";
    for (int index : befund.indices) {
        *os << " " << index;
    }
    *os << ", \"" << befund.text << "\"}";
}

// Keeps the order in which the result object lists its entries. The structs own their strings, so
// they can outlive it.
std::vector<Befund> befunde(const palvexrules_21_0::ErgebnisFacade& ergebnis) {
    std::vector<Befund> alle;
    for (const palvexrules_21_0::ErgebnisEintrag& eintrag : ergebnis.getErgebnisse()) {
        const palvexrules_21_0::IdentifierImpl feld = eintrag.getFeld();
        alle.push_back({eintrag.getRegel(), eintrag.getFehlerId(), feld.getName(), feld.getIndices(), feld.getUsb(),
                        eintrag.getText()});
    }
    return alle;
}

std::vector<Befund> befundeMitId(const std::vector<Befund>& alle, const std::string& fehlerId) {
    std::vector<Befund> treffer;
    for (const Befund& befund : alle) {
        if (befund.fehlerId == fehlerId) {
            treffer.push_back(befund);
        }
    }
    return treffer;
}

// A rule that reported twice appears twice, so a test can check both number and order.
std::vector<std::string> regeln(const std::vector<Befund>& alle) {
    std::vector<std::string> namen;
    for (const Befund& befund : alle) {
        namen.push_back(befund.regel);
    }
    return namen;
}

// The content goes in unescaped, so it must be well-formed markup with characters as ISO-8859-15
// bytes.
std::string anmeldungssteuern(const std::string& inhalt) {
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>"
           "<Anmeldungssteuern art=\"UStVA\" version=\"201401\">" +
           inhalt + "</Anmeldungssteuern>";
}

std::unique_ptr<palvexrules_21_0::DatenImpl> leseNutzdaten(const std::string& dokument) {
    auto daten = std::make_unique<palvexrules_21_0::DatenImpl>();
    palvexrules_21_0::SteuerungsInformation steuerung;
    std::map<std::string, std::string> zusatzdaten;
    // Holds only pointers to the objects around it, so these must exist until read has returned.
    palvexrules_21_0::NXMLReaderKontext kontext{&steuerung, daten.get(), &zusatzdaten};
    // Read errors end up in this list, which is gone after the call; the caller gets only the
    // field data.
    std::vector<palvexrules_21_0::Einlesefehler> fehler;
    palvexrules_21_0::LoggerImpl stumm;
    palvexrules_21_0::NXMLReader reader;
    reader.read(dokument, kontext, {}, &stumm, fehler);
    return daten;
}

ZRValidator_kivo_ustva_2014& validator() {
    // Built on the first call and kept until the program ends, so whatever state it holds carries
    // over from test to test.
    static ZRValidator_kivo_ustva_2014 instanz;
    return instanz;
}

std::vector<Befund> pruefeAlles(const std::string& inhalt) {
    palvexrules_21_0::LoggerImpl logger;
    // The temporary mode lives until the whole call has finished, so passing it by reference is
    // fine.
    return pruefeAlles(inhalt, palvexrules_21_0::ValidierungsModus(), logger);
}

std::vector<Befund> pruefeAlles(const std::string& inhalt, const palvexrules_21_0::ValidierungsModus& modus,
                                palvexrules_21_0::ILogger& logger) {
    auto daten = leseNutzdaten(anmeldungssteuern(inhalt));
    palvexrules_21_0::ErgebnisFacade ergebnis;
    validator().checkAll(*daten, {}, ergebnis, modus, logger);
    // The findings are copied out before the field data and the result object go out of scope.
    return befunde(ergebnis);
}

}  // namespace testing
}  // namespace kivo_ustva_2014
