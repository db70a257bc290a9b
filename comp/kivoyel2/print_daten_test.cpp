#include "kivoyel2/print_daten.h"

#include <boost/any.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kivoyel2/testing/aufzeichnender_host_logger.h"
#include "kivoyel2/testing/print_meta_fake.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_identifier.h"
#include "plugin2/iface/print_daten_iterator.h"

namespace kivo::yel2 {
namespace {

using testing::AufzeichnenderHostLogger;
using ::testing::ElementsAre;

using Aufruf = AufzeichnenderHostLogger::Aufruf;

Aufruf warnung(const std::string& text) { return {"report", "WARNUNG: " + text, "", 99, 99}; }

class PrintDatenTest : public ::testing::Test {
protected:
    PrintDatenTest() {
        meta.daten.werte["Feldnamen_Eindeutig"] = false;
        logger.infoAn = logger.errorAn = logger.fatalAn = false;
        for (const auto& [x, y] : {std::pair<int, int>{1, 2}, {3, 2}, {3, 1}}) {
            feld.kz[{static_cast<unsigned long>(x), static_cast<unsigned long>(y)}] =
                "KZ " + std::to_string(x) + "/" + std::to_string(y);
            feld.sb[{static_cast<unsigned long>(x), static_cast<unsigned long>(y)}] =
                "SB " + std::to_string(x) + "/" + std::to_string(y);
        }
        feld.daten.werte["Feldtyp"] = std::string("Enumeration");
        feld.daten.werte["Sonderdruck"] = std::string("S");
        feld.daten.werte["ErsteSeiteFeld"] = true;
        setzeVordruck("Anmeldung");
        meta.felder["/A/B/F"] = &feld;
    }
    void setzeVordruck(const std::string& name) {
        vordruck = std::make_unique<testing::VordruckFake>(name);
        feld.daten.werte["Vordruck"] = static_cast<const palvexrules_21_0::IMetaVordruck*>(vordruck.get());
    }

