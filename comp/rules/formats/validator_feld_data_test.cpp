#include "rules/formats/iface/validator_feld_data.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "rules/engine/exceptions.h"
#include "rules/engine/testing/meta_data_validierung_fake.h"
#include "rules/formats/format_definition_datum_bereich.h"
#include "rules/formats/format_definition_string.h"
#include "rules/formats/format_definition_zahl.h"
#include "rules/formats/iface/format_definition_lookup.h"
#include "rules/meta/meta_tabellen.h"

namespace palvexrules_21_0 {
namespace {

const FormatRecordZahl kBetrag = {true, true, false, 13, 0, 0, -1, 1, 14, 14, true, "", ""};
const FormatRecordString kName = {-1, 60, 1, 60, "", "", false};
const FormatRecordDatumBereich kZeitraum = {"yyyyMMdd", true, "-"};
const FormatRecordJa kJa = {"1"};

FeldTabellenZeile feld(const char* name, const char* pfad, const void* format, int flag = 0) {
    FeldTabellenZeile zeile{};
    zeile.uniqueName = name;
    zeile.pfadName = pfad;
    zeile.pflichtFlag = flag;
    zeile.formatSatz = format;
    return zeile;
}

const FormatTabellenZeile kFormate[] = {
    {FormatArt::Zahl, &kBetrag},
    {FormatArt::String, &kName},
    {FormatArt::DatumBereich, &kZeitraum},
    {FormatArt::Ende, nullptr},
};

TEST(ValidatorFeldData, BuildsOneDefinitionPerRecordAndSharesIt) {
    const FeldTabellenZeile felder[] = {
        feld("Kz81", "/A/Kz81", &kBetrag),
        feld("Kz41", "/A/Kz41", &kBetrag),
        feld("Name_2", "/A/Name", &kName, 1),
        feld(nullptr, nullptr, nullptr),
    };
    const FeldTabellenZeile* const tabellen[] = {felder, nullptr};
    ValidatorFeldData daten(kFormate, tabellen);

    EXPECT_EQ(daten.getFormatMap().size(), 3u);
    const auto& namen = daten.getFormatDefinitionen();
    ASSERT_EQ(namen.size(), 3u);
    EXPECT_EQ(namen.at("Kz81"), namen.at("Kz41"));
    EXPECT_EQ(namen.at("Kz81"), daten.getFormatMap().at(&kBetrag));
    EXPECT_NE(dynamic_cast<FormatDefinitionZahl*>(namen.at("Kz81")), nullptr);
    EXPECT_NE(dynamic_cast<FormatDefinitionString*>(namen.at("Name_2")), nullptr);
    EXPECT_EQ(daten.getMarkierteFormatDefinitionen().size(), 1u);
    EXPECT_EQ(daten.getFeldnamen(), (std::vector<std::string>{"Kz81", "Kz41", "Name_2"}));
}

TEST(ValidatorFeldData, FormatTableEnds) {
    const FeldTabellenZeile keineFelder[] = {feld(nullptr, nullptr, nullptr)};
    const FeldTabellenZeile* const tabellen[] = {keineFelder, nullptr};
    const FormatTabellenZeile leer[] = {{FormatArt::Zahl, nullptr}, {FormatArt::String, &kName}};
    EXPECT_TRUE(ValidatorFeldData(leer, tabellen).getFormatMap().empty());
    const FormatTabellenZeile mitEnde[] = {
        {FormatArt::Ja, &kJa}, {FormatArt::Ende, &kName}, {FormatArt::Zahl, &kBetrag}};
    EXPECT_EQ(ValidatorFeldData(mitEnde, tabellen).getFormatMap().size(), 1u);
}

TEST(ValidatorFeldData, RejectsDuplicateNamesAndUnknownRecords) {
    const FeldTabellenZeile erste[] = {feld("Kz81", "/A/Kz81", &kBetrag), feld(nullptr, nullptr, nullptr)};
    const FeldTabellenZeile zweite[] = {feld("Kz81", "/B/Kz81", &kBetrag), feld(nullptr, nullptr, nullptr)};
    const FeldTabellenZeile* const doppelt[] = {erste, zweite, nullptr};
    try {
        ValidatorFeldData daten(kFormate, doppelt);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Fehler bei der Erzeugung der Metadaten. Die IFormatDdefintion 'Kz81' wird "
                     "zweimal mit dem gleichen Namen erzeugt.");
    }
    const FeldTabellenZeile fremd[] = {feld("Kz10", "/A/Kz10", &kJa), feld(nullptr, nullptr, nullptr)};
    const FeldTabellenZeile* const mitFremdemFormat[] = {fremd, nullptr};
    EXPECT_THROW(ValidatorFeldData(kFormate, mitFremdemFormat), std::runtime_error);
}

TEST(ValidatorFeldData, Labels) {
    const FeldTabellenZeile felder[] = {feld(nullptr, nullptr, nullptr)};
    const FeldTabellenZeile* const tabellen[] = {felder, nullptr};
    ValidatorFeldData daten(kFormate, tabellen);
    daten.setLabel("AnlageNBez", 2, "Ehefrau/Lebenspartner(in) B");
    daten.setLabel("AnlageNBez", 1, "alt");
    daten.setLabel("AnlageNBez", 1, "steuerpflichtige Person/Ehemann/Lebenspartner(in) A");
    EXPECT_EQ(daten.ersetzeLabel("#L#", "AnlageNBez", 1, "Angaben zu #L# (#L#)"),
              "Angaben zu steuerpflichtige Person/Ehemann/Lebenspartner(in) A "
              "(steuerpflichtige Person/Ehemann/Lebenspartner(in) A)");
    EXPECT_EQ(daten.ersetzeLabel("#L#", "AnlageNBez", 3, "Angaben zu #L#"), "Angaben zu #L#");
}

TEST(FormatDefinitionLookup, FindsDefinitionsAndLevelsThroughTheMetaData) {
    const FeldTabellenZeile felder[] = {
        feld("Kz81", "/A/Kz81", &kBetrag),
        feld("Zeitraum", "/A/Zeitraum", &kZeitraum),
        feld(nullptr, nullptr, nullptr),
    };
    const FeldTabellenZeile* const tabellen[] = {felder, nullptr};
    ValidatorFeldData daten(kFormate, tabellen);
    MetaDataValidierungFake meta;
    meta.formatDefinitionen = daten.getFormatDefinitionen();
    meta.fuegeFeldHinzu("Kz81", "/A/Kz81", 2);

    EXPECT_EQ(getFormatDefinition("Kz81", meta), daten.getFormatDefinitionen().at("Kz81"));
    EXPECT_TRUE(istFormatDefinitionZahl("Kz81", meta));
    EXPECT_FALSE(istFormatDefinitionZahl("Zeitraum", meta));
    EXPECT_THROW(getFormatDefinition("Kz99", meta), FeldInRegelMengeNichtDefiniertException);
    EXPECT_EQ(createDatumBereichFormat(meta, "Zeitraum"), "yyyyMMdd-yyyyMMdd");
    try {
        createDatumBereichFormat(meta, "Kz81");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Methode createDatumBereichFormat darf nur mit einer IFormatDefinition vom Typ "
                     "DatumBereich aufgerufen werden.");
    }
    EXPECT_EQ(getAnzahlWerte("Kz81", meta), 2);
    EXPECT_THROW(getWertAnIndex("Kz81", 2, meta), std::out_of_range);
    EXPECT_EQ(getJahrOderVersion(meta), "2014");
    EXPECT_EQ(getDatenartKennung(meta), "UStVA-2014");
    EXPECT_FALSE(hatUsbIndexFelder(meta));
    EXPECT_THROW(werfeValidatorException("kaputt", meta), ValidatorException);
}

}  // namespace
}  // namespace palvexrules_21_0
