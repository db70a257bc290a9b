/*
 * Checks that fehlerImAusschlussmuster returns an empty text for a pattern it takes and a German
 * reason for one it refuses. Two tests feed it tables of patterns directly. The third goes the way
 * a settings file goes, from leseEinstellungstext through HostKonfiguration::anwenden, and expects
 * the reason to arrive in an Einstellungsfehler that names the line.
 */
#include "plugin2/standin/ausschlussmuster.h"

#include <gtest/gtest.h>

#include "plugin2/standin/einstellungsdatei.h"
#include "plugin2/standin/host_konfiguration.h"

namespace kivo::plugin2::standin {
namespace {

TEST(AusschlussmusterTest, TakesPatternsWhoseMatchIsBounded) {
    // Among the edge cases, a group of fixed length may be repeated, as in (?:[0-9]{3}){2}, a ]
    // right after [^ belongs to the class, and a leading {5} passes although a leading * is
    // refused below.
    const char* const gute[] = {
        "",
        "[0-9]{5}99[89][0-9]{5}",
        "[0-9]{9}000[0-9]",
        "(?:[0-9]{3}){2}0[0-9]{7}",
        "((\\d){3}){4}\\d",
        ".*",
        "\\d*x",
        "^[[:digit:]]{13}$",
        "[^]a]\\d{12}",
        "11\\.?\\d+|22\\d+",
        "\\x31\\d{12}",
        "{5}\\d{10}",
        // Five free repetitions in a row: 8,568 ways, under the limit.
        ".*.*.*.*.*",
    };
    for (const char* muster : gute) {
        EXPECT_EQ(fehlerImAusschlussmuster(muster), "") << muster;
    }
}

TEST(AusschlussmusterTest, RefusesWhatDoesNotCompileOrCannotBeMatchedInBoundedTime) {
    struct Fall {
        const char* muster;
        const char* grund;
    };
    // One more .* than in the longest accepted row lifts the count from C(18,5) = 8,568 to C(19,6)
    // = 27,132, past the limit of 10000. The literal "R\xFC" "ckverweise" is split because the c
    // would otherwise count as a further hexadecimal digit.
    const Fall faelle[] = {
        {"[0-9", "kein g\xFCltiger regul\xE4rer Ausdruck: \"[\" und \"]\" passen nicht zusammen"},
        {"(\\d{13}", "kein g\xFCltiger regul\xE4rer Ausdruck: \"(\" und \")\" passen nicht zusammen"},
        {"*\\d", "kein g\xFCltiger regul\xE4rer Ausdruck: Wiederholungszeichen ohne etwas davor"},
        {"a{2,1}", "kein g\xFCltiger regul\xE4rer Ausdruck: ung\xFCltige Anzahl in { }"},
        {"((\\d*)*)*x", "eine Wiederholung darf nur"},
        {"(\\d+)+x", "eine Wiederholung darf nur"},
        {"(\\d|)*x", "eine Wiederholung darf nur"},
        {"(0|1){13}", "eine Wiederholung darf nur"},
        {"(\\d?){13}", "eine Wiederholung darf nur"},
        {"\\d{3}{2}", "zwei Wiederholungen hintereinander"},
        // No nested repetition, but 2^20 or C(19,6) ways to try.
        {"(|)(|)(|)(|)(|)(|)(|)(|)(|)(|)(|)(|)(|)(|)(|)(|)(|)(|)(|)(|)x", "mehr als 10000 Wege"},
        {".*.*.*.*.*.*", "mehr als 10000 Wege"},
        {"(\\d)\\1{12}", "R\xFC" "ckverweise wie \\1 sind nicht erlaubt"},
        {"(?=1)\\d{13}", "Gruppen nur als ( ) oder (?: ), nicht als (?="},
        {"\\Q1\\E\\d{12}", "\\Q ist nicht erlaubt"},
    };
    for (const Fall& fall : faelle) {
        const std::string grund = fehlerImAusschlussmuster(fall.muster);
        // Compares just the beginning, so grund in the table may be a shortened text. An empty
        // result, meaning the pattern was taken, fails here too.
        EXPECT_EQ(grund.compare(0, std::string(fall.grund).size(), fall.grund), 0) << fall.muster << ": " << grund;
    }
}

TEST(AusschlussmusterTest, TheSettingsRefuseAPatternWithItsLine) {
    HostKonfiguration konfiguration;
    // Two levels of escaping apply: \\\\d in this literal is \\d in the settings text and \d once
    // the quoted value is read.
    const auto eintraege = leseEinstellungstext(
        "steuernummer.28.ausschluss.1 = \"[0-9]{5}99[89][0-9]{5} | Bezirk 998 oder 999\"\n"
        "steuernummer.28.ausschluss.2 = \"((\\\\d*)*)*x | h\\xE4ngt\"\n",
        "test.conf");
    try {
        konfiguration.anwenden(eintraege);
        FAIL() << "the second pattern was taken";
    } catch (const Einstellungsfehler& e) {
        EXPECT_EQ(std::string(e.what()).rfind("test.conf:2: steuernummer.28.ausschluss.2: Muster \"((\\d*)*)*x\" "
                                              "abgelehnt: eine Wiederholung darf nur",
                                              0),
                  0u)
            << e.what();
    }
    // Entries are applied in order and the first stays in place when the second throws. The
    // refused pattern must not have enlarged the list, because the check comes before the resize.
    ASSERT_EQ(konfiguration.steuernummern[28].ausschluesse.size(), 1u);
    EXPECT_EQ(konfiguration.steuernummern[28].ausschluesse[0].second, "Bezirk 998 oder 999");
}

}  // namespace
}  // namespace kivo::plugin2::standin
