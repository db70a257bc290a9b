/*
 * Pins the return codes and log texts of CheckNutzdatenTickets. Contexts are built from doubles,
 * one filled block by block and others with no list, one of another class or an empty one. The
 * codes stand as plain numbers, so a changed constant in the result codes makes these tests fail.
 */
#include "kivoyel2/check_nutzdaten_tickets.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kivoyel2/testing/aufzeichnender_host_logger.h"
#include "kivoyel2/testing/host_doubles.h"
#include "kivoyel2/yel_ergebnis.h"

namespace kivo::yel2 {
namespace {

using testing::AufzeichnenderHostLogger;
using testing::ProcessingContextDouble;

// Equality is exact: two empty tickets collide, while "a" and "A" differ. In A, B, A, B the step
// stops at the third block, so the repeat of B is never logged.
TEST(CheckNutzdatenTickets, EveryTicketMustBeUnique) {
    struct Fall {
        std::vector<std::string> tickets;
        int code;
        std::vector<std::string> fehler;
    } faelle[] = {
        {{"A", "B", "C"}, 0, {}},
        {{"A"}, 0, {}},
        {{"A", "B", "A", "B"}, 610001865, {"FEHLER: Nutzdatenticket A kommt mehrfach vor"}},
        {{"", ""}, 610001865, {"FEHLER: Nutzdatenticket  kommt mehrfach vor"}},
        {{"a", "A"}, 0, {}},
    };
    for (const Fall& fall : faelle) {
        AufzeichnenderHostLogger logger;
        logger.debugAn = true;
        ProcessingContextDouble context;
        for (const std::string& ticket : fall.tickets) {
            context.neuerBlock(ticket);
        }
        YelErgebnis ergebnis(nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(CheckNutzdatenTickets(&logger).process(&context, nullptr, nullptr, ergebnis), fall.code);
        EXPECT_EQ(logger.texte("error"), fall.fehler);
        // The debug line comes before the loop over the blocks, so it is expected for failing
        // cases as well.
        EXPECT_EQ(logger.texte("debug"), std::vector<std::string>{"NutzdatenTickets-Checks"});
        EXPECT_TRUE(ergebnis.getFehler().empty());
    }
}

// No list and one of another class must give the same code, an empty list a different one. One
// logger gathers the lines of all three runs in order.
TEST(CheckNutzdatenTickets, NeedsABlockListOfItsClassWithABlock) {
    YelErgebnis ergebnis(nullptr, nullptr, nullptr, nullptr);
    AufzeichnenderHostLogger logger;
    ProcessingContextDouble ohneListe;
    EXPECT_EQ(CheckNutzdatenTickets(&logger).process(&ohneListe, nullptr, nullptr, ergebnis), 610001017);
    ProcessingContextDouble fremd;
    fremd.fremdeNutzdaten();
    EXPECT_EQ(CheckNutzdatenTickets(&logger).process(&fremd, nullptr, nullptr, ergebnis), 610001017);
    ProcessingContextDouble leer;
    leer.leereListe();
    EXPECT_EQ(CheckNutzdatenTickets(&logger).process(&leer, nullptr, nullptr, ergebnis), 610001032);
    EXPECT_EQ(logger.texte("error"), (std::vector<std::string>{
                                         "FEHLER: Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor",
                                         "FEHLER: Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor",
                                         "FEHLER: Interner Fehler: Es liegen keine Nutzdaten vor",
                                     }));
    // The same code must come back without a logger.
    EXPECT_EQ(CheckNutzdatenTickets(nullptr).process(&leer, nullptr, nullptr, ergebnis), 610001032);
}

}  // namespace
}  // namespace kivo::yel2
