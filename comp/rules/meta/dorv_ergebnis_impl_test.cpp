/*
 * Tests the two wrappers of a transfer check: the result collector that drops one error id, and
 * the logger that forwards or falls back to standard error. Deleted identifiers are counted to
 * show that dropped reports release them.
 */
#include "rules/meta/dorv_ergebnis_impl.h"

#include <gtest/gtest.h>

#include "rules/engine/ergebnis_facade.h"
#include "rules/engine/iface/logger.h"
#include "rules/meta/dorv_logger_impl.h"
#include "rules/meta/testing/zaehlender_identifier.h"

namespace palvexrules_21_0 {
namespace {

TEST(DorvErgebnisImpl, DropsTestIdentificationNumbersAndPassesEverythingElse) {
    ErgebnisFacade ergebnis;
    // Entered before the wrapper exists, to show that its count includes earlier entries.
    ergebnis.addFehler("vorher", "x", nullptr, nullptr, "schon da", 1);
    DorvErgebnisImpl huelle(&ergebnis);
    // The counter is static and therefore has to be reset before use.
    ZaehlenderIdentifier::geloescht() = 0;
    huelle.addFehler("r", "testIDNummer", new ZaehlenderIdentifier("a", {1}, 1),
                     new ZaehlenderIdentifier("b", {1}, 1), "t", 1);
    huelle.addHinweis("r", "testIDNummer", new ZaehlenderIdentifier("a", {1}, 1), nullptr, "t", 1);
    // Two identifiers from the error and one from the hint; the null second field adds nothing.
    EXPECT_EQ(ZaehlenderIdentifier::geloescht(), 3);
    EXPECT_EQ(huelle.getAnzahl(1), 1);

    // Differing case or a trailing blank is enough to make another id, so all three are passed on.
    for (const char* fehlerId : {"TestIDNummer", "testIDNummer ", "zahlMitPlus"}) {
        huelle.addFehler("r", fehlerId, new IdentifierImpl("a", {1}, 1), nullptr, "t", 1);
    }
    huelle.addHinweis("r", "h", nullptr, nullptr, "t", 0);
    // One earlier error plus the three from the loop.
    EXPECT_EQ(huelle.getAnzahl(1), 4);
    EXPECT_EQ(huelle.getAnzahl(0), 1);
    EXPECT_EQ(ergebnis.getErgebnisse().size(), 5u);
    // Index 0 holds the earlier entry.
    EXPECT_EQ(ergebnis.getErgebnisse()[1].getFehlerId(), "TestIDNummer");
}

// Records each message with a letter for its level. Its debug, trace, warn, error and fatal
// answers are the opposite of the wrapper's defaults, so copied flags can be told from defaults.
class MerkenderLogger : public ILogger {
public:
    void debug(const std::string& t) override { zeilen.push_back("d " + t); }
    void info(const std::string& t) override { zeilen.push_back("i " + t); }
    void trace(const std::string& t) override { zeilen.push_back("t " + t); }
    void warn(const std::string& t) override { zeilen.push_back("w " + t); }
    void error(const std::string& t) override { zeilen.push_back("e " + t); }
    void fatal(const std::string& t) override { zeilen.push_back("f " + t); }
    bool isDebugEnabled() override { return true; }
    bool isInfoEnabled() override { return false; }
    bool isTraceEnabled() override { return true; }
    bool isWarnEnabled() override { return false; }
    bool isErrorEnabled() override { return false; }
    bool isFatalEnabled() override { return false; }
    std::vector<std::string> zeilen;
};

TEST(DorvLoggerImpl, WithoutALoggerOnlySevereLevelsReachStandardError) {
    DorvLoggerImpl logger(nullptr);
    testing::internal::CaptureStderr();
    logger.debug("a");
    logger.info("b");
    logger.trace("c");
    logger.warn("d");
    logger.error("e");
    logger.fatal("f");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "WARN::d\nERROR::e\nFATAL::f\n");
    EXPECT_FALSE(logger.isDebugEnabled());
    EXPECT_TRUE(logger.isFatalEnabled());
}

TEST(DorvLoggerImpl, WithALoggerEveryMessageGoesThereWhateverItsFlags) {
    MerkenderLogger inner;
    DorvLoggerImpl logger(&inner);
    testing::internal::CaptureStderr();
    logger.debug("a");
    logger.info("b");
    logger.warn("c");
    logger.fatal("d");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The info and warn lines arrive although this logger reports both levels as disabled.
    EXPECT_EQ(inner.zeilen, (std::vector<std::string>{"d a", "i b", "w c", "f d"}));
    EXPECT_TRUE(logger.isDebugEnabled());
    EXPECT_FALSE(logger.isInfoEnabled());
    EXPECT_TRUE(logger.isTraceEnabled());
    EXPECT_FALSE(logger.isWarnEnabled());
}

}  // namespace
}  // namespace palvexrules_21_0
