#include "rules/engine/daten_pruefung.h"

#include <functional>
#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "rules/meta/iface/meta_datenart_vz_app.h"
#include "rules/meta/iface/meta_feld.h"

namespace palvexrules_21_0 {
namespace {

// A field whose "Validierung" refuses the values in `abgelehnt` and notes every value it saw.
class FeldFake : public IMetaFeld {
public:
    const std::set<std::string>& getErlaubteSchluessel() const override { return schluessel; }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string&) const override { return leer; }
    const std::string& getKZ(unsigned long, unsigned long) const override { return name; }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& parameter) const override {
        const std::string wert = boost::any_cast<std::string>(parameter.at(0));
        gepruefteWerte.push_back(key + ":" + wert);
        if (abgelehnt.count(wert) != 0) {
            throw std::runtime_error("abgelehnt: " + wert);
        }
        return boost::any(true);
    }
    const std::string& getSB(unsigned long, unsigned long) const override { return name; }
    std::string getXPath(unsigned long, unsigned long) const override { return name; }
    std::string konvertiereSteuernummer(const std::string& wert, const DarstellungsInformation*, bool,
                                        const IDefdatenSteuernummer*) const override {
        return wert;
    }

    std::string name = "Kz81";
    std::set<std::string> schluessel;
    std::set<std::string> abgelehnt;
    boost::any leer;
    mutable std::vector<std::string> gepruefteWerte;
};

// A data kind that knows the one field of `feld` under its name.
class DatenartFake : public IMetaDatenartVZApp {
public:
    const std::set<std::string>& getErlaubteSchluessel() const override { return schluessel; }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string& key) const override {
        return key == "Feldnamen_Eindeutig" ? feldnamenEindeutig : (key == "ZielDatenart" ? ziel : leer);
    }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& parameter) const override {
        if (key == "MetaFeld" && parameter.size() == 1 && boost::any_cast<std::string>(parameter[0]) == feld.name) {
            return boost::any(static_cast<const IMetaFeld*>(&feld));
        }
        return boost::any(static_cast<const IMetaFeld*>(nullptr));
    }
    const std::vector<MetaVordruck*>& getVordrucke() const override { return vordrucke; }
    const IMetaFeld* getMetaFeld(const std::string&) const override { return &feld; }
    const IMetaRegel* getMetaRegel(const std::string&) const override { return nullptr; }

    FeldFake feld;
    std::string name = "UStVA";
    std::set<std::string> schluessel;
    boost::any feldnamenEindeutig = true;
    boost::any ziel;
    boost::any leer;
    std::vector<MetaVordruck*> vordrucke;
};

std::string fehlertext(const std::function<void()>& aktion) {
    try {
        aktion();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(DatenPruefungTest, IndexCount) {
    const IdentifierImpl zweiIndizes("/A/B/C", 1, 1, -2);
    EXPECT_EQ(fehlertext([&] { pruefeIndexAnzahl(&zweiIndizes, false); }),
              "Anzahl der Indizes f\xFCr Feld /A/B/C muss 3 sein.");
    EXPECT_EQ(fehlertext([&] { pruefeIndexAnzahl(&zweiIndizes, true); }), "");
    const IdentifierImpl dreiIndizes("Kz81", {1, 1, 1}, -2);
    EXPECT_EQ(fehlertext([&] { pruefeIndexAnzahl(&dreiIndizes, true); }),
              "Anzahl der Indizes f\xFCr Feld Kz81 muss 2 sein.");
}

TEST(DatenPruefungTest, BlankValuesAreRefusedBeforeTheFieldIsAsked) {
    DatenartFake datenart;
    const char* const leereWerte[] = {"", " ", "   \t\r\n"};
    for (const char* wert : leereWerte) {
        const std::map<IdentifierImpl, std::string> werte{{IdentifierImpl("Kz81", 1, 1, -2), wert}};
        EXPECT_EQ(fehlertext([&] { pruefeWertBeimSetzen(&werte, &datenart); }),
                  "F\xFCr das Feld Kz81 wurde ein ung\xFCltiger Wert \xFC" "bergeben. Der Leerstring und nur aus "
                  "Leerzeichen bestehende Werte sind nicht erlaubt.");
    }
    EXPECT_TRUE(datenart.feld.gepruefteWerte.empty());

    const std::map<IdentifierImpl, std::string> ziffer{{IdentifierImpl("Kz81", 1, 1, -2), "7"}};
    pruefeWertBeimSetzen(&ziffer, &datenart);
    EXPECT_EQ(datenart.feld.gepruefteWerte, std::vector<std::string>{"Validierung:7"});
}

TEST(DatenPruefungTest, FieldChecksInMapOrderStopAtTheFirstFailure) {
    DatenartFake datenart;
    datenart.feld.abgelehnt = {"x"};
    const std::map<IdentifierImpl, std::string> werte{
        {IdentifierImpl("Kz81", 1, 1, -2), "1"},
        {IdentifierImpl("Kz81", 1, 2, -2), "x"},
        {IdentifierImpl("Kz81", 1, 3, -2), "3"},
    };
    EXPECT_EQ(fehlertext([&] { pruefeWertBeimSetzen(&werte, &datenart); }), "abgelehnt: x");
    EXPECT_EQ(datenart.feld.gepruefteWerte, (std::vector<std::string>{"Validierung:1", "Validierung:x"}));

    const std::map<IdentifierImpl, std::string> unbekannt{{IdentifierImpl("Kz99", 1, 1, -2), "1"}};
    EXPECT_EQ(fehlertext([&] { pruefeWertBeimSetzen(&unbekannt, &datenart); }), "Feld Kz99 unbekannt.");

    // Whether names are unique is read from the data kind.
    datenart.feldnamenEindeutig = false;
    const std::map<IdentifierImpl, std::string> ohneSchraegstrich{{IdentifierImpl("Kz81", 1, 1, -2), "1"}};
    EXPECT_EQ(fehlertext([&] { pruefeWertBeimSetzen(&ohneSchraegstrich, &datenart); }),
              "Anzahl der Indizes f\xFCr Feld Kz81 muss 0 sein.");
}

TEST(DatenPruefungTest, TargetDataKindComesFromTheSource) {
    DatenartFake ziel;
    ziel.feld.abgelehnt = {"x"};
    DatenartFake quelle;
    quelle.ziel = static_cast<const IMetaDatenartVZApp*>(&ziel);
    const std::map<IdentifierImpl, std::string> werte{{IdentifierImpl("Kz81", 1, 1, -2), "x"}};
    EXPECT_EQ(fehlertext([&] { pruefeWertBeimSetzenInZieldatenart(&werte, &quelle); }), "abgelehnt: x");
    EXPECT_TRUE(quelle.feld.gepruefteWerte.empty());
}

TEST(DatenPruefungTest, SourceWithoutTargetDataKindIsRefused) {
    const std::map<IdentifierImpl, std::string> werte{{IdentifierImpl("Kz81", 1, 1, -2), "1"}};
    DatenartFake ohneZiel;
    EXPECT_EQ(fehlertext([&] { pruefeWertBeimSetzenInZieldatenart(&werte, &ohneZiel); }),
              "Die Datenart UStVA nennt keine Zieldatenart.");
    DatenartFake nullZiel;
    nullZiel.ziel = static_cast<const IMetaDatenartVZApp*>(nullptr);
    EXPECT_EQ(fehlertext([&] { pruefeWertBeimSetzenInZieldatenart(&werte, &nullZiel); }),
              "Die Datenart UStVA nennt keine Zieldatenart.");
}

}  // namespace
}  // namespace palvexrules_21_0
