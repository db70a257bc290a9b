/*
 * Checks the declaration block through its public methods: the one-entry rule for private
 * Kennnummern, the accumulation of further texts, the short key, and the Vorsatz texts with the
 * log output. Each test builds its own block, so none depends on another.
 */
#include "kivoyel2/yel_erkl_daten.h"

#include <gtest/gtest.h>

#include "kivoyel2/testing/aufzeichnender_host_logger.h"

namespace kivo::yel2 {
namespace {

using testing::AufzeichnenderHostLogger;

TEST(YELErklDatenTest, OnePrivateKennnummerPerOccurrence) {
    YELErklDaten daten;
    // The two ids differ in the last index only, which is enough to make them separate keys.
    const YELIdentifier erste("/A/Kz81", {1, 1});
    const YELIdentifier zweite("/A/Kz81", {1, 2});
    daten.setPrivateKennnummer(erste, "K1");
    daten.setPrivateKennnummer(zweite, "K2");
    try {
        daten.setPrivateKennnummer(erste, "K3");
        // Reached only if the second call did not throw. FAIL() returns from the test, so the
        // checks below are then skipped.
        FAIL() << "keine Ausnahme";
    } catch (const PrivateKennnummerFehler& e) {
        EXPECT_STREQ(e.what(), "Unter /A/Kz81 ist bereits eine private Kennnummer hinterlegt worden");
    }
    // The refused "K3" must not have replaced the first value.
    EXPECT_EQ(daten.getPrivateKennnummer(erste), "K1");
    EXPECT_EQ(daten.getPrivateKennnummer(zweite), "K2");
    EXPECT_EQ(daten.getPrivateKennnummer(YELIdentifier("/A/Kz81", {1, 3})), "");
}

TEST(YELErklDatenTest, FurtherTextsAccumulate) {
    YELErklDaten daten;
    const YELIdentifier id("/A/Kz81", {1, 1});
    daten.addZusatzwert(id, "a");
    daten.addZusatzwert(id, "b");
    // equal_range yields the entries of this key in insertion order, which is why the comparison
    // below can expect "a" before "b".
    const auto bereich = daten.getZusatzwerte().equal_range(id);
    std::vector<std::string> texte;
    for (auto it = bereich.first; it != bereich.second; ++it) {
        texte.push_back(it->second);
    }
    EXPECT_EQ(texte, std::vector<std::string>({"a", "b"}));
}

TEST(YELErklDatenTest, AdditionalDataTextIsTheShortKey) {
    YELErklDaten daten;
    // Three indices show that only the outer ones, 2 and 4, reach the short key; the middle 1 is
    // dropped. The 5 becomes the "@5" suffix.
    const YELIdentifier id("/A/Kz81", {2, 1, 4}, 5);
    // Calling through the interface proves that the override is reached by virtual dispatch.
    palvexrules_21_0::IDaten& alsDaten = daten;
    EXPECT_EQ(alsDaten.getZusatzdatenWert(&id), "Kz81/2.4@5");
    EXPECT_EQ(alsDaten.getZusatzdatenWert(nullptr), "");
    EXPECT_EQ(daten.getNutzdatenPfad(), "");
}

TEST(YELErklDatenTest, VorsatzTextsAndTextForm) {
    YELErklDaten daten;
    daten.setOrdnungsbegriffArt("O");
    daten.setOrdnungsbegriff("12345");
    daten.setTelenummer("T");
    daten.setVorsatz1("V1");
    daten.setVorsatz20("V20");
    EXPECT_EQ(daten.getOrdnungsbegriffArt(), "O");
    EXPECT_EQ(daten.getOrdnungsbegriff(), "12345");
    EXPECT_EQ(daten.getTelenummer(), "T");
    EXPECT_EQ(daten.getVorsatz1(), "V1");
    // A Vorsatz text that was never set reads as empty.
    EXPECT_EQ(daten.getVorsatz3(), "");
    EXPECT_EQ(daten.getVorsatz20(), "V20");

    AufzeichnenderHostLogger logger;
    YELDaten& block = daten;
    block.toString(&logger);
    // The order matters here: the block's own line comes first, followed by the base class's line
    // with its field count.
    const std::vector<AufzeichnenderHostLogger::Aufruf> erwartet{
        {"reportText", "YELErklDaten", "Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten", 99, 99},
        {"report", "YELDaten", "Nutzdaten mit 0 Feldern:", 99, 99},
    };
    EXPECT_EQ(logger.aufrufe, erwartet);
}

}  // namespace
}  // namespace kivo::yel2