    testing::DatenartFake meta;
    testing::FeldFake feld;
    std::unique_ptr<testing::VordruckFake> vordruck;
    testing::MetaValidatorFake validator{&meta};
    AufzeichnenderHostLogger logger;
    YELDaten block{"/Palvex[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]"};
    PrintDaten daten{&block, &validator, nullptr, nullptr, &logger};
};

TEST_F(PrintDatenTest, BoxAndAreaOfAnOccurrenceByFormNumberAndLineSpecialFormsCountAsForm1) {
    struct Fall {
        std::string vordruck;
        std::string kz;
        std::string sb;
    };
    const Fall faelle[] = {
        {"Anmeldung", "KZ 3/2", "SB 3/2"}, {"L", "KZ 1/2", "SB 1/2"},         {"Forstwirt", "KZ 1/2", "SB 1/2"},
        {"GewSt1D_B", "KZ 1/2", "SB 3/2"}, {"ORG", "KZ 1/2", "SB 3/2"},       {"Zinsschr", "KZ 1/2", "SB 3/2"},
        {"forstwirt", "KZ 3/2", "SB 3/2"},
    };
    const YELIdentifier id("/A/B/F", {3, 1, 1, 2});
    for (const Fall& fall : faelle) {
        setzeVordruck(fall.vordruck);
        EXPECT_EQ(fall.kz, daten.getKZ(id)) << fall.vordruck;
        EXPECT_EQ(fall.sb, daten.getSB(id)) << fall.vordruck;
    }
    EXPECT_EQ("", daten.getKZ(YELIdentifier("/A/B/F", {4, 4})));
}

TEST_F(PrintDatenTest, DisplayValuesOfAnEnumeration) {
    feld.daten.werte["EnumerationWerte"] = std::vector<std::string>{"1", "2"};
    feld.daten.werte["EnumerationOberflaechenwerte"] = std::vector<std::string>{"Ja", "Nein"};
    EXPECT_EQ("Nein", daten.getOberflaechenwert("/A/B/F", "2"));
    EXPECT_EQ("3", daten.getOberflaechenwert("/A/B/F", "3"));
    EXPECT_TRUE(logger.aufrufe.empty());

    feld.daten.werte["EnumerationOberflaechenwerte"] = std::vector<std::string>{"Ja", "Nein", "Vielleicht"};
    EXPECT_EQ("2", daten.getOberflaechenwert("/A/B/F", "2"));
    EXPECT_THAT(logger.aufrufe, ElementsAre(warnung("Oberflaechenwerte sind inkonsistent f\xFCr Feld /A/B/F")));

    feld.daten.werte.erase("EnumerationWerte");
    EXPECT_EQ("2", daten.getOberflaechenwert("/A/B/F", "2"));
}

TEST_F(PrintDatenTest, AFieldWithoutDescriptionGivesEmptyAnswersAndOneWarningEach) {
    const YELIdentifier unbekannt("/A/B/X", {1, 1, 1});
    EXPECT_EQ("", daten.getKZ(unbekannt));
    EXPECT_EQ("", daten.getSB(unbekannt));
    EXPECT_EQ("", daten.getFeldtyp(unbekannt));
    EXPECT_EQ("", daten.getSonderdruck(unbekannt));
    EXPECT_EQ("", daten.getFormat(unbekannt));
    EXPECT_EQ(0, daten.getNachkommastellen(unbekannt));
    EXPECT_FALSE(daten.getErsteSeiteFeld(unbekannt));
    EXPECT_EQ("7", daten.getOberflaechenwert("/A/B/X", "7"));
    const Aufruf w = warnung("Meta-Informationen zum Feld /A/B/X nicht gefunden");
    EXPECT_THAT(logger.aufrufe, ElementsAre(w, w, w, w, w, w, w, w));
}

TEST_F(PrintDatenTest, FieldValuesOfTheDescriptionOptionalOnesWithTheirDefaults) {
    const YELIdentifier id("/A/B/F", {1, 1, 1});
    EXPECT_EQ("Enumeration", daten.getFeldtyp(id));
    EXPECT_EQ("S", daten.getSonderdruck(id));
    EXPECT_TRUE(daten.getErsteSeiteFeld(id));
    EXPECT_EQ("", daten.getFormat(id));
    EXPECT_EQ(-1, daten.getNachkommastellen(id));
    feld.daten.werte["Format"] = std::string("N15,2");
    feld.daten.werte["Nachkommastellen"] = 2;
    EXPECT_EQ("N15,2", daten.getFormat(id));
    EXPECT_EQ(2, daten.getNachkommastellen(id));
    EXPECT_FALSE(daten.pruefeEigenschaft("irgendwas"));
    EXPECT_FALSE(daten.pruefeEigenschaft(""));
    EXPECT_TRUE(logger.aufrufe.empty());

    feld.daten.werte.erase("Vordruck");
    EXPECT_THROW(daten.getKZ(id), boost::bad_any_cast);
    feld.daten.werte.erase("Feldtyp");
    EXPECT_THROW(daten.getFeldtyp(id), boost::bad_any_cast);
}

TEST_F(PrintDatenTest, FirstOccurrenceIteratorRunsToTheEndOfTheBlock) {
    block.addWert(YELIdentifier("/A/A/Z", {1, 1, 1}), "vorher");
    block.addWert(YELIdentifier("/A/B/F", {1, 1, 1}), "erstes");
    block.addWert(YELIdentifier("/A/B/F", {1, 1, 2}), "zweites");
    block.addWert(YELIdentifier("/A/C/G", {1, 1, 1}), "danach");

    std::shared_ptr<kivo::plugin2::iface::IPrintDatenIterator> iterator;
    ASSERT_TRUE(daten.createTeilIterator("/A/B/F", iterator));
    std::vector<std::string> werte;
    for (; iterator->isGueltig(); iterator->weiter()) {
        werte.push_back(iterator->getWert());
    }
    EXPECT_THAT(werte, ElementsAre("erstes", "zweites", "danach"));
    EXPECT_TRUE(daten.istFeldVorhanden("/A/B/F"));

    // Absent first occurrence, too few levels for a block key (none, one).
    for (const std::string name : {"/A/C/H", "/A/B", "F", "/F", ""}) {
        std::shared_ptr<kivo::plugin2::iface::IPrintDatenIterator> unberuehrt = iterator;
        EXPECT_FALSE(daten.createTeilIterator(name, unberuehrt)) << name;
        EXPECT_EQ(iterator, unberuehrt) << name;
        EXPECT_FALSE(daten.istFeldVorhanden(name)) << name;
    }
}

TEST_F(PrintDatenTest, UniqueFieldNamesUseTwoIndicesAndKnowTheirPathName) {
    std::string pfad = "unveraendert";
    EXPECT_FALSE(daten.getMetaName("/A/B/F", pfad));
    EXPECT_EQ("unveraendert", pfad);

    meta.daten.werte["Feldnamen_Eindeutig"] = true;
    feld.daten.werte["PfadName"] = std::string("/Pfad/F");
    EXPECT_TRUE(daten.getMetaName("/A/B/F", pfad));
    EXPECT_EQ("/Pfad/F", pfad);
    EXPECT_FALSE(daten.getMetaName("Unbekannt", pfad));
    EXPECT_EQ("/Pfad/F", pfad);

    block.addWert(YELIdentifier("F", {1, 1}), "kurz");
    std::shared_ptr<kivo::plugin2::iface::IPrintDatenIterator> iterator;
    EXPECT_TRUE(daten.istFeldVorhanden("F"));
    ASSERT_TRUE(daten.createTeilIterator("F", iterator));
    EXPECT_EQ("kurz", iterator->getWert());
}

TEST_F(PrintDatenTest, HandsThroughTheRequestObjectsAndTheBlock) {
    EXPECT_EQ(static_cast<kivo::plugin2::iface::INutzdatenblock*>(&block), daten.getNutzdatenblock());
    const PrintDaten ohneBlock(nullptr, &validator, nullptr, nullptr, nullptr);
    EXPECT_EQ(nullptr, ohneBlock.getNutzdatenblock());
    EXPECT_EQ("", ohneBlock.getWert(YELIdentifier("/A/B/F", {1, 1, 1})));
    block.addWert(YELIdentifier("/A/B/F", {1, 1, 1}), "wert");
    EXPECT_EQ("wert", daten.getWert(YELIdentifier("/A/B/F", {1, 1, 1})));
    EXPECT_EQ("/Palvex[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]/A[1]/B[1]/F[1]",
              daten.getZusatzdatenWert(YELIdentifier("/A/B/F", {1, 1, 1})));
}

}  // namespace
}  // namespace kivo::yel2
