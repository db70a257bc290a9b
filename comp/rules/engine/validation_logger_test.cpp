/*
 * Checks the logging wrapper against a recording logger that keeps every message even when its
 * level is off. An empty record therefore proves that the wrapper itself held the message back.
 * Fixed clocks make the durations exact, and a counting data object shows whether a field's text
 * was asked for.
 */
#include "rules/engine/validation_logger.h"

#include <gtest/gtest.h>

#include "rules/engine/daten_impl.h"
#include "rules/engine/testing/aufzeichnender_logger.h"
#include "util/clock.h"

namespace palvexrules_21_0 {
namespace {

using Zeilen = std::vector<AufzeichnenderLogger::Zeile>;

// Field data that count how often they were asked for a field's text.
class ZaehlendeDaten : public DatenImpl {
public:
    // Counts first and then delegates, so the answers stay those of DatenImpl.
    std::string getZusatzdatenWert(const IIdentifier* id) override {
        ++anfragen;
        return DatenImpl::getZusatzdatenWert(id);
    }
    int anfragen = 0;
};

TEST(ValidationLoggerTest, WithTraceOffTheGatedOperationsWriteNothing) {
    AufzeichnenderLogger logger;
    // Info stays on, so that only the trace switch can explain the missing rule messages.
    logger.infoAn = true;
    ValidationLogger log(&logger);
    ZaehlendeDaten daten;
    const IdentifierImpl feld("Kz81", 1, 3, -2);

    EXPECT_TRUE(log.getZeitstempel().is_not_a_date_time());
    log.logRegelNichtAusgewertet("R1", "Grund");
    log.logRegelFeuert("R1", &feld, &daten);
    log.logDauer("Dauer", boost::posix_time::ptime());
    log.logDauerMitName("Regel", 3, boost::posix_time::ptime());

    EXPECT_TRUE(logger.zeilen.empty());
    // Checks more than missing output: the field's text must not even be requested while trace is
    // off.
    EXPECT_EQ(daten.anfragen, 0);
}

TEST(ValidationLoggerTest, WithTraceOnRuleMessagesGoToInfo) {
    AufzeichnenderLogger logger;
    logger.traceAn = true;
    // Reversed switches: trace on and info off still have to produce info lines, as only trace is
    // asked.
    logger.infoAn = false;
    ValidationLogger log(&logger);
    DatenImpl daten;
    const IdentifierImpl feld("Kz81", 1, 3, 2);

    log.logRegelNichtAusgewertet("R1", "Grund.");
    log.logRegelFeuert("/A/R2", &feld, &daten);

    // The field text joins name, indices and usb: "Kz81", 1, 3 and 2 become "Kz81/1.3@2".
    EXPECT_EQ(logger.zeilen, (Zeilen{{"info", "Regel <R1> wird nicht ausgewertet. Grund."},
                                     {"info", "Regel '/A/R2' feuert f\xFCr 'Kz81/1.3@2'"}}));
}

TEST(ValidationLoggerTest, DurationLinesCountMicrosecondsOfTheClock) {
    AufzeichnenderLogger logger;
    logger.traceAn = true;
    ValidationLogger log(&logger);

    // Declared outside the block because the later blocks, each with its own clock, measure from
    // it.
    boost::posix_time::ptime start;
    {
        kivo::util::ScopedClock fest(kivo::util::FixedClock({2014, 3, 5, 10, 0, 0, 250}));
        start = log.getZeitstempel();
    }
    EXPECT_EQ(start, boost::posix_time::ptime(boost::gregorian::date(2014, 3, 5),
                                              boost::posix_time::hours(10) + boost::posix_time::microseconds(250)));
    {
        // One second and 250 microseconds after the start: 1000000 + (500 - 250) = 1000250.
        kivo::util::ScopedClock spaeter(kivo::util::FixedClock({2014, 3, 5, 10, 0, 1, 500}));
        // The literal is split after \xFC because the "f" that follows would be read as a further
        // hex digit.
        log.logDauer("Die formale Pr\xFC" "fung ben\xF6tigt ", start);
        log.logDauerMitName("Regel", 1, start);
        log.logDauerMitName("Regel", 3, start);
        // Zero and negative numbers keep their brackets; only exactly 1 drops them.
        log.logDauerMitName("Regel", 0, start);
        log.logDauerMitName("Regel", -4, start);
    }
    {
        // A clock set back gives a negative duration.
        kivo::util::ScopedClock frueher(kivo::util::FixedClock({2014, 3, 5, 9, 59, 59, 250}));
        log.logDauer("Zurueck", start);
    }
    // The durations are compared as whole lines and in order, so the blank before the colon is
    // fixed as well. The last line is one second before the start, hence -1000000.
    EXPECT_EQ(logger.texte("trace"), (std::vector<std::string>{
                                         "Die formale Pr\xFC" "fung ben\xF6tigt : 1000250 microsec",
                                         "Regel: 1000250 microsec",
                                         "Regel(3) : 1000250 microsec",
                                         "Regel(0) : 1000250 microsec",
                                         "Regel(-4) : 1000250 microsec",
                                         "Zurueck: -1000000 microsec",
                                     }));
}

TEST(ValidationLoggerTest, ForwardsEveryLevelAndQuery) {
    AufzeichnenderLogger logger;
    logger.debugAn = true;
    // Warnings are switched off, yet "w" is expected below: the wrapper forwards without asking,
    // and the recording logger does not filter.
    logger.warnAn = false;
    ValidationLogger log(&logger);
    log.debug("d");
    log.info("i");
    log.trace("t");
    log.warn("w");
    log.error("e");
    log.fatal("f");
    EXPECT_EQ(logger.zeilen, (Zeilen{{"debug", "d"}, {"info", "i"}, {"trace", "t"},
                                     {"warn", "w"}, {"error", "e"}, {"fatal", "f"}}));
    EXPECT_TRUE(log.isDebugEnabled());
    EXPECT_FALSE(log.isTraceEnabled());
    EXPECT_FALSE(log.isWarnEnabled());
    EXPECT_TRUE(log.isInfoEnabled());
    EXPECT_EQ(log.getLogger(), &logger);
}

}  // namespace
}  // namespace palvexrules_21_0
