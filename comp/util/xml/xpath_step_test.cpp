/*
 * Checks parsing, matching and printing of slash-separated paths, largely through tables of inputs
 * and expected results. Expected steps and the paths to match are built by hand, so the parser is
 * not measured against itself there. Each matching case is also repeated through matchXPathAfter
 * for the prefix lengths that meet its precondition.
 */
#include "util/xml/xpath_step.h"

#include <algorithm>

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

namespace kivo::util::xml {
namespace {

XPathStep element(const std::string& name, int index = -1) {
    return XPathStep{name, index, XPathStep::ELEMENT};
}

void expectSteps(const XPath& expected, const XPath& actual, const std::string& text) {
    // The assertion leaves this helper when the sizes differ, so the loop cannot index past the
    // shorter list. It does not end the calling test, which goes on to its next case.
    ASSERT_EQ(expected.size(), actual.size()) << text;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].name, actual[i].name) << text << " step " << i;
        EXPECT_EQ(expected[i].index, actual[i].index) << text << " step " << i;
        EXPECT_EQ(expected[i].kind, actual[i].kind) << text << " step " << i;
    }
}

TEST(XPathStepTest, ParsesTheNotation) {
    const XPathStep anyDepth{"", -1, XPathStep::ANY_DEPTH};
    struct Case {
        std::string text;
        XPath steps;
    };
    const Case cases[] = {
        {"/", {}},
        {"", {}},
        {"a/", {element("a")}},
        {"/a/b", {element("a"), element("b")}},
        {"a/b", {element("a"), element("b")}},
        {"/Palvex[1]/DatenTeil[1]/Nutzdatenblock",
         {element("Palvex", 1), element("DatenTeil", 1), element("Nutzdatenblock")}},
        {"Empfaenger[1]/@id", {element("Empfaenger", 1), XPathStep{"id", -1, XPathStep::ATTRIBUTE}}},
        {"//Kz81", {anyDepth, element("Kz81")}},
        {"a//b", {element("a"), anyDepth, element("b")}},
        {"a[-1]", {element("a")}},
        {"a[2]x", {element("a", 2)}},
    };
    for (const Case& c : cases) {
        expectSteps(c.steps, parseXPath(c.text), c.text);
    }
    // The position must convert as a whole, so both a letter and a leading blank are refused.
    EXPECT_THROW(parseXPath("a[x]"), boost::bad_lexical_cast);
    EXPECT_THROW(parseXPath("a[ 1]"), boost::bad_lexical_cast);
}

TEST(XPathStepTest, MatchesPaths) {
    const XPath abc = {element("a", 1), element("b", 1), element("c", 1)};
    struct Case {
        std::string pattern;
        XPath path;
        int expected;
    };
    const Case cases[] = {
        {"a/b", abc, XPATH_INSIDE_MATCH},
        {"a/b", {element("a", 1)}, XPATH_NO_MATCH},
        {"a/b", {element("a", 1), element("b", 1)}, XPATH_EXACT_MATCH},
        {"a[2]", {element("a", 1)}, XPATH_NO_MATCH},
        {"a", {element("a", 1)}, XPATH_EXACT_MATCH},
        {"a[-1]", {element("a", 3)}, XPATH_EXACT_MATCH},
        {"//Kz81", {element("a", 1), element("Kz81", 1)}, XPATH_EXACT_MATCH},
        {"//Kz81", {element("a", 1), element("b", 1), element("Kz81", 1)}, XPATH_EXACT_MATCH},
        {"//Kz81", {element("Kz81", 1)}, XPATH_EXACT_MATCH},
        {"//Kz81", {element("a", 1)}, XPATH_NO_MATCH},
        {"a/@x", {element("a", 1), XPathStep{"x", -1, XPathStep::ATTRIBUTE}}, XPATH_EXACT_MATCH},
        {"a/x", {element("a", 1), XPathStep{"x", -1, XPathStep::ATTRIBUTE}}, XPATH_NO_MATCH},
        {"A", {element("a", 1)}, XPATH_NO_MATCH},
        {"/", {element("a", 1)}, XPATH_INSIDE_MATCH},
    };
    for (const Case& c : cases) {
        const XPath pattern = parseXPath(c.pattern);
        EXPECT_EQ(c.expected, matchXPath(pattern, c.path)) << c.pattern;
        // Once a leading part is known to agree, comparing the rest answers the same.
        bool anyDepth = false;
        // Includes the full length of the shorter list: a/b against the three steps of abc is
        // tried with 0, 1 and 2 agreed steps, and at 2 the pattern is already used up.
        for (std::size_t agreed = 0; agreed <= std::min(pattern.size(), c.path.size()); ++agreed) {
            // The flag stays set, since a longer prefix still contains the any-depth step. For
            // "//Kz81" only the round with 0 agreed steps is compared.
            anyDepth = anyDepth || (agreed > 0 && pattern[agreed - 1].kind == XPathStep::ANY_DEPTH);
            // The two prefixes must match exactly before their length may be passed on. With a[2]
            // against a[1] the loop therefore stops at length 1.
            if (anyDepth || (agreed > 0 && matchXPath(XPath(pattern.begin(), pattern.begin() + agreed),
                                                      XPath(c.path.begin(), c.path.begin() + agreed)) !=
                                               XPATH_EXACT_MATCH)) {
                break;
            }
            EXPECT_EQ(c.expected, matchXPathAfter(pattern, c.path, agreed)) << c.pattern << " after " << agreed;
        }
    }
}

TEST(XPathStepTest, TextFormReadsBackIntoTheSameSteps) {
    // Steps are compared instead of text because printing adds a leading slash: "a//b" comes back
    // as "/a//b". The inputs ending in "//" cover an any-depth step in last place, which is
    // printed with both slashes.
    for (const std::string text : {"/a[2]/b/@c", "//Kz81", "a//b", "a//", "//"}) {
        const XPath steps = parseXPath(text);
        expectSteps(steps, parseXPath(xpathToString(steps)), text);
    }
    EXPECT_EQ("/a[2]/b/@c", xpathToString(parseXPath("a[2]/b/@c")));
}

}  // namespace
}  // namespace kivo::util::xml
