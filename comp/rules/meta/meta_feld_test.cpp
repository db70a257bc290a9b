#include "rules/meta/meta_feld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "rules/engine/exceptions.h"
#include "rules/engine/feld_schluessel.h"
#include "rules/meta/iface/meta_container.h"
#include "rules/meta/iface/meta_datenart_vz_app.h"
#include "rules/meta/testing/format_definition_fake.h"

namespace palvexrules_21_0 {
namespace {

// A field with the given mandatory list and XPath template, outside any data kind.
std::unique_ptr<MetaFeld> feldMit(const IFormatDefinition& format, std::vector<unsigned long> pflicht,
                                  const std::string& vorlage = "") {
    KennzahlMap kz{{{1, 1}, "9"}};
    KennzahlMap sb{{{1, 1}, "11"}};
    return std::make_unique<MetaFeld>(
        nullptr, &format, "Kz09", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz09",
        nullptr, 1L, kz, sb, vorlage, std::string(), "Kz09_0", "", "", false, pflicht, pflicht, "0", "",
        52);
}

TEST(MetaFeldTest, AFieldOutsideABuiltDataKindCannotCheckOrConvert) {
    FormatDefinitionFake format;
    format.attribute["Feldtyp"] = std::string("Zahl");
    auto feld = feldMit(format, {});
    const std::string text =
        "Das Feld '/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz09' geh\xF6rt zu keiner "
        "Datenart, die Werte pr\xFC" "fen kann.";
    auto fehler = [](const std::function<void()>& aufruf) {
        try {
            aufruf();
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("(kein Fehler)");
    };
    EXPECT_EQ(fehler([&] { feld->getWertParams("Validierung", {std::string("1")}); }), text);
    EXPECT_EQ(fehler([&] { feld->getWertParams("WertZuordnung", {std::string("1")}); }), text);
    EXPECT_EQ(fehler([&] { feld->konvertiereSteuernummer("1", nullptr, true, nullptr); }), text);
    EXPECT_TRUE(feld->getWert("DezimalTrenner").empty());
}

TEST(MetaFeldTest, EnumerationLengthsComeFromTheValueList) {
    FormatDefinitionFake format;
    format.attribute["Feldtyp"] = std::string("Enumeration");
    format.attribute["EnumerationWerte"] = std::vector<std::string>{"1", "22", "33"};
    auto feld = feldMit(format, {});
    EXPECT_EQ(boost::any_cast<int>(feld->getWert("MinLaenge")), 1);
    EXPECT_EQ(boost::any_cast<int>(feld->getWert("MaxLaenge")), 2);

    // No value, no length: the answer is empty instead of a read past the list.
    FormatDefinitionFake ohneWerte;
    ohneWerte.attribute["Feldtyp"] = std::string("Enumeration");
    ohneWerte.attribute["EnumerationWerte"] = std::vector<std::string>{};
    auto leer = feldMit(ohneWerte, {});
    EXPECT_TRUE(leer->getWert("MinLaenge").empty());
    EXPECT_TRUE(leer->getWert("MaxLaenge").empty());
}

// The computed answers are kept from their first use: threads that ask a
// field at the same time all get the one kept answer.
TEST(MetaFeldTest, ComputedAnswersAreKeptAndAgreeAcrossThreads) {
    FormatDefinitionFake format;
    format.attribute["Feldtyp"] = std::string("Enumeration");
    format.attribute["EnumerationWerte"] = std::vector<std::string>{"1", "22", "333"};
    auto feld = feldMit(format, {});
    const char* const schluessel[] = {"MinLaenge", "MaxLaenge", "Pflichtfeld", "VordruckPflichtfeld", "Name"};
    constexpr int anzahlThreads = 8;
    std::vector<std::vector<const boost::any*>> gesehen(anzahlThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < anzahlThreads; ++t) {
        threads.emplace_back([&, t] {
            for (const char* name : schluessel) gesehen[t].push_back(&feld->getWert(name));
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 1; t < anzahlThreads; ++t) EXPECT_EQ(gesehen[t], gesehen[0]);
    EXPECT_EQ(boost::any_cast<int>(*gesehen[0][0]), 1);
    EXPECT_EQ(boost::any_cast<int>(*gesehen[0][1]), 3);
    EXPECT_FALSE(boost::any_cast<bool>(*gesehen[0][2]));
    EXPECT_FALSE(boost::any_cast<bool>(*gesehen[0][3]));
    EXPECT_EQ(boost::any_cast<std::string>(*gesehen[0][4]), "Kz09");
}

TEST(MetaFeldTest, FormatAttributesPassThroughAndOwnKeysComeFromTheStore) {
    FormatDefinitionFake format;
    format.attribute["Feldtyp"] = std::string("Zahl");
    format.attribute["MaxLaenge"] = 14;
    format.attribute["Zusatzpruefung"] = std::string("x");
    auto feld = feldMit(format, {});
    EXPECT_EQ(boost::any_cast<int>(feld->getWert("MaxLaenge")), 14);
    EXPECT_EQ(boost::any_cast<std::string>(feld->getWert("Zusatzpruefung")), "x");
    EXPECT_TRUE(feld->getWert("Muster").empty());
    EXPECT_TRUE(feld->getWert("InterneNr").empty());
    EXPECT_EQ(boost::any_cast<std::string>(feld->getWert("Name")), "Kz09");
    EXPECT_EQ(boost::any_cast<int>(feld->getWert("Validierung")), 52);
    EXPECT_THROW(feld->getWert("Datenart"), SchluesselNichtDefiniertException);
}

TEST(MetaFeldTest, MandatoryQueriesReadTheNumberLists) {
    FormatDefinitionFake format;
    auto fuerAlle = feldMit(format, {0});
    auto fuerZwei = feldMit(format, {2, 5});
    auto nie = feldMit(format, {});
    const FeldSchluessel zweite("Kz09_0", 1, 2);
    const FeldSchluessel dritte("Kz09_0", 1, 3);

    EXPECT_TRUE(boost::any_cast<bool>(fuerAlle->getWert("Pflichtfeld")));
    EXPECT_FALSE(boost::any_cast<bool>(nie->getWert("VordruckPflichtfeld")));
    EXPECT_TRUE(boost::any_cast<bool>(fuerAlle->getWertParams("Pflichtfeld", {std::string("egal")})));
    EXPECT_TRUE(boost::any_cast<bool>(fuerZwei->getWertParams("Pflichtfeld", {zweite})));
    EXPECT_FALSE(boost::any_cast<bool>(fuerZwei->getWertParams("VordruckPflichtfeld", {dritte})));

    try {
        nie->getWertParams("Pflichtfeld", {std::string("Kz09_0")});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Falscher Datentyp fuer Parameter (erwartet: FeldSchluessel).");
    }
    try {
        nie->getWertParams("Pflichtfeld", {zweite, zweite});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    }
}

// A data kind that knows no container at all.
class DatenartOhneContainer : public IMetaDatenartVZApp {
public:
    const std::set<std::string>& getErlaubteSchluessel() const override { return schluessel; }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string&) const override { return leer; }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override {
        return static_cast<const IMetaContainer*>(nullptr);
    }
    const std::vector<MetaVordruck*>& getVordrucke() const override { return vordrucke; }
    const IMetaFeld* getMetaFeld(const std::string&) const override { return nullptr; }
    const IMetaRegel* getMetaRegel(const std::string&) const override { return nullptr; }

private:
    std::set<std::string> schluessel;
    std::string name;
    boost::any leer;
    std::vector<MetaVordruck*> vordrucke;
};

TEST(MetaFeldTest, PathPrefixesWithoutContainerAddNoLevel) {
    FormatDefinitionFake format;
    auto feld = feldMit(format, {});
    DatenartOhneContainer art;
    feld->setzePfadeUndMaxIndices(art);
    const auto& ebenen = boost::any_cast<const PfadeUndMaxIndices&>(feld->getWert("PfadeUndMaxIndices"));
    EXPECT_EQ(ebenen, (PfadeUndMaxIndices{{"/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz09", 1}}));
}

TEST(MetaFeldTest, BoxTextsAndXPath) {
    FormatDefinitionFake format;
    auto feld = feldMit(format, {}, "/a[$#LfdNr$]/b[$#Zeile$]/c[$#Zeile$]");
    EXPECT_EQ(feld->getKZ(1, 1), "9");
    EXPECT_EQ(feld->getSB(1, 1), "11");
    EXPECT_EQ(feld->getKZ(1, 2), "");
    EXPECT_EQ(feld->getXPath(2, 15), "/a[2]/b[15]/c[15]");
    try {
        feld->getXPath(0, 1);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "MetaFeld::getXPath(): laufende Nummer und Zeilenangabe m\xFCssen ungleich 0 sein");
    }
    EXPECT_THROW(feld->getXPath(1, 0), std::runtime_error);
}

}  // namespace
}  // namespace palvexrules_21_0
