// Runs through the older field-key interface.

#include <gtest/gtest.h>

#include "rules/engine/iface/feld_schluessel_daten.h"
#include "rules/engine/kontext/regel_kontext.h"
#include "rules/engine/run/applikations_bed_alt.h"
#include "rules/engine/run/check_command.h"
#include "rules/engine/run/testing/pruef_umgebung.h"
#include "rules/engine/testing/aufzeichnender_logger.h"
#include "rules/engine/testing/meta_data_validierung_fake.h"
#include "util/clock.h"

namespace palvexrules_21_0 {
namespace {

// Payload held in a map that the test fills directly. The iterator walks it in key order.
class SchluesselDaten : public IFeldSchluesselDaten {
public:
    class Iterator : public IFeldSchluesselDatenIterator {
    public:
        // Keeps positions into the caller's map, not a copy, so the map must outlive the iterator.
        // An empty map gives an iterator that is invalid from the start.
        explicit Iterator(const std::map<FeldSchluessel, std::string>& werte) : pos(werte.begin()), ende(werte.end()) {}
        bool isGueltig() const override { return pos != ende; }
        void weiter() override { ++pos; }
        const FeldSchluessel& getFeldSchluessel() const override { return pos->first; }

    private:
        std::map<FeldSchluessel, std::string>::const_iterator pos, ende;
    };
    // An absent key and a key with an empty value look the same to the caller.
    std::string getWert(const FeldSchluessel& schluessel) override {
        const auto wert = werte.find(schluessel);
        return wert == werte.end() ? std::string() : wert->second;
    }
    // Nothing here keeps the new iterator, so deleting it falls to whoever receives it.
    IFeldSchluesselDatenIterator* createIterator() override { return new Iterator(werte); }
    std::map<FeldSchluessel, std::string> werte;
};

// Puts hints and errors into one list in the order of arrival, told apart by art. The second field
// key and the flag are dropped.
class SchluesselErgebnis : public IFeldSchluesselErgebnis {
public:
    struct Bericht {
        std::string art, regel, id, feld, text;
    };
    void addHinweis(const std::string& regel, const std::string& id, const FeldSchluessel& feld, const FeldSchluessel&,
                    const std::string& text, bool) override {
        berichte.push_back({"Hinweis", regel, id, feld.toString(), text});
    }
    void addFehler(const std::string& regel, const std::string& id, const FeldSchluessel& feld, const FeldSchluessel&,
                   const std::string& text, bool) override {
        berichte.push_back({"Fehler", regel, id, feld.toString(), text});
    }
    std::vector<Bericht> berichte;
};

// Holds for every field and remembers the key text of its latest call, which shows in what form
// the occurrence was handed over.
struct BedingungAlt : IApplikationsBedAlt {
    bool pruefe(IFeldSchluesselDaten*, const FeldSchluessel& feld, const std::set<FeldSchluessel>&,
                const std::set<FeldSchluessel>&, ILogger*) override {
        gesehen = feld.toString();
        return true;
    }
    std::string gesehen;
};

TEST(CheckCommandAlt, ReportsWithTheLastRuleSegmentAndFieldKeyTexts) {
    kivo::util::ScopedClock uhr{kivo::util::FixedClock(2014, 3, 5)};
    MetaDataValidierungFake meta;
    AkzeptierendesFormat format;
    meta.fuegeFeldHinzu("Jahr_1", "/Anmeldungssteuern/Jahr_1", 2);
    meta.formatDefinitionen["Jahr_1"] = &format;
    BedingungAlt bedingung;
    TestDispatcher dispatcher;
    RegelStatus status = -1;
    // Captures status by reference, so the variable must outlive the run. The test reads it
    // afterwards to see the result of the condition.
    dispatcher.regeln = {[&](RegelKontext& k, const ValidierungsModus&) {
        k.setAktuelleRegel("/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Df_Jahr_Pflichtfeld", 0, false);
        k.pruefeApplikationsbedingung(status, "B", IdentifierImpl("Jahr_1", {1, 1}, -2));
        if (k.feldGefuellt({-2, 1, 1}, "Jahr_1@-2@1@1") != GILT_NICHT) {
            // The placeholder carries four indices although the occurrence has two. The expected
            // text is $Jahr_1/1.1$, so the USB and the surplus indices must be gone after the
            // handover.
            k.fuegeFehlerEin("Jahr_1", {-2, 1, 1}, "110085080",
                             "Bitte machen Sie Angaben im Feld '$Jahr_1@-2@1@1@1@1$'.");
        }
    }};
    SchluesselDaten daten;
    daten.werte[FeldSchluessel("Jahr_1", 1, 1)] = "2014";
    SchluesselErgebnis ergebnis;
    AufzeichnenderLogger logger;
    ValidierungsModus modus;
    // The name "B" must match the one the rule asks for. The temporary command lives until the end
    // of this statement, which covers the whole run.
    CheckCommand(&dispatcher, modus, &meta, &logger).checkAllAlt(daten, {{"B", &bedingung}}, ergebnis);

    // Stops the test on a wrong count, since the lines below index the first report.
    ASSERT_EQ(ergebnis.berichte.size(), 1u);
    EXPECT_EQ(ergebnis.berichte[0].art, "Fehler");
    EXPECT_EQ(ergebnis.berichte[0].regel, "Df_Jahr_Pflichtfeld");
    EXPECT_EQ(ergebnis.berichte[0].feld, "Jahr_1/1.1");
    EXPECT_EQ(ergebnis.berichte[0].text, "Bitte machen Sie Angaben im Feld '$Jahr_1/1.1$'.");
    EXPECT_EQ(status, GILT);
    EXPECT_EQ(bedingung.gesehen, "Jahr_1/1.1");
}

}  // namespace
}  // namespace palvexrules_21_0
