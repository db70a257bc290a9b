// The field services on a small form with the families the 2014 return
// lacks: yes/no, date ranges, multi-line text.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rules/engine/exceptions.h"
#include "rules/formats/iface/darstellungs_information.h"
#include "rules/formats/iface/format_records.h"
#include "rules/formats/iface/validator_feld_data.h"
#include "rules/meta/iface/meta_feld.h"
#include "rules/meta/meta_datenart_vz_app.h"

namespace palvexrules_21_0 {
namespace {

const DatenartDeskriptor deskriptor = {"Klein", "Klein", 2014, 2014, "", "kivo", "1", "", "1", false, true, '.',
                                       -1, "Servlet", "Host", false, false, false, false};
const FormatRecordJaNein jaNein = {"J", "N"};
const FormatRecordDatumBereich bereich = {"yyyyMMdd", true, "-"};
const FormatRecordString zeilen = {-1, 11, 1, 11, "", "", true};
const FormatTabellenZeile formate[] = {{FormatArt::JaNein, &jaNein},
                                       {FormatArt::DatumBereich, &bereich},
                                       {FormatArt::String, &zeilen},
                                       {FormatArt::Ende, nullptr}};
const FeldTabellenZeile felder[] = {
    {0, "JaNein", "/S/JaNein", 1, 0, "", "", ' ', 5, &jaNein, nullptr, "", "", 0, "", ""},
    {1, "Bereich", "/S/Bereich", 1, 0, "", "", ' ', 3, &bereich, nullptr, "", "", 0, "", ""},
    {2, "Text", "/S/Text", 1, 0, "", "", ' ', 1, &zeilen, nullptr, "", "", 0, "", ""},
    {0, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, 9, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
const FeldTabellenZeile* const tabellen[] = {felder, nullptr};
const ContainerZeile container[] = {{"/S", 1, -1, ""}, {nullptr, -1, -1, nullptr}};
const char* const leer[] = {nullptr};

class KleineFelder : public ::testing::Test {
protected:
    KleineFelder()
        : feldData(formate, tabellen),
          art(deskriptor, formate, tabellen, nullptr, container, leer, &feldData, leer, false, nullptr, false,
              false) {}
    const IMetaFeld& feld(const std::string& name) const { return *art.getMetaFeld(name); }

    ValidatorFeldData feldData;
    MetaDatenartVZApp art;
};

TEST_F(KleineFelder, YesNoDisplayLengthsFollowTheDisplayTexts) {
    DarstellungsInformation texte;
    texte.setWert("WertWahr", "ja");
    texte.setWert("WertFalsch", "nein");
    EXPECT_EQ(boost::any_cast<int>(feld("JaNein").getWertParams("MaxLaenge", {texte})), 4);
    EXPECT_EQ(boost::any_cast<int>(feld("JaNein").getWertParams("MinLaenge", {texte})), 2);
    // Without display texts the format's own "J" and "N".
    EXPECT_EQ(boost::any_cast<int>(feld("JaNein").getWertParams("MaxLaenge", {DarstellungsInformation()})), 1);
    EXPECT_THROW(feld("JaNein").getWertParams("MaxLaenge", {texte, texte}), std::runtime_error);
}

TEST_F(KleineFelder, RangeDisplayLengthsFollowTheDisplayDateFormat) {
    DarstellungsInformation datum;
    datum.setWert("DatumTrenner", ".");
    datum.setWert("DatumBereichTrenner", "-");
    datum.setWert("DatumReihenfolge", "TMJ");
    datum.setWert("DatumNullenOptional", "j");
    EXPECT_EQ(boost::any_cast<int>(feld("Bereich").getWertParams("MinLaenge", {datum})), 17);
    EXPECT_EQ(boost::any_cast<int>(feld("Bereich").getWertParams("MaxLaenge", {datum})), 21);
}

TEST_F(KleineFelder, ALineBreakPairIsCheckedAndConvertedAsOneLineFeed) {
    // Eleven characters with the pair, ten without: the field holds at most eleven.
    EXPECT_EQ(feld("Text").konvertiereSteuernummer("abcd\r\nefghi", nullptr, false, nullptr), "abcd\nefghi");
    EXPECT_THROW(feld("Text").konvertiereSteuernummer("abcd\r\nefghijk", nullptr, false, nullptr),
                 FormalUngueltigException);
}

TEST_F(KleineFelder, AnEmptyConversionIsRefusedByTheTarget) {
    const IMetaFeld* ziel = &feld("Text");
    try {
        feld("JaNein").getWertParams("WertTransformation",
                                     {std::string("J"), ziel, std::string("KONSTANTE_ZUORDNUNG"), std::string(), false});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Der Wert '' ist f\xFCr das Zielfeld '/S/Text' nicht g\xFCltig.");
    }
    EXPECT_EQ(boost::any_cast<std::string>(feld("JaNein").getWertParams(
                  "WertTransformation", {std::string("J"), ziel, std::string("NONE"), std::string(), false})),
              "J");
}

}  // namespace
}  // namespace palvexrules_21_0
