// Date parsing and the number, date and date-range format checks on
// arbitrary text. The first byte picks the pattern and the display settings;
// the rest is the value. The checks must report, never throw, whatever the
// value is; the parsers may throw only their documented exceptions.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/lexical_cast.hpp>

#include "rules/engine/daten_impl.h"
#include "rules/engine/iface/ergebnis.h"
#include "rules/engine/iface/identifier.h"
#include "rules/formats/format_definition_datum.h"
#include "rules/formats/format_definition_datum_bereich.h"
#include "rules/formats/format_definition_zahl.h"
#include "rules/formats/iface/datums_muster.h"
#include "rules/formats/iface/gepruefte_darstellungs_information.h"
#include "rules/formats/iface/teilbekanntes_datum.h"
#include "rules/engine/testing/meta_data_validierung_fake.h"

namespace palvexrules_21_0 {
namespace {

// Receives the findings of the checks. It takes ownership of both identifiers and deletes them;
// deleting a null pointer does nothing, so either may be absent. Only errors raise the count,
// hints do not.
class Ablage : public IErgebnis {
public:
    void addHinweis(const std::string&, const std::string&, IIdentifier* feld, IIdentifier* zweites,
                    const std::string&, int) override {
        delete feld;
        delete zweites;
    }
    void addFehler(const std::string&, const std::string&, IIdentifier* feld, IIdentifier* zweites,
                   const std::string&, int) override {
        delete feld;
        delete zweites;
        ++anzahl;
    }
    int getAnzahl(int) override { return anzahl; }
    int anzahl = 0;
};

const char* const kMuster[] = {"yyyy", "yyyyMMdd", "dd.MM.yyyy", "d.M.yyyy", "ddMM",
                               "MM.yyyy", "dd.MM.", "yyMMdd", "ddMMyy", "MM/dd/yyyy"};

// The rows are filled by position, so they depend on the field order of FormatRecordZahl. The row
// is picked with % 4 further down, which must follow the number of rows.
const FormatRecordZahl kZahlen[] = {
    {true, true, false, 13, 0, 0, -1, 1, 14, 14, true, "", ""},
    {true, true, false, 11, 2, 2, -1, 4, 15, 15, true, "", ""},
    {false, false, true, 5, 3, -1, 2, 2, -1, -1, false, "-10", "100"},
    {true, true, false, -1, 0, 4, -1, 1, -1, -1, false, "", ""},
};

// Bit 1 sets the decimal separator and bit 2 switches on the date settings. Bits 4 and 8 have an
// effect only together with bit 2, so a value of 4 gives an empty list.
DarstellungsInformation darstellung(std::uint8_t wahl) {
    DarstellungsInformation liste;
    if (wahl & 1) liste.setWert("DezimalTrenner", ",");
    if (wahl & 2) {
        liste.setWert("DatumTrenner", ".");
        liste.setWert("DatumBereichTrenner", "/");
        liste.setWert("DatumReihenfolge", (wahl & 4) ? "TMJ" : "JTM");
        if (wahl & 8) liste.setWert("DatumNullenOptional", "j");
    }
    return liste;
}

// Each parser has its own try block, so a refusal by one does not keep the next from running, and
// each block admits only the exceptions expected of that call.
void parsers(const std::string& wert, const std::string& muster) {
    const DatumMitMuster datum(wert, muster);
    try {
        parseDatumMitPruefung(datum);
    } catch (const std::runtime_error&) {
    }
    // out_of_range is a logic_error, so the runtime_error handler would not catch it.
    try {
        parseDatumOhnePruefung(datum);
    } catch (const std::runtime_error&) {
    } catch (const std::out_of_range&) {
    }
    try {
        istGueltigesDatum(wert, muster);
    } catch (const boost::bad_lexical_cast&) {
    }
    // These functions run only on values that fit the pattern.
    if (passtZumMuster(datum)) {
        for (int art = 0; art <= 3; ++art) pruefeTeilbekanntheit(datum, art);
        // The replacement works on a copy. The list filled by the first call tells the second
        // which parts to put back, so the two must run in this order with the same list.
        DatumMitMuster gefuellt = datum;
        std::vector<Datumsbestandteil> ersetzt;
        ersetzeUnbekannteTeile(gefuellt, ersetzt);
        setzePlatzhalterZurueck(gefuellt, ersetzt);
    }
    std::vector<std::string> haelften;
    teileDatumsbereich(wert, "-", haelften);
    teileDatumsbereich(wert, "", haelften);
}

}  // namespace
}  // namespace palvexrules_21_0

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace palvexrules_21_0;
    // The first byte is read next, so empty input has to leave here. A single byte is enough and
    // gives an empty value.
    if (size == 0) return 0;
    // One byte drives all choices, so they are not independent. For 0x35, which is 53, the pattern
    // is entry 3, "d.M.yyyy", the number format is row 1, and the upper four bits give 3: decimal
    // comma and date settings with the order "JTM".
    const std::uint8_t wahl = data[0];
    const std::string wert(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string muster = kMuster[wahl % (sizeof(kMuster) / sizeof(kMuster[0]))];

    parsers(wert, muster);

    // Meta data of a year-based, host-based data kind of 2014.
    static const MetaDataValidierungFake meta = [] {
        MetaDataValidierungFake hostBasiert;
        hostBasiert.hostBasiert = true;
        return hostBasiert;
    }();
    // Data and findings are created anew for each input, so nothing carries over between runs;
    // only the constant meta data is shared.
    DatenImpl daten;
    Ablage ablage;
    const IdentifierImpl feld("Feld", std::vector<int>{1, 1}, -2);
    const GepruefteDarstellungsInformation gepruefte('.', darstellung(wahl >> 4), 2014);
    const FormatKontext kontext(wert, &feld, &ablage, false, &gepruefte, nullptr, nullptr, &daten,
                                (wahl & 1) != 0);

    const FormatDefinitionZahl zahl(kZahlen[wahl % 4]);
    // The checks stand outside any try block on purpose of the rule that they report and never
    // throw: an exception here ends the run.
    zahl.check(kontext, meta);
    zahl.convert(wert, gepruefte, (wahl & 2) != 0, nullptr);

    for (int art = 0; art <= 3; ++art) {
        const FormatDefinitionDatum datum(muster, true, art);
        datum.check(kontext, meta);
    }
    // Conversions expect checked values; unchecked ones may only raise the
    // calendar's range errors.
    try {
        // If one conversion throws, the ones after it are skipped for this input.
        gepruefte.datumVonOberflaeche(wert, muster, (wahl & 4) != 0);
        gepruefte.datumZurOberflaeche(wert, muster, (wahl & 4) != 0);
        gepruefte.datumBereichVonOberflaeche(wert, muster, "-");
    } catch (const std::out_of_range&) {
    } catch (const std::runtime_error&) {
    }
    // The record holds a pointer into muster, so muster must stay alive and unchanged while the
    // record is in use.
    const FormatRecordDatumBereich bereichsRecord = {muster.c_str(), true, "-"};
    const FormatDefinitionDatumBereich bereich(bereichsRecord);
    bereich.check(kontext, meta);
    return 0;
}
