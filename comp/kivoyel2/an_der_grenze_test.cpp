#include "kivoyel2/an_der_grenze.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

#include "kivoyel2/testing/aufzeichnender_host_logger.h"

namespace kivo::yel2 {
namespace {

TEST(AnDerGrenzeTest, EachExceptionBecomesTheFailureAnswerAndOneErrorLine) {
    struct Fall {
        std::function<int()> aufruf;
        int antwort;
        std::vector<std::string> zeilen;
    };
    const Fall faelle[] = {
        {[] { return 7; }, 7, {}},
        {[]() -> int { throw std::runtime_error("kaputt"); }, -1, {"FEHLER: kaputt"}},
        {[]() -> int { throw 42; }, -1, {"FEHLER: Unbekannte Ausnahme"}},
        // The library's text of memory exhaustion says nothing to an operator.
        {[]() -> int { throw std::bad_alloc(); }, -1, {"FEHLER: Nicht genug Speicher"}},
    };
    for (const Fall& fall : faelle) {
        testing::AufzeichnenderHostLogger logger;
        EXPECT_EQ(anDerGrenze(&logger, -1, fall.aufruf), fall.antwort);
        EXPECT_EQ(logger.texte("error"), fall.zeilen);
    }
    EXPECT_EQ(anDerGrenze(nullptr, -1, []() -> int { throw std::bad_alloc(); }), -1);
}

}  // namespace
}  // namespace kivo::yel2
