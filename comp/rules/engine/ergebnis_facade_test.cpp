#include "rules/engine/ergebnis_facade.h"

#include <gtest/gtest.h>

#include "rules/engine/testing/identifier_mit_kontext.h"

namespace palvexrules_21_0 {
namespace {

// Notes its own destruction, so a test sees that the collector deleted it.
class BeobachteterIdentifier : public IdentifierImpl {
public:
    BeobachteterIdentifier(const IdentifierImpl& id, bool& geloescht) : IdentifierImpl(id), geloescht(geloescht) {}
    ~BeobachteterIdentifier() override { geloescht = true; }

private:
    bool& geloescht;
};

TEST(ErgebnisFacadeTest, CountsHintsWithErrorsPerCategory) {
    ErgebnisFacade ergebnis;
    ergebnis.addFehler("R1", "100", new IdentifierImpl("A", 1, 1, -2), new IdentifierImpl("A", 1, 1, -2), "f", 1);
    ergebnis.addHinweis("R2", "200", new IdentifierImpl("B", 1, 1, -2), new IdentifierImpl("B", 1, 1, -2), "h", 1);
    EXPECT_EQ(ergebnis.getAnzahl(1), 2);
    EXPECT_EQ(ergebnis.getAnzahl(0), 0);
    ergebnis.addFehler("R3", "300", new IdentifierImpl("C", 1, 1, -2), new IdentifierImpl("C", 1, 1, -2), "o", 0);
    EXPECT_EQ(ergebnis.getAnzahl(0), 1);
    EXPECT_EQ(ergebnis.getAnzahl("irgendein Text", 1), 2);
}

TEST(ErgebnisFacadeTest, KeepsRecordsInArrivalOrderWithOwnCopies) {
    ErgebnisFacade ergebnis;
    bool feldGeloescht = false;
    bool zweitesGeloescht = false;
    ergebnis.addHinweis("R2", "200", new BeobachteterIdentifier(IdentifierImpl("B", {1, 4}, 3), feldGeloescht),
                        new BeobachteterIdentifier(IdentifierImpl("C", {2, 5}, -2), zweitesGeloescht), "h", 0);
    EXPECT_TRUE(feldGeloescht);
    EXPECT_TRUE(zweitesGeloescht);
    ergebnis.addFehler("R1", "100", new IdentifierImpl("A", 1, 1, -2), new IdentifierImpl("A", 1, 1, -2), "f", 1);

    const std::vector<ErgebnisEintrag> eintraege = ergebnis.getErgebnisse();
    ASSERT_EQ(eintraege.size(), 2u);
    EXPECT_EQ(eintraege[0].getMeldungsart(), 1);
    EXPECT_EQ(eintraege[0].getRegel(), "R2");
    EXPECT_EQ(eintraege[0].getFehlerId(), "200");
    EXPECT_EQ(eintraege[0].getText(), "h");
    EXPECT_EQ(eintraege[0].getFeld(), IdentifierImpl("B", {1, 4}, 3));
    EXPECT_EQ(eintraege[0].getZweitesFeld(), IdentifierImpl("C", {2, 5}, -2));
    EXPECT_EQ(eintraege[0].getFeld().getKontext(), "DEFAULT");
    EXPECT_FALSE(eintraege[0].istWertFehler());
    EXPECT_EQ(eintraege[1].getMeldungsart(), 0);
    EXPECT_TRUE(eintraege[1].istWertFehler());
}

TEST(ErgebnisFacadeTest, RecordsDropTheContextText) {
    ErgebnisFacade ergebnis;
    ergebnis.addFehler("R1", "100", new IdentifierMitKontext(), new IdentifierMitKontext(), "f", 1);
    const ErgebnisEintrag eintrag = ergebnis.getErgebnisse().at(0);
    EXPECT_EQ(eintrag.getFeld(), IdentifierImpl("Kz81", 1, 1, -2));
    EXPECT_EQ(eintrag.getFeld().getKontext(), "DEFAULT");
    EXPECT_EQ(eintrag.getZweitesFeld().getKontext(), "DEFAULT");
}

}  // namespace
}  // namespace palvexrules_21_0
