/*
 * Checks how raw spans become text and what a result answers when a path has no match. Small
 * in-memory documents go through queryXml or the one-call readers, while broken fragments go
 * straight to decodeFragment, because the outer parse would refuse them before a span existed.
 * Expected strings are bytes in ISO-8859-15, in which E4 is a-umlaut and A4 the euro sign. The
 * shortcut for plain text is held against parseFragment, so both must agree in text and in error
 * message.
 */
#include "util/xml/xml_query_result.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "util/string_utils.h"
#include "util/xml/query_xml.h"
#include "util/xml/str_x.h"

namespace kivo::util::xml {
namespace {

// The decoded text of <a>content</a>.
std::string decodedContent(const std::string& content) {
    // The declaration names the same encoding as the argument to queryXml, so a content byte such
    // as E4 is read as one character.
    const std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><a>" + content + "</a>";
    const XmlQueryResult result = queryXml(xml.data(), static_cast<std::uint32_t>(xml.size()),
                                           XPathQuery::rootWith("a"), "", nullptr, "ISO-8859-15");
    return result.getText("a");
}

TEST(XmlQueryResultTest, DecodesEntitiesAndReferences) {
    struct Case {
        std::string content;
        std::string text;
    };
    // Only the first node inside the wrapper is read: text before a child element is returned, a
    // leading child element gives an empty string, and a leading comment yields its own text.
    const Case cases[] = {
        {"1 &lt; 2 &amp; 3", "1 < 2 & 3"},
        {"A&#228;", "A\xE4"},
        {"&#x20AC; 5", "\xA4 5"},
        {"M&amp;M", "M&M"},
        {"<![CDATA[a<b]]>", "a<b"},
        {"x<y>z</y>", "x"},  // only the first node counts
        {"<y>z</y>", ""},
        {"", ""},
        {"<!--c-->", "c"},
        // Longer than one piece of the conversion, and beyond ASCII.
        {"&amp;" + std::string(40000, '\xE4') + "&#x20AC;", "&" + std::string(40000, '\xE4') + "\xA4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, decodedContent(c.content)) << c.content.substr(0, 60);
    }
}

TEST(XmlQueryResultTest, BrokenContentThrowsWithItsPosition) {
    const std::string xml = "<r><a>a&amp;&lt;b</a></r>";
    EXPECT_EQ("a&<b", readXmlText(xml, "r/a"));

    const std::string raw = "a<b";
    try {
        decodeFragment("a/b", raw.data(), static_cast<std::uint32_t>(raw.size()),
                       *StrX::getTranscoder());
        FAIL() << "a<b is not well-formed content";
    } catch (const std::runtime_error& error) {
        // The column and whatever follows it are left out of the comparison, so only the fixed
        // text, the label and the line are pinned.
        EXPECT_TRUE(hasPrefix(error.what(),
                              "Fehler beim Aufl\xF6" "sen der XML-Daten von \"a/b\" bei Zeile 1 Spalte "))
            << error.what();
    }
}

// What a decoding answers: the text, or the message it throws.
std::string answerOf(std::string (*decoding)(const std::string&, const char*, std::uint32_t, xercesc::XMLTranscoder&),
                     const std::string& content) {
    try {
        return "text: " + decoding("k", content.data(), static_cast<std::uint32_t>(content.size()),
                                   *StrX::getTranscoder());
    } catch (const std::runtime_error& error) {
        return std::string("error: ") + error.what();
    }
}

// Plain values skip the parse; every value answers as the parse does, the
// refusals included.
TEST(XmlQueryResultTest, DecodingWithoutTheParseAnswersAsTheParse) {
    struct Case {
        std::string content;
        std::string text;  // empty: refused
    };
    // The first five contents are plain and take the shortcut; each of the others holds a
    // character that needs the parse. A lone > is legal but ]]> is not, which a check of single
    // characters cannot tell apart. The literals break after \xDF and \x01 because the e or b
    // behind them would be read as a further hex digit.
    const Case cases[] = {
        {"T1", "T1"},
        {"Softwarehaus Beispiel GmbH", "Softwarehaus Beispiel GmbH"},
        {"a\tb\nc", "a\tb\nc"},
        {"   ", "   "},
        {"\"q\" 'p' x]]y /=?", "\"q\" 'p' x]]y /=?"},
        {"M&amp;M", "M&M"},
        {"1 &lt; 2 &gt; 0", "1 < 2 > 0"},
        {"&#228;&#x20AC;", "\xE4\xA4"},
        {"<![CDATA[a<b]]>", "a<b"},
        {"a\r\nb\rc", "a\nb\nc"},
        {"M\xFCller \xA4 Stra\xDF" "e", "M\xFCller \xA4 Stra\xDF" "e"},
        {"a>b", "a>b"},
        {"a]]>b", ""},
        {"a<b", ""},
        {"a&b", ""},
        {"a\x01" "b", ""},
    };
    for (const Case& c : cases) {
        const std::string fast = answerOf(&decodeFragment, c.content);
        EXPECT_EQ(fast, answerOf(&parseFragment, c.content)) << c.content;
        // An empty expectation means refusal here, so content that decodes to an empty string
        // cannot be listed; the first test covers that.
        if (c.text.empty()) {
            EXPECT_TRUE(hasPrefix(fast, "error: Fehler beim Aufl\xF6" "sen der XML-Daten von \"k\"")) << fast;
        } else {
            EXPECT_EQ("text: " + c.text, fast) << c.content;
        }
    }
}

TEST(XmlQueryResultTest, MissingPathsAnswerNothing) {
    const std::string xml = "<r><a>1</a></r>";
    const XmlQueryResult result = queryXml(xml.data(), static_cast<std::uint32_t>(xml.size()),
                                           XPathQuery::rootWith("r/a"), "", nullptr, "");
    // Sentinel values show that a failed lookup leaves both outputs alone, by path as well as by
    // an index past the end.
    const char* data = "untouched";
    std::uint32_t length = 99;
    EXPECT_FALSE(result.getRawMatch("r/zzz", data, length));
    EXPECT_FALSE(result.getRawMatch(7, data, length));
    EXPECT_STREQ("untouched", data);
    EXPECT_EQ(99u, length);
    EXPECT_EQ("", result.getText("r/zzz"));
    EXPECT_TRUE(result.getTexts(3).empty());
    // The path matches, but its query has no child queries, so there are no groups to return.
    EXPECT_TRUE(result.getSubResults("r/a").empty());
    const XmlQueryResult none = result.getSubResult("r/zzz");
    EXPECT_EQ(XmlQueryResult::NO_RESULTS, none.getErrorKind());
    EXPECT_EQ("No results", none.getFehlertext());
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ("", result.getPath(5));
    EXPECT_EQ((std::vector<std::string>{"1"}), result.getTexts("r/a"));

    // Copies share everything and stay readable.
    const XmlQueryResult copy = result;
    EXPECT_EQ("1", copy.getText(std::size_t{0}));
}

TEST(XmlQueryResultTest, OneCallReaders) {
    const std::string xml = "<a><b>x<c/></b><b>y</b></a>";
    EXPECT_EQ("x<c/>", readXmlFragment(xml, "a/b"));
    EXPECT_EQ("x", readXmlText(xml, "a/b"));
    EXPECT_EQ("", readXmlFragment(xml, "a/q"));

    const std::string broken = "<a><<b>x</b></a>";
    try {
        readXmlText(broken, "a/b");
        FAIL() << "the syntax error comes before the match";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(hasPrefix(error.what(), "Fehler beim Lesen der XML-Daten (XPath: a/b): "
                                            "Fehler bim Einlesen der XML-Daten in Zeile "))
            << error.what();
    }
    // An error after the first match does not matter: reading stops there.
    const std::string brokenLater = "<a><b>x</b><<</a>";
    EXPECT_EQ("x", readXmlText(brokenLater, "a/b"));
}

}  // namespace
}  // namespace kivo::util::xml
