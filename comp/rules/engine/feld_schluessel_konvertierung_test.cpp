/*
 * Checks the conversions between identifiers and field keys, and the transfer of values and
 * findings built on them. The meta data fake knows a single field, Kz81, by its unique name and
 * its path, so any other name that needs a lookup must fail. Small fakes for the field-key
 * interfaces record what the functions do with them.
 */
#include "rules/engine/feld_schluessel_konvertierung.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "rules/engine/exceptions.h"
#include "rules/engine/testing/meta_data_validierung_fake.h"

namespace palvexrules_21_0 {
namespace {

const char* const PFAD_KZ81 = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81";

class FeldSchluesselKonvertierungTest : public ::testing::Test {
protected:
    FeldSchluesselKonvertierungTest() { meta.fuegeFeldHinzu("Kz81", PFAD_KZ81); }
    MetaDataValidierungFake meta;
};

TEST_F(FeldSchluesselKonvertierungTest, IdentifierAndKeyRoundTrip) {
    // Starts from the path name and ends with the unique name, so the round trip keeps indices and
    // USB but not the spelling of the name.
    const IdentifierImpl pfadId(PFAD_KZ81, {1, 3}, -2);
    const FeldSchluessel schluessel = zuFeldSchluessel(pfadId, &meta);
    EXPECT_EQ(schluessel, FeldSchluessel("Kz81", 1, 3));
    EXPECT_EQ(zuIdentifier(schluessel), IdentifierImpl("Kz81", {1, 3}, -2));

    // The third index, 4, is dropped; the third number of the key comes from the USB, 5.
    EXPECT_EQ(zuFeldSchluessel(IdentifierImpl("Kz81", {2, 3, 4}, 5), &meta), FeldSchluessel("Kz81", 2, 3, 5));
    // "Kz" is not registered with the fake, which is no problem here: this direction does no
    // lookup.
    EXPECT_EQ(zuIdentifier(FeldSchluessel("Kz", 1, 2, 7)), IdentifierImpl("Kz", {1, 2}, 7));
    EXPECT_THROW(zuFeldSchluessel(IdentifierImpl("Kz81", {1}, -2), &meta), std::runtime_error);
    // Two indices pass the count check, so this failure comes from the name lookup and has the
    // more specific type.
    EXPECT_THROW(zuFeldSchluessel(IdentifierImpl("Kz99", {1, 1}, -2), &meta), FeldInRegelMengeNichtDefiniertException);
}

TEST_F(FeldSchluesselKonvertierungTest, SetConversions) {
    const IdentifierImpl a(PFAD_KZ81, {1, 1}, -2);
    const IdentifierImpl b("Kz81", {1, 2}, 3);
    // One identifier uses the path and the other the unique name; both must come out as Kz81.
    const std::set<const IIdentifier*> zeiger{&a, &b};
    const std::set<FeldSchluessel> erwartet{FeldSchluessel("Kz81", 1, 1), FeldSchluessel("Kz81", 1, 2, 3)};
    EXPECT_EQ(sammleFeldSchluessel(zeiger, &meta), erwartet);
    EXPECT_EQ(sammleFeldSchluessel(std::set<IdentifierImpl>{a, b}, &meta), erwartet);
    EXPECT_EQ(zuIdentifierMenge(erwartet),
              (std::set<IdentifierImpl>{IdentifierImpl("Kz81", {1, 1}, -2), IdentifierImpl("Kz81", {1, 2}, 3)}));
    EXPECT_EQ(sammleIdentifier(zeiger, &meta),
              (std::set<IdentifierImpl>{IdentifierImpl("Kz81", {1, 1}, -2), IdentifierImpl("Kz81", {1, 2}, 3)}));

    const std::set<const IIdentifier*> mitPfad = mitPfadNamen(std::set<IdentifierImpl>{b}, &meta);
    ASSERT_EQ(mitPfad.size(), 1u);
    // Takes over the new object, which belongs to the caller, and so frees it even if an
    // expectation fails.
    const std::unique_ptr<const IIdentifier> eins(*mitPfad.begin());
    EXPECT_EQ(eins->getName(), PFAD_KZ81);
    EXPECT_EQ(eins->getUsb(), 3);

    std::set<const IIdentifier*> ausgabe;
    zuIdentifierZeigern(erwartet, ausgabe);
    ASSERT_EQ(ausgabe.size(), 2u);
    for (const IIdentifier* id : ausgabe) {
        EXPECT_EQ(id->getName(), "Kz81");
        delete id;
    }
}

TEST_F(FeldSchluesselKonvertierungTest, PathNamesOfAnUnknownFieldLeaveNothingBehind) {
    // Kz99 has no path in the fake. The lookup failure must reach the caller with its own type,
    // although mitPfadNamen catches it first to clean up.
    EXPECT_THROW(mitPfadNamen(std::set<IdentifierImpl>{IdentifierImpl("Kz81", 1, 1, -2), IdentifierImpl("Kz99", 1, 1, -2)},
                              &meta),
                 FeldInRegelMengeNichtDefiniertException);
}

// Serves field values from a map and counts deleted iterators, so a test can see whether the code
// under test gives back what createIterator allocated.
class FeldSchluesselDatenFake : public IFeldSchluesselDaten {
public:
    class Iterator : public IFeldSchluesselDatenIterator {
    public:
        // The iterator refers to the fake's map and counter, so it must not outlive the fake.
        explicit Iterator(const std::map<FeldSchluessel, std::string>& werte, int& geloescht)
            : position(werte.begin()), ende(werte.end()), geloescht(geloescht) {}
        ~Iterator() override { ++geloescht; }
        bool isGueltig() const override { return position != ende; }
        void weiter() override { ++position; }
        const FeldSchluessel& getFeldSchluessel() const override { return position->first; }

