// Arbitrary value texts through the fields' "WertTransformation" over fixed
// rows of source field, target field and conversion kind, of the 2014 return
// and of a small form with the families it lacks (date ranges, yes/no, a
// decimal comma). The first byte picks the row, the rest is the value. The
// only failure the conversion may report is a std::runtime_error; anything
// else escapes and ends the run.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "plugins/vat_advance_return/generated/meta_kivo_ustva_2014.h"
#include "rules/formats/iface/format_records.h"
#include "rules/formats/iface/validator_feld_data.h"
#include "rules/meta/iface/meta_feld.h"
#include "rules/meta/meta_datenart_vz_app.h"

namespace {

using namespace palvexrules_21_0;

const DatenartDeskriptor kleineArt = {"Klein", "Klein", 2014, 2014, "", "kivo", "1", "", "1", false, true, ',', -1,
                                      "Servlet", "Host", false, false, false, false};
const FormatRecordDatumBereich bereich = {"yyyyMMdd", true, "-"};
const FormatRecordJaNein jaNein = {"X", "Y"};
const FormatRecordZahl zahl = {true, true, false, 10, 0, 3, -1, 1, 14, 14, false, "", ""};
const FormatTabellenZeile formate[] = {{FormatArt::DatumBereich, &bereich},
                                       {FormatArt::JaNein, &jaNein},
                                       {FormatArt::Zahl, &zahl},
                                       {FormatArt::Ende, nullptr}};
const FeldTabellenZeile felder[] = {
    {0, "Bereich", "/S/Bereich", 1, 0, "", "", ' ', 3, &bereich, nullptr, "", "", 0, "", ""},
    {1, "JaNein", "/S/JaNein", 1, 0, "", "", ' ', 5, &jaNein, nullptr, "", "", 0, "", ""},
    {2, "Zahl", "/S/Zahl", 1, 0, "", "", ' ', 0, &zahl, nullptr, "", "", 0, "", ""},
    {0, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, 9, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
const FeldTabellenZeile* const tabellen[] = {felder, nullptr};
const ContainerZeile container[] = {{"/S", 1, -1, ""}, {nullptr, -1, -1, nullptr}};
const char* const leer[] = {nullptr};

const MetaDatenartVZApp& klein() {
    static ValidatorFeldData feldData(formate, tabellen);
    static const MetaDatenartVZApp art(kleineArt, formate, tabellen, nullptr, container, leer, &feldData, leer,
                                       false, nullptr, false, false);
    return art;
}

struct Zeile {
    bool ausKlein;
    const char* quelle;
    const char* ziel;
    const char* art;
    bool negativAufNull;
};

const Zeile zeilen[] = {
    {false, "Kz83", "Kz81", "RUNDEN", false},
    {false, "Kz81", "Kz83", "NONE", false},
    {false, "Kz83", "Kz39", "ABRUNDEN_UND_VORZEICHEN_WECHSEL", true},
    {false, "Kz83", "Kz83", "VORZEICHEN_WECHSEL", false},
    {false, "Kz83", "Kz81", "AUFRUNDEN_UND_VORZEICHEN_WECHSEL", false},
    {false, "Name_2", "PLZ_2", "TRUNCATE", false},
    {false, "Name_2", "Kz83", "KONSTANTE_ZUORDNUNG", false},
    {false, "Erstellungsdatum", "Jahr_0", "NONE", false},
    {false, "Erstellungsdatum", "Erstellungsdatum", "FOLGE_JAHR", false},
    {false, "Jahr_0", "Jahr_1", "FOLGE_JAHR", false},
    {false, "Jahr_0", "Erstellungsdatum", "NONE", false},
    {false, "Steuernummer_0", "Steuernummer_1", "NONE", false},
    {false, "Kz10_0", "Kz10_0", "NONE", false},
    {true, "Bereich", "Bereich", "NONE", false},
    {true, "Bereich", "Bereich", "FOLGE_JAHR", false},
    {true, "JaNein", "JaNein", "NONE", false},
    {true, "Zahl", "Zahl", "RUNDEN_UND_VORZEICHEN_WECHSEL", true},
    {true, "Zahl", "Kz83", "VORZEICHEN_WECHSEL", false},
};

const IMetaFeld* feld(bool ausKlein, const char* name) {
    const IMetaDatenartVZApp& art =
        ausKlein ? static_cast<const IMetaDatenartVZApp&>(klein()) : *kivo_ustva_2014::getMetaInstanz();
    const IMetaFeld* gefunden = boost::any_cast<const IMetaFeld*>(art.getWertParams("MetaFeld", {std::string(name)}));
    // A row naming a field its form lacks is a fault of this target, not of the input.
    if (gefunden == nullptr) __builtin_trap();
    return gefunden;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0) return 0;
    const Zeile& zeile = zeilen[daten[0] % (sizeof(zeilen) / sizeof(zeilen[0]))];
    const std::string wert(reinterpret_cast<const char*>(daten + 1), groesse - 1);
    const IMetaFeld* quelle = feld(zeile.ausKlein, zeile.quelle);
    const IMetaFeld* ziel = feld(zeile.ausKlein && std::string(zeile.ziel) != "Kz83", zeile.ziel);
    try {
        const boost::any ergebnis = quelle->getWertParams(
            "WertTransformation", {wert, ziel, std::string(zeile.art), std::string("K"), zeile.negativAufNull});
        if (boost::any_cast<std::string>(&ergebnis) == nullptr) __builtin_trap();
    } catch (const std::runtime_error&) {
        // A value the conversion or the target refuses.
    }
    return 0;
}
