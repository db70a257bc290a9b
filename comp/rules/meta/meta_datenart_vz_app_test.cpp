#include "rules/meta/meta_datenart_vz_app.h"

#include <gtest/gtest.h>

#include <string>

namespace palvexrules_21_0 {
namespace {

const DatenartDeskriptor testDeskriptor = {
    "UStVA", "UStVA", 2014, 2014, "", "kivo", "1.2.2.6.1", "", "21.1.0", false, true, '.', -1,
    "Servlet", "Host", false, false, false, false};

const FeldTabellenZeile endZeile = {0, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, 9,
                                    nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr};

FeldTabellenZeile feldZeile(const char* name, const char* pfad) {
    return {0, name, pfad, 1, 0, "", "", ' ', 1, nullptr, nullptr, "", "", 0, "", ""};
}

// Builds a data kind from the given containers and field rows; returns the
// construction's error text, or "" when it succeeded.
std::string baue(const std::vector<ContainerZeile>& container, std::vector<FeldTabellenZeile> felder) {
    std::vector<ContainerZeile> tabelle = container;
    tabelle.push_back({nullptr, -1, -1, nullptr});
    felder.push_back(endZeile);
    const FeldTabellenZeile* const feldTabellen[] = {felder.data(), nullptr};
    const char* const leer[] = {nullptr};
    try {
        MetaDatenartVZApp art(testDeskriptor, nullptr, feldTabellen, nullptr, tabelle.data(), leer,
                              nullptr, leer, false, nullptr, false, false);
        return "";
    } catch (const std::runtime_error& e) {
        return e.what();
    }
}

TEST(MetaDatenartVZAppTest, RefusesTablesThatReferToMissingOrRepeatedRows) {
    const ContainerZeile a = {"/A", 1, -1, ""};
    const ContainerZeile ab = {"/A/B", 1, -1, ""};
    struct Fall {
        std::vector<ContainerZeile> container;
        std::vector<FeldTabellenZeile> felder;
        const char* text;
    };
    const Fall faelle[] = {
        {{a, {"/A/X/Y", 1, -1, ""}}, {},
         "Fehler bei der Erzeugung der Metadaten: Container '/A/X/Y' liegt in keinem definierten Container."},
        {{a, ab, ab}, {}, "Fehler bei der Erzeugung der Metadaten: Container '/A/B' ist mehrfach definiert."},
        {{a}, {feldZeile("x", "/Z/x")},
         "Fehler bei der Erzeugung der Metadaten: Feld '/Z/x' liegt auf keinem Vordruck."},
        {{a}, {feldZeile("x", "/A/B/x")},
         "Fehler bei der Erzeugung der Metadaten: Feld '/A/B/x' liegt in keinem definierten Container."},
        {{a}, {feldZeile("x", "/A/x")},
         "Fehler bei der Erzeugung der Metadaten: Feld '/A/x' hat keine Formatdefinition."},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(baue(fall.container, fall.felder), fall.text);
    }
}

TEST(MetaDatenartVZAppTest, NameAndAllowedKeysOfAnEmptyForm) {
    const ContainerZeile tabelle[] = {{"/A", 1, -1, ""}, {nullptr, -1, -1, nullptr}};
    DatenartDeskriptor ohneJahr = testDeskriptor;
    ohneJahr.vzBasiert = false;
    ohneJahr.vz = 0;
    ohneJahr.appVersion = "7";
    ohneJahr.maxAnzahlUsb = 5;
    const char* const leer[] = {nullptr};
    struct Fall {
        bool quelle;
        bool ziel;
        std::size_t anzahl;
    };
    for (const Fall& fall : {Fall{true, false, 45}, Fall{false, true, 42}, Fall{false, false, 39}}) {
        MetaDatenartVZApp art(ohneJahr, nullptr, nullptr, nullptr, tabelle, leer, nullptr, leer, false,
                              nullptr, fall.quelle, fall.ziel);
        EXPECT_EQ(art.getErlaubteSchluessel().size(), fall.anzahl);
        EXPECT_EQ(art.getName(), "kivo_UStVA_7_21.1.0");
        EXPECT_TRUE(art.getWert("VZ").empty());
        EXPECT_EQ(boost::any_cast<int>(art.getWert("VZZahl")), 0);
        EXPECT_EQ(boost::any_cast<long>(art.getWert("MaxAnzahlUSB")), 5);
        EXPECT_EQ(boost::any_cast<std::string>(art.getWert("AppVersion")), "7");
    }
}

}  // namespace
}  // namespace palvexrules_21_0
