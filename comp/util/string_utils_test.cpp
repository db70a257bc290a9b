/*
 * Pins the edge behaviour of the string helpers with fixed inputs: empty texts and separators,
 * separators at the ends, cuts longer than the text, and bytes above 0x7F. The cases share no
 * fixture and can run in any order. Helpers that return a new text are checked by value alone,
 * while trimming in place and cutting are checked twice, for what they return and for what they
 * leave in the variable.
 */
#include "util/string_utils.h"

#include <gtest/gtest.h>

namespace kivo::util {
namespace {

TEST(StringUtilsTest, TrimRemovesWhitespaceSetAtBothEnds) {
    // A hex escape runs on while hex digits follow; here the r ends it, so \xF6 stays a single
    // byte.
    EXPECT_EQ("zwei W\xF6rter", trim(" \t\r\nzwei W\xF6rter\n\r\t ", WHITESPACE));
    EXPECT_EQ("", trim("   ", WHITESPACE));
    EXPECT_EQ("a ", trimLeft("  a ", WHITESPACE));
    EXPECT_EQ("  a", trimRight("  a \n", WHITESPACE));
    std::string text = " x ";
    EXPECT_EQ("x", trimInPlace(text, WHITESPACE));
    EXPECT_EQ("x", text);
}

TEST(StringUtilsTest, SplitKeepsEmptyFields) {
    // A text with n separators gives n + 1 fields, so the empty text gives one empty field and not
    // an empty list.
    EXPECT_EQ(std::vector<std::string>{""}, split("", ","));
    EXPECT_EQ((std::vector<std::string>{"", "a", ""}), split(",a,", ","));
    // The second argument is a set of single separator characters: ",:;" as a whole does not occur
    // in this text.
    EXPECT_EQ((std::vector<std::string>{"a", "b", "", "c"}), split("a:b;;c", ",:;"));
    EXPECT_EQ(std::vector<std::string>{"a,b"}, split("a,b", ""));
}

TEST(StringUtilsTest, CuttingLeavesTheRemainder) {
    struct Case {
        std::string text;
        std::string piece;
        std::string rest;
    };
    // The separator goes to neither side. Without one, as in "2014", the whole text is the piece
    // and nothing remains.
    const Case firstFields[] = {
        {"31.12.2014", "31", "12.2014"},
        {"2014", "2014", ""},
        {".x", "", "x"},
    };
    for (const Case& c : firstFields) {
        std::string text = c.text;
        EXPECT_EQ(c.piece, cutFirstField(text, '.')) << c.text;
        EXPECT_EQ(c.rest, text) << c.text;
    }
    std::string text = "12:34:56";
    EXPECT_EQ("56", cutLastField(text, ':'));
    EXPECT_EQ("12:34", text);

    const Case rightCuts[] = {
        {"1212", "12", ""},  // the remainder equals the piece and is emptied too
        {"123", "23", "1"},
        {"7", "7", ""},
    };
    for (const Case& c : rightCuts) {
        std::string rest = c.text;
        EXPECT_EQ(c.piece, cutRight(rest, 2)) << c.text;
        EXPECT_EQ(c.rest, rest) << c.text;
    }
    // Cutting two bytes leaves "ab", which equals the piece, so the variable ends up empty just as
    // for "1212" above.
    std::string leftText = "abab";
    EXPECT_EQ("ab", cutLeft(leftText, 2));
    EXPECT_EQ("", leftText);
}

TEST(StringUtilsTest, SubstringHelpers) {
    EXPECT_EQ("c", afterLast("a.b.c", "."));
    EXPECT_EQ("", afterLast("a.b.", "."));
    EXPECT_EQ("abc", afterLast("abc", "."));
    EXPECT_EQ("a.b", beforeLast("a.b.c", "."));
    EXPECT_EQ("a", before("a.b.c", "."));
    EXPECT_EQ(".b.c", fromFirst("a.b.c", "."));
    EXPECT_EQ("abc", left("abc", 10));
    EXPECT_EQ("bc", right("abc", 2));
    EXPECT_EQ("", withoutLeft("abc", 3));
    EXPECT_EQ("a", withoutRight("abc", 2));
    EXPECT_EQ(3u, lastIndexOf("abab", "b"));
    // An empty search text is found behind the last character, so the result is the size of the
    // text.
    EXPECT_EQ(4u, lastIndexOf("abab", ""));
    EXPECT_EQ(std::string::npos, lastIndexOf("abab", "c"));
    EXPECT_TRUE(hasPrefix("abc", ""));
    EXPECT_FALSE(hasPrefix("ab", "abc"));
    EXPECT_TRUE(hasSuffix("abc", "bc"));
    EXPECT_EQ("/a", ensurePrefix("a", "/"));
    EXPECT_EQ("/a", ensurePrefix("/a", "/"));
    EXPECT_EQ("a/", ensureSuffix("a", "/"));

    std::string beforePart;
    std::string afterPart;
    splitAtFirst("=", "k=v=w", beforePart, afterPart);
    EXPECT_EQ("k", beforePart);
    EXPECT_EQ("v=w", afterPart);
    // Both variables still hold the results of the call before, so this also checks that "v=w" is
    // overwritten with an empty text.
    splitAtFirst("=", "kv", beforePart, afterPart);
    EXPECT_EQ("kv", beforePart);
    EXPECT_EQ("", afterPart);
    // An empty separator matches at position 0 and sends everything to the second part, whereas a
    // separator that is missing sends everything to the first.
    splitAtFirst("", "kv", beforePart, afterPart);
    EXPECT_EQ("", beforePart);
    EXPECT_EQ("kv", afterPart);
}

TEST(StringUtilsTest, RemovingAndReplacing) {
    // Removal repeats until nothing is found: taking "ab" out of "aabb" joins a new "ab", which
    // has to go as well.
    EXPECT_EQ("", removeAll("aabb", "ab"));
    EXPECT_EQ("aabb", removeAll("aabb", ""));
    // Matches are taken from the left without overlap: the first two letters become b and the
    // third stays.
    EXPECT_EQ("ba", replaceAll("aaa", "aa", "b"));
    EXPECT_EQ("aaa", replaceAll("aaa", "", "b"));
    EXPECT_EQ("bc", removeChars("a.b-c", ".-a"));
    EXPECT_EQ("ac", removeChar("abcb", 'b'));
    EXPECT_EQ("cba", reverse("abc"));
}

TEST(StringUtilsTest, PaddingNeverCuts) {
    EXPECT_EQ("07", padLeft("7", 2, '0'));
    EXPECT_EQ("123", padLeft("123", 2, '0'));
    EXPECT_EQ("7  ", padRight("7", 3, ' '));
}

TEST(StringUtilsTest, CharacterFilters) {
    EXPECT_EQ("ab1", lettersAndDigits("a-b 1\xE4"));
    EXPECT_EQ("ab1\xE4\xDF", lettersDigitsAndUmlauts("a-b 1\xE4\xDF\xA4"));
    EXPECT_EQ(10, digitSum("1a2b3c4"));
    EXPECT_EQ(0, digitSum("abc"));
    // Where char is signed this byte is negative, and it must still not count as a letter.
    EXPECT_FALSE(isAsciiLetter('\xE4'));
    EXPECT_TRUE(isAsciiLetterOrDigit('9'));
}

TEST(StringUtilsTest, PermittedCharacters) {
    EXPECT_EQ(0u, findFirstNotPermitted("\tab", false));
    // The literal is split because the e is a hex digit and would otherwise be drawn into the
    // escape before it.
    EXPECT_EQ(std::string::npos,
              findFirstNotPermitted("Gr\xFC\xDF" "e 12 \xA4\t\r\n", true));
    EXPECT_EQ(2u, findFirstNotPermitted("ab\xA0", true));
    EXPECT_EQ(1u, findFirstNotPermitted("a\x7F", true));
}

TEST(StringUtilsTest, FindWithinRespectsLimitAndZeroByte) {
    // "cd" takes up indexes 2 and 3, so 4 is the smallest limit that finds it.
    EXPECT_EQ(2, findWithin("abcd", "cd", 4));
    EXPECT_EQ(-1, findWithin("abcd", "cd", 3));  // must lie wholly within the limit
    EXPECT_EQ(0, findWithin("abcd", "", 4));
    EXPECT_EQ(-1, findWithin("abcd", "a", 0));
    EXPECT_EQ(-1, findWithin(nullptr, "a", 4));
    // The length is passed because a text built from the literal alone would end at the zero byte.
    // The search stops at that byte although the limit reaches past it.
    EXPECT_EQ(-1, findWithin(std::string("ab\0cd", 5), std::string("cd"), 5));
}

TEST(StringUtilsTest, ByteOrderMarks) {
    EXPECT_TRUE(hasByteOrderMark("\xFF\xFE"));
    EXPECT_TRUE(hasByteOrderMark("\xEF\xBB\xBF<?xml"));
    EXPECT_TRUE(hasByteOrderMark("+/v8"));
    EXPECT_FALSE(hasByteOrderMark(""));
    EXPECT_FALSE(hasByteOrderMark("+/v"));
    EXPECT_FALSE(hasByteOrderMark(nullptr));
    EXPECT_FALSE(hasByteOrderMark("<?xml"));
}

TEST(StringUtilsTest, FormatStringDropsTooLongMessages) {
    // The result may be one character longer than the limit: with 3, the four digits of 1234 pass,
    // while five give an empty text and not a cut one.
    EXPECT_EQ("", formatString(3, "%d", 12345));
    EXPECT_EQ("1234", formatString(3, "%d", 1234));
    EXPECT_EQ("x=5", formatString(256, "x=%d", 5));
    EXPECT_EQ("", formatString(256, nullptr, 5));
    EXPECT_EQ("100% %d", formatString(256, "100%% %d"));  // no arguments: nothing is read
    EXPECT_EQ("", formatString(3, "12345"));
}

TEST(StringUtilsTest, JoinAlternatives) {
    EXPECT_EQ("{ leer! }", joinAlternatives({}));
    EXPECT_EQ("a", joinAlternatives({"a"}));
    EXPECT_EQ("a oder b", joinAlternatives({"a", "b"}));
    EXPECT_EQ("a, b oder c", joinAlternatives({"a", "b", "c"}));
}

TEST(StringUtilsTest, CaseConversionChangesAsciiOnlyInCLocale) {
    EXPECT_EQ("abc\xC4", toLower("AbC\xC4"));
    EXPECT_EQ("ABC", toUpper("abc"));
    EXPECT_EQ(0, compareIgnoreCase("ISO-8859-15", "iso-8859-15"));
    // Compared by byte value, "a" would come after "B"; ignoring case it comes before.
    EXPECT_LT(compareIgnoreCase("a", "B"), 0);
}

}  // namespace
}  // namespace kivo::util
