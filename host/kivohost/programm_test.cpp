// kivohost as a script sees it: the real program, its exit status and the
// last lines of its error output.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kivohost/testing/programmlauf.h"

namespace kivo::kivohost {
namespace {

using testing::Laufart;
using testing::lies;
using testing::Programmlauf;
using testing::TempOrdner;

std::string probeMit(const std::string& alt, const std::string& neu) {
    std::string text = lies(KIVOHOST_PROBE);
    const std::size_t stelle = text.find(alt);
    EXPECT_NE(stelle, std::string::npos) << alt;
    if (stelle != std::string::npos) text.replace(stelle, alt.size(), neu);
    return text;
}

Programmlauf kivohost(const TempOrdner& ordner, const std::vector<std::string>& woerter,
                      const Laufart& art = Laufart()) {
    return Programmlauf(ordner, KIVOHOST_BINAERDATEI, woerter, art);
}

TEST(KivohostProgramm, EachCommandEndsWithSummaryCodeAndItsStatus) {
    const TempOrdner ordner;
    const std::string fund = ordner.datei("fund.xml", probeMit("<Kz36>160.00</Kz36>", ""));
    const std::string jahr = ordner.datei("jahr.xml", probeMit("<Jahr>2014</Jahr>", "<Jahr>2015</Jahr>"));
    struct Fall {
        std::vector<std::string> woerter;
        int status;
        std::string ende;
    };
    const Fall faelle[] = {
        {{"check", KIVOHOST_PROBE}, 0, std::string(KIVOHOST_PROBE) + ": geprueft, keine Fehler\nCode: 0\n"},
        {{"check", fund}, 1, fund + ": 1 Fehler\nCode: 610001002\n"},
        {{"check", jahr}, 5, jahr + ": abgewiesen (610001044: Jahr passt nicht zur Anmeldung)\nCode: 610001044\n"},
        {{"read", jahr}, 0, jahr + ": gelesen\nCode: 0\n"},
        {{"select-list"}, 5, "select-list: abgewiesen (610001008: keine Auswahllisten-Daten)\nCode: 610001008\n"},
        {{"--set", "einstellung.test.druckvorlage=<kaputt", "print", KIVOHOST_PROBE, "--out", ordner.pfad()}, 6,
         std::string(KIVOHOST_PROBE) + ": interner Fehler (720000001: Druckvorlage unlesbar)\nCode: 720000001\n"},
    };
    for (const Fall& fall : faelle) {
        const Programmlauf lauf = kivohost(ordner, fall.woerter);
        SCOPED_TRACE(::testing::PrintToString(fall.woerter));
        EXPECT_EQ(lauf.status, fall.status) << lauf.fehler;
        EXPECT_TRUE(lauf.fehlerEndetMit(fall.ende)) << lauf.fehler;
    }
}

}  // namespace
}  // namespace kivo::kivohost
