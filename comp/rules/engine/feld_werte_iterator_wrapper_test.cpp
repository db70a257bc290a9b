#include "rules/engine/feld_werte_iterator_wrapper.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "rules/engine/daten_impl.h"
#include "rules/engine/string_helpers.h"
#include "rules/engine/testing/aufzeichnender_logger.h"

namespace palvexrules_21_0 {
namespace {

TEST(FeldWerteIteratorWrapperTest, WalksAndTracesEachStep) {
    DatenImpl daten;
    const IdentifierImpl kz81("Kz81", 1, 1, -2);
    daten.setWert(&kz81, "100");
    AufzeichnenderLogger logger;
    logger.traceAn = true;

    FeldWerteIteratorWrapper iterator(&logger, daten.createIterator());
    ASSERT_TRUE(iterator.isGueltig());
    EXPECT_EQ(iterator.getIdentifier(), kz81);
    iterator.weiter();
    EXPECT_FALSE(iterator.isGueltig());

    const std::vector<std::string> zeilen = logger.texte("trace");
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_TRUE(startsWith(zeilen[0], "Neuer FeldWerteIteratorWrapper fuer iterator @"));
    EXPECT_TRUE(startsWith(zeilen[1], "Aktuelles Element des FeldWerteIterators @"));
    EXPECT_TRUE(endsWith(zeilen[1], ">."));
    EXPECT_TRUE(startsWith(zeilen[2], "FeldWerteIterator @"));
    EXPECT_TRUE(endsWith(zeilen[2], " wird weitergeschaltet."));
}

TEST(FeldWerteIteratorWrapperTest, CurrentElementPastTheEndIsLoggedAndThrown) {
    DatenImpl daten;
    AufzeichnenderLogger logger;
    FeldWerteIteratorWrapper iterator(&logger, daten.createIterator());
    try {
        iterator.getIdentifier();
        FAIL();
    } catch (const std::runtime_error& e) {
        const std::string text = e.what();
        EXPECT_TRUE(startsWith(text, "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @"));
        EXPECT_TRUE(endsWith(text, " abzufragen, aber dieser iterator ist nicht gueltig."));
        EXPECT_EQ(logger.texte("error"), std::vector<std::string>{text});
    }
    EXPECT_TRUE(logger.texte("trace").empty());
}

TEST(FeldWerteIteratorWrapperTest, WorksWithoutLogger) {
    DatenImpl daten;
    FeldWerteIteratorWrapper iterator(nullptr, daten.createIterator());
    EXPECT_FALSE(iterator.isGueltig());
    EXPECT_THROW(iterator.getIdentifier(), std::runtime_error);
}

}  // namespace
}  // namespace palvexrules_21_0
