/*
 * Tests the logger adapter, the entry and exit lines of FunktionsTrace, and the small store for
 * data kind and version. A recording host logger stands in for the real one, and tables pair an
 * action with the exact calls expected on it. FunktionsTrace writes its exit line in the
 * destructor, so the tests let the trace go out of scope before they look at the records.
 */
#include "kivoyel2/yel_logger_adapter.h"

#include <gtest/gtest.h>

#include <functional>

#include "kivoyel2/funktions_trace.h"
#include "kivoyel2/testing/aufzeichnender_host_logger.h"
#include "kivoyel2/yel_steuerungs_information.h"

namespace kivo::yel2 {
namespace {

using testing::AufzeichnenderHostLogger;
using Aufruf = AufzeichnenderHostLogger::Aufruf;

// One message kind: the call on the adapter and the records it must leave behind.
struct Zeile {
    const char* name;
    std::function<void(palvexrules_21_0::ILogger&)> aufruf;
    // What reaches the host with its levels on, and with them off.
    std::vector<Aufruf> an;
    std::vector<Aufruf> aus;
};

TEST(YelLoggerAdapterTest, MapsEveryMessageOntoTheHost) {
    // Used for both states of info, which ignores the levels; warn likewise expects the same line
    // twice, while the other four expect nothing once the levels are off.
    const Aufruf report{"report", "m", "", 99, 99};
    const Zeile zeilen[] = {
        {"debug", [](auto& l) { l.debug("m"); }, {{"debug", "m", "", 0, 0}}, {}},
        {"info", [](auto& l) { l.info("m"); }, {report}, {report}},
        {"trace", [](auto& l) { l.trace("m"); }, {{"debug", "m", "", 0, 0}}, {}},
        {"warn", [](auto& l) { l.warn("m"); }, {{"report", "WARNUNG: m", "", 99, 99}},
         {{"report", "WARNUNG: m", "", 99, 99}}},
        {"error", [](auto& l) { l.error("m"); }, {{"error", "m", "", 0, 0}}, {}},
        {"fatal", [](auto& l) { l.fatal("m"); }, {{"fatal", "m", "", 0, 0}}, {}},
    };
    for (const Zeile& zeile : zeilen) {
        for (const bool an : {true, false}) {
            SCOPED_TRACE(std::string(zeile.name) + (an ? " an" : " aus"));
            // A fresh host per pass keeps records of the previous pass out of the comparison.
            AufzeichnenderHostLogger host;
            host.debugAn = host.infoAn = host.errorAn = host.fatalAn = an;
            YelLoggerAdapter adapter(&host);
            zeile.aufruf(adapter);
            EXPECT_EQ(host.ohneFragen(), an ? zeile.an : zeile.aus);
        }
        // Nothing can be recorded without a host; the check is that the call returns without a
        // crash or exception.
        YelLoggerAdapter ohneHost(nullptr);
        zeile.aufruf(ohneHost);
    }
}

TEST(YelLoggerAdapterTest, LevelQuestions) {
    AufzeichnenderHostLogger host;
    YelLoggerAdapter adapter(&host);
    YelLoggerAdapter ohneHost(nullptr);
    struct Frage {
        // Points to the interface's method, yet the call is virtual and so reaches the adapter's
        // override.
        bool (palvexrules_21_0::ILogger::*frage)();
        bool* schalter;  // the host level it follows; null: always true with a host
    };
    const Frage fragen[] = {
        {&palvexrules_21_0::ILogger::isDebugEnabled, &host.debugAn},
        {&palvexrules_21_0::ILogger::isInfoEnabled, nullptr},
        {&palvexrules_21_0::ILogger::isTraceEnabled, &host.debugAn},
        {&palvexrules_21_0::ILogger::isWarnEnabled, nullptr},
        {&palvexrules_21_0::ILogger::isErrorEnabled, &host.errorAn},
        {&palvexrules_21_0::ILogger::isFatalEnabled, &host.fatalAn},
    };
    for (const Frage& f : fragen) {
        for (const bool an : {true, false}) {
            host.debugAn = host.infoAn = host.errorAn = host.fatalAn = an;
            // The pointer is just tested for null, as all switches were set to the same value
            // above.
            EXPECT_EQ((adapter.*f.frage)(), f.schalter == nullptr ? true : an);
            EXPECT_FALSE((ohneHost.*f.frage)());
        }
    }
}

TEST(FunktionsTraceTest, EntryAndExitLines) {
    struct Fall {
        const char* name;
        // The trace is local to this function, so both lines are written by the time it returns.
        std::function<void(AufzeichnenderHostLogger&)> ablauf;
        std::vector<Aufruf> erwartet;
    };
    const Fall faelle[] = {
        {"Name und Detail",
         [](auto& l) {
             FunktionsTrace trace(&l);
             trace.beginne("kivo::yel2::readNutzdaten", "nutzdatenIdx=1");
         },
         {{"report", "{{ Einstieg >>kivo::yel2::readNutzdaten<< nutzdatenIdx=1", "", 99, 99},
          {"report", "}} Ausstieg >>kivo::yel2::readNutzdaten<<", "", 99, 99}}},
        {"Null-Name",
         [](auto& l) {
             FunktionsTrace trace(&l);
             // The cast selects the overload for C strings, where a null name is replaced by a
             // placeholder text.
             trace.beginne(static_cast<const char*>(nullptr));
         },
         {{"report", "{{ Einstieg >><Funktionsname nicht definiert><< ", "", 99, 99},
          {"report", "}} Ausstieg >><Funktionsname nicht definiert><<", "", 99, 99}}},
        {"Ergebnis im Ausstieg",
         [](auto& l) {
             // Declared before the trace, so it is destroyed after it and is still alive when the
             // destructor reads it.
             int ergebnis = 0;
             FunktionsTrace trace(&l, "f", &ergebnis);
             // Set after the entry line was written: that line still carries 99, and the exit line
             // carries 610301006, so the result is read through the pointer at exit.
             ergebnis = 610301006;
         },
         {{"report", "{{ Einstieg >>f<< ", "", 99, 99}, {"report", "}} Ausstieg >>f<<", "", 99, 610301006}}},
        {"nur der Name",
         [](auto& l) {
             FunktionsTrace trace(&l);
             // Names the function without an entry line, so the exit line stands alone.
             trace.setFunktionsname("g");
         },
         {{"report", "}} Ausstieg >>g<<", "", 99, 99}}},
        {"Text als std::string",
         [](auto& l) {
             FunktionsTrace trace(&l);
             trace.beginne(std::string("h"));
         },
         {{"report", "{{ Einstieg >>h<< ", "", 99, 99}, {"report", "}} Ausstieg >>h<<", "", 99, 99}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        AufzeichnenderHostLogger logger;
        // With the levels off the lines are still expected: the trace does not depend on them.
        logger.debugAn = logger.infoAn = logger.errorAn = logger.fatalAn = false;
        fall.ablauf(logger);
        EXPECT_EQ(logger.aufrufe, fall.erwartet);
    }
    // Covers a null logger together with a null result pointer, at entry and in the destructor at
    // the end of the test.
    FunktionsTrace ohneLogger(nullptr, "f", nullptr);
    ohneLogger.beginne("g");
}

TEST(FunktionsTraceTest, ExitLineIsWrittenWhileAnExceptionUnwinds) {
    AufzeichnenderHostLogger logger;
    try {
        FunktionsTrace trace(&logger);
        trace.beginne("f");
        throw std::runtime_error("x");
    } catch (const std::runtime_error&) {
    }
    // Unwinding destroys the trace before the handler runs, so both lines are present here.
    EXPECT_EQ(logger.texte("report"), std::vector<std::string>({"{{ Einstieg >>f<< ", "}} Ausstieg >>f<<"}));
}

TEST(FunktionsTraceTest, AThrowingLoggerDoesNotEscapeTheDestructor) {
    struct Werfer : AufzeichnenderHostLogger {
        void report(const std::string& text, int, const std::string&, int) override {
            // Throws for exit lines alone, as rfind from position 0 tests for a prefix. The entry
            // line passes, and the exception arises inside the destructor.
            if (text.rfind("}}", 0) == 0) throw std::runtime_error("Logger kaputt");
        }
    } logger;
    // Destructors are noexcept by default, so an exception leaving this one would end the program
    // rather than fail the check.
    EXPECT_NO_THROW({
        FunktionsTrace trace(&logger);
        trace.beginne("f");
    });
}

TEST(YelSteuerungsInformationTest, KeepsWhatTheReaderSets) {
    YelSteuerungsInformation info;
    EXPECT_EQ(info.getDatenart(), "");
    EXPECT_EQ(info.getVersion(), "");
    info.setDatenart("UStVA");
    info.setVersion("201401");
    info.setVersion(info.getVersion());
    EXPECT_EQ(info.getDatenart(), "UStVA");
    EXPECT_EQ(info.getVersion(), "201401");
}

}  // namespace
}  // namespace kivo::yel2