    private:
        std::map<FeldSchluessel, std::string>::const_iterator position;
        std::map<FeldSchluessel, std::string>::const_iterator ende;
        int& geloescht;
    };

    // Throws std::out_of_range for a key that is not in the map, so a wrongly built key does not
    // pass as an empty value.
    std::string getWert(const FeldSchluessel& schluessel) override { return werte.at(schluessel); }
    IFeldSchluesselDatenIterator* createIterator() override { return new Iterator(werte, geloeschteIteratoren); }

    std::map<FeldSchluessel, std::string> werte;
    int geloeschteIteratoren = 0;
};

TEST_F(FeldSchluesselKonvertierungTest, TakesOverFieldKeyData) {
    FeldSchluesselDatenFake quelle;
    quelle.werte = {{FeldSchluessel("Kz81", 1, 1), "100"}, {FeldSchluessel("Kz83", 1, 2, 4), "7"}};
    DatenImpl ziel;
    uebernimmFeldSchluesselDaten(quelle, ziel);
    // One iterator was created and exactly one must be deleted; 0 would mean a leak.
    EXPECT_EQ(quelle.geloeschteIteratoren, 1);
    const IdentifierImpl kz81("Kz81", 1, 1, -2);
    // The third number of the key, 4, must arrive as the USB, while Kz81 without one is found
    // under USB -2.
    const IdentifierImpl kz83("Kz83", 1, 2, 4);
    EXPECT_EQ(ziel.getWert(&kz81), "100");
    EXPECT_EQ(ziel.getWert(&kz83), "7");
    EXPECT_EQ(ziel.getWerte().size(), 2u);
}

class FeldSchluesselErgebnisFake : public IFeldSchluesselErgebnis {
public:
    void addHinweis(const std::string& regel, const std::string& fehlerId, const FeldSchluessel& feld,
                    const FeldSchluessel& zweitesFeld, const std::string& text, bool istWertFehler) override {
        notiere("Hinweis", regel, fehlerId, feld, zweitesFeld, text, istWertFehler);
    }
    void addFehler(const std::string& regel, const std::string& fehlerId, const FeldSchluessel& feld,
                   const FeldSchluessel& zweitesFeld, const std::string& text, bool istWertFehler) override {
        notiere("Fehler", regel, fehlerId, feld, zweitesFeld, text, istWertFehler);
    }
    // Writes each finding as one line led by its kind, so a single vector shows content, order and
    // whether addHinweis or addFehler was called. The last letter is "W" when istWertFehler is
    // true and "A" otherwise.
    void notiere(const std::string& art, const std::string& regel, const std::string& fehlerId,
                 const FeldSchluessel& feld, const FeldSchluessel& zweitesFeld, const std::string& text,
                 bool istWertFehler) {
        meldungen.push_back(art + " " + regel + " " + fehlerId + " " + feld.toString() + " " + zweitesFeld.toString() +
                            " " + text + " " + (istWertFehler ? "W" : "A"));
    }
    std::vector<std::string> meldungen;
};

TEST_F(FeldSchluesselKonvertierungTest, HandsOverResultsByKind) {
    ErgebnisFacade ergebnisse;
    // The first field is given by path and the second by unique name; both must be reported as
    // "Kz81/1.2". The closing 1 comes back as true, the 0 of the next entry as false.
    ergebnisse.addHinweis("R1", "1", new IdentifierImpl(PFAD_KZ81, 1, 2, -2), new IdentifierImpl("Kz81", 1, 2, -2),
                          "h", 1);
    ergebnisse.addFehler("R2", "2", new IdentifierImpl("Kz81", 1, 1, 3), new IdentifierImpl("Kz81", 1, 1, 3), "f", 0);
    FeldSchluesselErgebnisFake ziel;
    uebergibErgebnisse(ergebnisse, ziel, &meta);
    // The findings are expected in the order they were added, not grouped by kind. Only the second
    // shows "@3", because the first has no USB set.
    EXPECT_EQ(ziel.meldungen, (std::vector<std::string>{"Hinweis R1 1 Kz81/1.2 Kz81/1.2 h W",
                                                        "Fehler R2 2 Kz81/1.1@3 Kz81/1.1@3 f A"}));
}

}  // namespace
}  // namespace palvexrules_21_0
