/*
 * Pins down the edge cases of the string helpers with literal inputs and expected results. Split
 * and blank cases run from tables that print the failing text, the rest are single expectations.
 * The tests share no state, so each can be read and changed alone.
 */
#include "rules/engine/string_helpers.h"

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace palvexrules_21_0 {
namespace {

using Teile = std::vector<std::string>;

TEST(StringHelpersTest, SplitKeepsEmptyParts) {
    const struct {
        const char* text;
        Teile teile;
    } faelle[] = {
        {"", {""}},
        {"@", {"", ""}},
        {"a@b", {"a", "b"}},
        {"a@@b", {"a", "", "b"}},
        {"@a", {"", "a"}},
        {"a@", {"a", ""}},
        {"Jahr_1@-2@1@1@1@1", {"Jahr_1", "-2", "1", "1", "1", "1"}},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(splitAtChar(fall.text, '@'), fall.teile) << fall.text;
    }
    // The appending overload must keep what the vector already holds, so "x" stays in front of the
    // new parts.
    Teile vorhanden{"x"};
    splitAtChar("a,b", ',', vorhanden);
    EXPECT_EQ(vorhanden, (Teile{"x", "a", "b"}));
}

TEST(StringHelpersTest, ReplaceAllNeverSearchesAReplacementAgain) {
    // Only the second "\r" belongs to a match. Its replacement forms a new "\r\n" with the first
    // one, which must stay because the search goes on behind it.
    EXPECT_EQ(replaceAll("\r\r\n", "\r\n", "\n"), "\r\n");
    EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(replaceAll("%1 und %1", "%1", "Kz81"), "Kz81 und Kz81");
    EXPECT_EQ(replaceChar("a.b.c", '.', ','), "a,b,c");
}

TEST(StringHelpersTest, Join) {
    EXPECT_EQ(joinStrings(Teile{"a", "b", "c"}, ", "), "a, b, c");
    EXPECT_EQ(joinStrings(Teile{"a"}, ", "), "a");
    EXPECT_EQ(joinStrings(Teile{}, ", "), "");
    EXPECT_EQ(joinStrings(Teile{"a", "b"}, ';'), "a;b");
}

TEST(StringHelpersTest, TrimTreatsTextsOfSetCharactersDifferentlyAtEachEnd) {
    // trim gives an empty text here although trimRight alone changes nothing: the left trim does
    // the emptying.
    EXPECT_EQ(trim("   ", " "), "");
    EXPECT_EQ(trimRight("   ", " "), "   ");
    EXPECT_EQ(trimLeft("   ", " "), "");
    EXPECT_EQ(trimRight("", " "), "");
    EXPECT_EQ(trim("  a b  ", " "), "a b");
    // Both characters of the set go in one pass, in whatever order they stand, unlike the pass per
    // character in isBlank.
    EXPECT_EQ(trimLeft("\t a", " \t"), "a");
}

TEST(StringHelpersTest, BlankAndNullTexts) {
    const struct {
        const char* text;
        bool blank;
    } faelle[] = {
        {"", true},    {"   ", true},  {"  \t\t", true}, {"\r\n", true},
        {"a", false},  {"\t \t", false}, {" 1 ", false},
    };
    // "\r\n" is blank because the line feed pass exposes the carriage return for the last pass;
    // "\t \t" is not, as its blank appears only after the blank pass is over.
    for (const auto& fall : faelle) {
        EXPECT_EQ(isBlank(fall.text), fall.blank) << "'" << fall.text << "'";
    }
    EXPECT_TRUE(isNullText(""));
    EXPECT_TRUE(isNullText("null"));
    EXPECT_FALSE(isNullText("NULL"));
    EXPECT_FALSE(isNullText(" null"));
}

TEST(StringHelpersTest, PrefixSuffixAndCounting) {
    EXPECT_TRUE(startsWith("#+1", "#"));
    // The prefix is longer than the text here, which must give false.
    EXPECT_FALSE(startsWith("#", "#+"));
    EXPECT_TRUE(endsWith("Kz81.Wert", ".Wert"));
    EXPECT_FALSE(endsWith("Wert", ".Wert"));
    EXPECT_TRUE(startsWithBlankOrTab("\tx"));
    EXPECT_FALSE(startsWithBlankOrTab("x "));
    EXPECT_TRUE(endsWithBlankOrTab("x "));
    EXPECT_FALSE(endsWithBlankOrTab(""));
    EXPECT_EQ(countChar("/A/B/C", '/'), 3);
    EXPECT_TRUE(containsText("abc", "bc"));
    EXPECT_FALSE(containsText("abc", "x"));
}

TEST(StringHelpersTest, ToLongReadsTheLeadingNumber) {
    EXPECT_EQ(toLong("12abc"), 12);
    EXPECT_EQ(toLong(""), 0);
    EXPECT_EQ(toLong("-7"), -7);
    EXPECT_EQ(toLong("  +3"), 3);
    // The number has 23 digits, too many for a 32-bit or a 64-bit long, so strtol returns the
    // upper limit.
    EXPECT_EQ(toLong("99999999999999999999999"), LONG_MAX);
}

TEST(StringHelpersTest, TransliterateUmlauts) {
    // The literal is split before the "e" because a hex escape takes in all hex digits that
    // follow, and "e" is one.
    EXPECT_EQ(transliterateUmlauts("Gr\xF6\xDF" "e-Ma\xDF"), "Groesse_Mass");
    EXPECT_EQ(transliterateUmlauts("\xC4\xD6\xDC\xE4\xFC"), "AeOeUeaeue");
    EXPECT_EQ(transliterateUmlauts("\xE9"), "_");
}

}  // namespace
}  // namespace palvexrules_21_0
