// The field meta objects' value check, conversions and display lengths on the
// 2014 return, queried as a holder of the meta model does.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "plugins/vat_advance_return/generated/meta_kivo_ustva_2014.h"
#include "rules/engine/exceptions.h"
#include "rules/engine/valid_type.h"
#include "rules/formats/iface/darstellungs_information.h"
#include "rules/formats/verifiers/testing/defdaten_steuernummer_fake.h"
#include "rules/meta/iface/meta_feld.h"
#include "rules/meta/testing/meta_feld_fake.h"

namespace kivo_ustva_2014 {
namespace {

using namespace palvexrules_21_0;

// Path prefix of the return's own fields in expected messages. Erstellungsdatum and the
// DatenLieferant fields lie outside it and are written out in full.
const std::string ustva = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/";

// Looks a field up by its key, which may carry a suffix such as "_2". The cast demands exactly
// const IMetaFeld*. A null answer becomes an exception naming the key, so a mistyped name does not
// end in a null dereference.
const IMetaFeld& feld(const std::string& name) {
    const IMetaFeld* gefunden =
        boost::any_cast<const IMetaFeld*>(getMetaInstanz()->getWertParams("MetaFeld", {name}));
    if (gefunden == nullptr) throw std::logic_error("kein Feld " + name);
    return *gefunden;
}

// Turns the outcome of a call into text that can be compared. A call that does not throw yields
// "(kein Fehler)", so a missing error shows up as a readable difference. Exceptions not derived
// from std::exception pass through.
std::string fehlertext(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(kein Fehler)";
}

// Packs the five parameters in the order the key expects: value, target field, kind of conversion,
// a text left empty here, and the flag that turns negative results into zero. The types count as
// much as the order, since boost::any does not convert; the target therefore goes in as const
// IMetaFeld*.
std::string transformiere(const std::string& quelle, const std::string& ziel, const std::string& wert,
                          const std::string& art, bool negativAufNull = false) {
    const IMetaFeld* zielFeld = &feld(ziel);
    return boost::any_cast<std::string>(feld(quelle).getWertParams(
        "WertTransformation",
        {wert, zielFeld, art, std::string(), negativAufNull}));
}

// Probes both sides of the limit: 45 characters pass, 46 are refused. The message names the field
// by its path, without the "_2" of the key. An empty parameter list is reported as an internal
// error and not as an invalid value.
TEST(MetaFeldWerte2014, ValidierungChecksOneValueAgainstTheFieldsFormat) {
    EXPECT_TRUE(boost::any_cast<bool>(
        feld("Name_2").getWertParams("Validierung", {std::string(45, 'a')})));
    const std::string zuLang(46, 'a');
    EXPECT_EQ(fehlertext([&] { feld("Name_2").getWertParams("Validierung", {zuLang}); }),
              "Der Wert '" + zuLang +
                  "' ist f\xFCr das Feld '/Anmeldungssteuern/DatenLieferant/Name' nicht g\xFCltig.");
    EXPECT_EQ(fehlertext([] { feld("Name_2").getWertParams("Validierung", {}); }),
              "Unerwarteter Fehler beim Aufruf des internen Schl\xFCssels MetaFeld::KEY_Validierung.");
}

// Without definition data the answer is not a bool but a ValidType::Value of 0, even for "abc". A
// caller that casts straight to bool would fail here. With the data the same text is refused.
TEST(MetaFeldWerte2014, ATaxNumberIsCheckedOnlyWithItsDefinitionData) {
    const boost::any ohne = feld("Steuernummer_0").getWertParams("Validierung", {std::string("abc")});
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so the type is
    // checked before the value is read.
    ASSERT_NE(boost::any_cast<ValidType::Value>(&ohne), nullptr);
    EXPECT_EQ(boost::any_cast<ValidType::Value>(ohne), 0);

    const verifier_fakes::DefdatenSteuernummerFake defdaten;
    // boost::any keeps the static type of what it is given. The fake must therefore be passed as a
    // pointer to the interface, or the lookup by type would not match.
    const IDefdatenSteuernummer* kontext = &defdaten;
    EXPECT_EQ(fehlertext([&] {
                  feld("Steuernummer_0").getWertParams("Validierung", {std::string("abc"), kontext});
              }),
              "Der Wert 'abc' ist f\xFCr das Feld '" + ustva + "Steuernummer' nicht g\xFCltig.");
}

// Covers number, text, date and tax number fields; the result takes the shape of the target field.
TEST(MetaFeldWerte2014, WertTransformationConvertsForTheTargetField) {
    struct Fall {
        const char* quelle;
        const char* ziel;
        const char* wert;
        const char* art;
        bool negativAufNull;
        std::string erwartet;
    };
    // Rounding takes 12.50 up to 13, and a whole 12 gains two decimals as 12.00. With the flag
    // set, 7.90 is cut to 7, negated to -7 and then raised to 0.00. Twenty letters are cut to the
    // twelve the target holds. A year after 29 February 2012 comes 28 February 2013, as 2013 has
    // no leap day.
    const Fall faelle[] = {
        {"Kz83", "Kz81", "12.50", "RUNDEN", false, "13"},
        {"Kz81", "Kz83", "12", "NONE", false, "12.00"},
        {"Kz83", "Kz39", "7.90", "ABRUNDEN_UND_VORZEICHEN_WECHSEL", true, "0.00"},
        {"Name_2", "PLZ_2", "abcdefghijklmnopqrst", "TRUNCATE", false, "abcdefghijkl"},
        {"Erstellungsdatum", "Jahr_0", "20140315", "NONE", false, "2014"},
        {"Erstellungsdatum", "Erstellungsdatum", "20120229", "FOLGE_JAHR", false, "20130228"},
        {"Jahr_0", "Jahr_1", "2012", "FOLGE_JAHR", false, "2013"},
        {"Steuernummer_0", "Steuernummer_1", "abc", "NONE", false, "abc"},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(transformiere(fall.quelle, fall.ziel, fall.wert, fall.art, fall.negativAufNull),
                  fall.erwartet)
            << fall.quelle << " -> " << fall.ziel << " " << fall.art;
    }
}

// Separates two failures: a result the target field refuses, and a conversion that cannot be done
// at all. Without the flag, 7.90 becomes -7.00, which Kz39 does not take. A bare year cannot fill
// a full date, as month and day are missing.
TEST(MetaFeldWerte2014, WertTransformationNamesTheFieldsOfAFailure) {
    EXPECT_EQ(fehlertext([] {
                  transformiere("Kz83", "Kz39", "7.90", "ABRUNDEN_UND_VORZEICHEN_WECHSEL");
              }),
              "Der Wert '-7.00' ist f\xFCr das Zielfeld '" + ustva + "Kz39' nicht g\xFCltig.");
    EXPECT_EQ(fehlertext([] { transformiere("Jahr_0", "Erstellungsdatum", "2014", "NONE"); }),
              "Der Wert '2014' kann nicht vom Quellfeld '" + ustva +
                  "Jahr' ins Zielfeld '/Anmeldungssteuern/Erstellungsdatum' transformiert werden.");
    // The kind of conversion is matched exactly; lower case and a trailing blank make it unknown.
    EXPECT_EQ(fehlertext([] { transformiere("Kz83", "Kz81", "1", "runden "); }),
              "Der Wert '1' kann nicht vom Quellfeld '" + ustva + "Kz83' ins Zielfeld '" + ustva +
                  "Kz81' transformiert werden.");

    const std::string zweiterParameter =
        "Der zweite Parameter muss drei Referencen in der Reihenfolge [String, IMetaFeld, "
        "KonvertierungsInformation] beinhalten.";
    // Has the right type but no target, so the case below tests the null value and not a type
    // mismatch.
    const IMetaFeld* keinFeld = nullptr;
    // Each list breaks one condition: no entries, the flag missing, a text in place of the field,
    // a null field, and an int 0 where a bool is needed.
    const std::vector<std::vector<boost::any>> falscheParameter = {
        {},
        {std::string("1"), &feld("Kz81"), std::string("NONE"), std::string()},
        {std::string("1"), std::string("Kz81"), std::string("NONE"), std::string(), false},
        {std::string("1"), keinFeld, std::string("NONE"), std::string(), false},
        {std::string("1"), &feld("Kz81"), std::string("NONE"), std::string(), 0},
    };
    for (const auto& parameter : falscheParameter) {
        // Wrong parameters are reported with one fixed text, whichever entry is at fault. The list
        // size in the output tells the short lists from the full ones.
        EXPECT_EQ(fehlertext([&] { feld("Kz83").getWertParams("WertTransformation", parameter); }),
                  zweiterParameter)
            << parameter.size();
    }
}

// A target field whose every answer exhausts the memory.
class ErschoepftesFeld : public MetaFeldFake {
public:
    // Any property the conversion asks of the target therefore fails, without the test having to
    // know which one comes first.
    const boost::any& getWert(const std::string&) const override { throw std::bad_alloc(); }
};

// Running out of memory must reach the caller as std::bad_alloc. Were it caught along with
// conversion errors, it would be reported as a value that cannot be transformed.
TEST(MetaFeldWerte2014, ExhaustedMemoryIsNoConversionError) {
    const ErschoepftesFeld ziel;
    const IMetaFeld* zielFeld = &ziel;
    EXPECT_THROW(feld("Kz83").getWertParams("WertTransformation",
                                            {std::string("1"), zielFeld, std::string("RUNDEN"), std::string(), false}),
                 std::bad_alloc);
}

// With optional zeros the shortest day is "1.1.2014", 8 characters, and the longest "31.12.2014",
// 10. A yes field is as long as its display text, 2 for "ja", and falls back to 1 when no text is
// set, the length of the stored "1".
TEST(MetaFeldWerte2014, DisplayLengthsOfDateAndYesFields) {
    DarstellungsInformation datum;
    datum.setWert("DatumTrenner", ".");
    datum.setWert("DatumBereichTrenner", "-");
    datum.setWert("DatumReihenfolge", "TMJ");
    datum.setWert("DatumNullenOptional", "j");
    EXPECT_EQ(boost::any_cast<int>(feld("Erstellungsdatum").getWertParams("MinLaenge", {datum})), 8);
    EXPECT_EQ(boost::any_cast<int>(feld("Erstellungsdatum").getWertParams("MaxLaenge", {datum})), 10);

    DarstellungsInformation ja;
    ja.setWert("WertWahr", "ja");
    EXPECT_EQ(boost::any_cast<int>(feld("Kz10_0").getWertParams("MaxLaenge", {ja})), 2);
    EXPECT_EQ(boost::any_cast<int>(
                  feld("Kz10_0").getWertParams("MaxLaenge", {DarstellungsInformation()})),
              1);
    // The parameter must be the DarstellungsInformation object itself; a plain text is refused by
    // its type.
    EXPECT_EQ(fehlertext([] { feld("Kz10_0").getWertParams("MinLaenge", {std::string("ja")}); }),
              "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
}

// The third argument gives the direction: true turns the stored form with a point into the display
// form, false turns it back.
TEST(MetaFeldWerte2014, AmountsConvertBetweenStoredAndDisplayForm) {
    DarstellungsInformation komma;
    komma.setWert("DezimalTrenner", ",");
    EXPECT_EQ(feld("Kz83").konvertiereSteuernummer("1234.50", &komma, true, nullptr), "1234,50");
    EXPECT_EQ(feld("Kz83").konvertiereSteuernummer("1234,50", &komma, false, nullptr), "1234.50");
    // Written as try and catch because the message is checked as well as the type. "12,5" has one
    // decimal where exactly two are required. FAIL reports the case in which nothing is thrown.
    try {
        feld("Kz83").konvertiereSteuernummer("12,5", &komma, false, nullptr);
        FAIL() << "12,5 accepted";
    } catch (const FormalUngueltigException& e) {
        EXPECT_STREQ(e.what(),
                     "Der Wert '12,5' ist mit der gegebenen Darstellungsinformation formal ungueltig: "
                     "Feld '$Kz83/1.1$': Geldbetr\xE4ge m\xFCssen vom Format '0,00' oder '-0,00' mit "
                     "genau 2 Nachkommastellen sein. Leerzeichen oder Punkte sind nicht zul\xE4ssig.");
    }
}

// The answer is an empty map and not an empty boost::any, so callers can cast it without a test
// beforehand.
TEST(MetaFeldWerte2014, WertZuordnungIsEmptyForEveryValue) {
    const auto zuordnung = boost::any_cast<std::map<std::string, std::string>>(
        feld("Kz83").getWertParams("WertZuordnung", {std::string("Kz81")}));
    EXPECT_TRUE(zuordnung.empty());
}

}  // namespace
}  // namespace kivo_ustva_2014
