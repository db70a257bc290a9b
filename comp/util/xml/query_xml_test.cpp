/*
 * Runs the streaming path reader over small XML texts and compares the byte spans, groups, decoded
 * texts and errors it returns. The tests read mostly through query(), which starts a fresh parse,
 * and compare through spansOf(), which turns the recorded spans into strings. Because spans are
 * pointers into the text that was read, a test keeps its XML in a variable that lives until the
 * last check on the result. Problems of a document are expected as an error kind and text inside
 * the result, next to the matches found before them; the one expected exception is the one for a
 * path index that is no number.
 */
#include "util/xml/query_xml.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "util/string_utils.h"
#include "util/xml/transformation_set.h"

namespace kivo::util::xml {
namespace {

const std::uint32_t UNLIMITED = XPathQuery::UNLIMITED;

// The empty defaults mean no stop path and no forced encoding, and the null context makes the call
// a parse from the first byte. The reader takes a 32-bit length, so a test text has to stay below
// 4 GiB for the cast to keep its size.
XmlQueryResult query(const std::string& xml, const XPathQuery& root,
                     const std::string& stopPath = "", const std::string& encoding = "") {
    return queryXml(xml.data(), static_cast<std::uint32_t>(xml.size()), root, stopPath, nullptr,
                    encoding);
}
// Spans point into the text, so it must outlive the result.
XmlQueryResult query(std::string&& xml, const XPathQuery& root, const std::string& stopPath = "",
                     const std::string& encoding = "") = delete;

// The index i counts the paths in the order they were added to the query, starting at 0. A span
// has no terminating zero, since it ends in the middle of the XML text, so each string is built
// from pointer and length. A path without matches gives an empty vector, which lets the tests
// compare with {}.
std::vector<std::string> spansOf(const XmlQueryResult& result, std::size_t i) {
    std::vector<std::string> texts;
    for (const XmlSpan& span : result.getRawMatches(i)) {
        texts.emplace_back(span.data, span.length);
    }
    return texts;
}

using Texts = std::vector<std::string>;

TEST(QueryXmlTest, MaximumEndsTheReadingEarly) {
    // The broken tail is never read once the one wanted match is recorded.
    const std::string xml = "<a><b>x</b><b>y</b></a><<<";
    // With a maximum of 1 the path is satisfied at the first closing b, so neither the second b
    // nor the broken tail is looked at and no error can arise.
    const XmlQueryResult one = query(xml, XPathQuery::rootWith(XPathQuery("a/b", 1)));
    EXPECT_FALSE(one.hasError()) << one.getFehlertext();
    EXPECT_EQ(Texts{"x"}, spansOf(one, 0));

    // An unlimited path can still match later, so the reader has to go on to the end and runs into
    // the tail. Both matches were complete by then and stay in the result beside the error.
    const XmlQueryResult all = query(xml, XPathQuery::rootWith(XPathQuery("a/b", UNLIMITED)));
    EXPECT_EQ(XmlQueryResult::SYNTAX_ERROR, all.getErrorKind());
    EXPECT_EQ((Texts{"x", "y"}), spansOf(all, 0));
}

TEST(QueryXmlTest, SpansAreTheRawBytes) {
    struct Case {
        std::string xml;
        std::string path;
        Texts spans;
    };
    // A path given as a plain string wants all its matches, so the first row yields both x and y.
    // An index counts siblings of the same name: r/a[2] is the third child of r, and r/b[1] its
    // second. Spans of elements cover everything between the tags, with entities and child tags as
    // written, and spans of attributes leave out the quotes. The row with \xE4 checks that
    // positions stay right after a declaration, a comment and line breaks.
    const Case cases[] = {
        {"<a><b>x</b><b>y</b></a>", "a/b", {"x", "y"}},
        {"<a>1 &lt; 2</a>", "a", {"1 &lt; 2"}},
        {"<a>x<c k='v'/>y</a>", "a", {"x<c k='v'/>y"}},
        {"<a x=\"1\" y='2'/>", "a/@y", {"2"}},
        {"<a x='it\"s'/>", "a/@x", {"it\"s"}},
        {"<r><a>1</a><b>2</b><a>3</a></r>", "r/a[2]", {"3"}},
        {"<r><a>1</a><b>2</b><a>3</a></r>", "r/b[1]", {"2"}},
        {"<r><x><k>1</k></x><y><z><k>2</k></z></y></r>", "//k", {"1", "2"}},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<!-- c --><a>\n <b>\xE4</b>\n</a>", "/a/b", {"\xE4"}},
        {"<r><a>1</a></r>", "r/q", {}},
    };
    for (const Case& c : cases) {
        const XmlQueryResult result = query(c.xml, XPathQuery::rootWith(c.path));
        EXPECT_FALSE(result.hasError()) << c.xml << ": " << result.getFehlertext();
        EXPECT_EQ(c.spans, spansOf(result, 0)) << c.xml << " " << c.path;
    }
}

TEST(QueryXmlTest, EmptyElementSpanPointsJustAfterTheTag) {
    const std::string xml = "<a><b/></a>";
    const XmlQueryResult result = query(xml, XPathQuery::rootWith(XPathQuery("a/b", 1)));
    const std::vector<XmlSpan> spans = result.getRawMatches(std::size_t{0});
    ASSERT_EQ(1u, spans.size());
    EXPECT_EQ(0u, spans[0].length);
    // The offset is the length of what stands before the span: three bytes for the a tag and four
    // for the empty b tag make 7. An empty element therefore has a real position with length 0,
    // not a null pointer.
    EXPECT_EQ(xml.data() + 7, spans[0].data);
}

TEST(QueryXmlTest, NoMatchGivesNoEntriesAndNoError) {
    const std::string xml = "<r><a/></r>";
    const XmlQueryResult result = query(xml, XPathQuery::rootWith("r/b"));
    EXPECT_FALSE(result.hasError());
    EXPECT_TRUE(result.isEmpty());
    // A path that never matched has no entry in the result, so looking it up gives -1 even though
    // the query named it.
    EXPECT_EQ(-1, result.indexOf("r/b"));
}

TEST(QueryXmlTest, NestedQueriesGroupChildMatchesPerParentMatch) {
    XPathQuery blocks("r/a", UNLIMITED);
    // The path of a nested query is relative to the match of its parent, so b here means a b
    // directly inside one r/a. Each r/a gets a group of its own, including the middle one that has
    // no b; this keeps group i belonging to match i.
    blocks.addPath(XPathQuery("b", UNLIMITED));
    const std::string xml = "<r><a><b>1</b></a><a/><a><b>2</b><b>3</b></a></r>";
    const XmlQueryResult result = query(xml, XPathQuery::rootWith(blocks));
    ASSERT_FALSE(result.hasError()) << result.getFehlertext();
    EXPECT_EQ(0, result.indexOf("r/a"));
    EXPECT_EQ(3u, result.getMatchCount("r/a"));

    const std::vector<XmlQueryResult> groups = result.getSubResults("r/a");
    ASSERT_EQ(3u, groups.size());
    EXPECT_EQ(Texts{"1"}, spansOf(groups[0], 0));
    EXPECT_EQ("b", groups[0].getPath(0));
    EXPECT_EQ(-1, groups[1].indexOf("b"));  // the entry of the middle a has no path
    EXPECT_EQ(0u, groups[1].getMatchCount(std::size_t{0}));
    EXPECT_EQ((Texts{"2", "3"}), spansOf(groups[2], 0));
    // Asked for a single sub-result, the result hands out the group of the first match.
    EXPECT_EQ(Texts{"1"}, spansOf(result.getSubResult("r/a"), 0));
    // Asking for a group that does not exist throws nothing: the answer is a result that carries
    // the NO_RESULTS error, so a caller can test it like a failed read.
    EXPECT_EQ(XmlQueryResult::NO_RESULTS, groups[1].getSubResult("b").getErrorKind());
    EXPECT_EQ("No results", groups[1].getSubResult("b").getFehlertext());
}

TEST(QueryXmlTest, TakenSubResultsAreTheGroupsAndLeaveTheSpans) {
    XPathQuery blocks("r/a", UNLIMITED);
    blocks.addPath(XPathQuery("b", UNLIMITED));
    const std::string xml = "<r><a><b>1</b></a><a/><a><b>2</b><b>3</b></a></r>";
    XmlQueryResult result = query(xml, XPathQuery::rootWith(blocks));
    ASSERT_FALSE(result.hasError()) << result.getFehlertext();
    // The copies are fetched before the groups are taken, because taking empties them and there
    // would be nothing left to compare with.
    const std::vector<XmlQueryResult> copied = result.getSubResults(std::size_t{0});

    const std::vector<XmlQueryResult> taken = result.takeSubResults(0);
    ASSERT_EQ(copied.size(), taken.size());
    for (std::size_t i = 0; i < taken.size(); ++i) {
        EXPECT_EQ(spansOf(copied[i], 0), spansOf(taken[i], 0)) << i;
        EXPECT_EQ(copied[i].getPath(0), taken[i].getPath(0)) << i;
    }
    // Taking removes the groups only. The spans of r/a stay and can still be counted, while a
    // second take, or one with an index beyond the paths, gives an empty list.
    EXPECT_EQ(3u, result.getMatchCount("r/a"));
    EXPECT_TRUE(result.getSubResults("r/a").empty());
    EXPECT_TRUE(result.takeSubResults(0).empty());
    EXPECT_TRUE(result.takeSubResults(7).empty());
}

TEST(QueryXmlTest, SlashQueryMatchesItsChildrenFromTheTop) {
    XPathQuery top("/", UNLIMITED);
    top.addPath(XPathQuery("r/a", UNLIMITED));
    const std::string xml = "<r><a>1</a></r>";
    const XmlQueryResult result = query(xml, XPathQuery::rootWith(top));
    ASSERT_FALSE(result.hasError());
    // The slash stands for the document and not for an element, so it records no span of its own.
    // It still opens one group, in which the child paths are matched from the top element down.
    EXPECT_EQ(0u, result.getMatchCount("/"));
    EXPECT_EQ(Texts{"1"}, spansOf(result.getSubResult("/"), 0));
}

TEST(QueryXmlTest, StopPathEndsTheReadingAtItsStartTag) {
    const std::string xml = "<r><a>1</a><b/><a>2</a></r>";
    // The stop at the start tag of b comes while r is still open, and that counts as a regular
    // end: no error, and the second a is not in the result.
    const XmlQueryResult result = query(xml, XPathQuery::rootWith("r/a"), "r/b");
    EXPECT_FALSE(result.hasError());
    EXPECT_EQ(Texts{"1"}, spansOf(result, 0));
}

TEST(QueryXmlTest, ContextContinuesAnEarlierParse) {
    const std::string xml = "<r><a>1</a><b/><a>2</a></r>";
    XmlParseContext context;
    // The first call fills the context and stops at b. The second call passes the same buffer and
    // length with that context and continues behind the stop, so it finds 2 but not 1 again. That
    // r/a still matches shows that the open r is carried over, as its start tag is not read a
    // second time.
    const XmlQueryResult first =
        queryXml(xml.data(), static_cast<std::uint32_t>(xml.size()),
                 XPathQuery::rootWith("r/a"), "r/b", &context, "");
    EXPECT_EQ(Texts{"1"}, spansOf(first, 0));
    const XmlQueryResult rest = queryXml(xml.data(), static_cast<std::uint32_t>(xml.size()),
                                         XPathQuery::rootWith("r/a"), "", &context, "");
    EXPECT_FALSE(rest.hasError()) << rest.getFehlertext();
    EXPECT_EQ(Texts{"2"}, spansOf(rest, 0));
}

// A summary of a result to compare two reads by.
std::string summaryOf(const XmlQueryResult& result) {
    // The parts are joined in a fixed order: kind, colon, error text, then a bar before each span,
    // so the spans 1 and 2 add |1|2. Two reads compare equal only if all of these agree.
    std::string summary = std::to_string(result.getErrorKind()) + ":" + result.getFehlertext();
    for (const std::string& span : spansOf(result, 0)) {
        summary += "|" + span;
    }
    return summary;
}

// The thread keeps its reader from one call to the next: whichever way the
// last parse ended (early, at a stop path, failed, refused), the next one
// answers as a fresh reader does.
TEST(QueryXmlTest, EachParseAnswersAsTheFirstWhateverEndedTheOneBefore) {
    struct Case {
        std::string xml;
        XPathQuery root;
        std::string stopPath;
        std::string encoding;
    };
    // The rows end in different ways: the maximum is reached, the stop path is met, r is left
    // unclosed, a document type is refused, the declared encoding contradicts the forced one, and
    // the last is read to its end.
    const Case cases[] = {
        {"<a><b>x</b><b>y</b></a>", XPathQuery::rootWith(XPathQuery("a/b", 1)), "", ""},
        {"<r><a>1</a><b/><a>2</a></r>", XPathQuery::rootWith("r/a"), "r/b", ""},
        {"<r>\n<a>1</a><a>2</a>\n", XPathQuery::rootWith("r/a"), "", ""},
        {"<!DOCTYPE r [<!ENTITY e \"x\">]><r><a>&e;</a></r>", XPathQuery::rootWith("r/a"), "", ""},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><a>1</a></r>", XPathQuery::rootWith("r/a"), "",
         "ISO-8859-15"},
        {"<r><a>1</a><a>2</a></r>", XPathQuery::rootWith("r/a"), "", ""},
    };
    std::vector<std::string> first;
    for (const Case& c : cases) {
        first.push_back(summaryOf(query(c.xml, c.root, c.stopPath, c.encoding)));
    }
    // The pass above sets the expected answers. In these rounds the first row also follows the
    // last one, so every kind of ending is followed by another parse.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            EXPECT_EQ(first[i], summaryOf(query(c.xml, c.root, c.stopPath, c.encoding))) << c.xml;
        }
    }
}

// Content that no query reaches into is only counted, never matched; what
// follows it keeps its positions, depth limit and matches.
TEST(QueryXmlTest, ContentNoQueryReachesLeavesPositionsAndMatchesAlone) {
    // The b with the text no lies inside x, so r/a/b must pass it by while //b must find it. The c
    // between the second and third a must not count as an a, or r/a[3] would miss its match.
    const std::string xml = "<r><a><b>1</b><x><b>no</b><y z='w'/></x></a><a k='v'><b>2</b></a><c d='e'/>"
                            "<a><b>3</b></a></r>";
    struct Case {
        std::string path;
        Texts spans;
    };
    const Case cases[] = {
        {"r/a[2]/b", {"2"}},
        {"r/a/b", {"1", "2", "3"}},
        {"r/a[3]/b", {"3"}},
        {"r/c/@d", {"e"}},
        {"r/a/@k", {"v"}},
        {"r/a[1]/x/y/@z", {"w"}},
        {"//b", {"1", "no", "2", "3"}},
    };
    for (const Case& c : cases) {
        const XmlQueryResult result = query(xml, XPathQuery::rootWith(XPathQuery(c.path, UNLIMITED)));
        EXPECT_FALSE(result.hasError()) << c.path << ": " << result.getFehlertext();
        EXPECT_EQ(c.spans, spansOf(result, 0)) << c.path;
    }
}

// A replacement that reads XML itself while the thread's reader is busy.
class ReadingReplacement : public ITransformationFunction {
public:
    std::string transform(const std::string& oldContent) override {
        // The wrapper v gives the old content one root element, as it may be bare text such as 1.
        // The inner read returns a decoded string of its own, so nothing refers to inner after the
        // return; 1 becomes 1! in the output.
        const std::string inner = "<v>" + oldContent + "</v>";
        return readXmlText(inner, "v") + "!";
    }
};

TEST(QueryXmlTest, AReadInsideAReadGetsAReaderOfItsOwn) {
    TransformationSet transformations;
    ReadingReplacement replacement;
    transformations.addTransformation("r/a", &replacement);
    const std::string xml = "<r><a>1</a><a>2</a></r>";
    std::string output;
    const XmlQueryResult result = queryXml(xml.data(), static_cast<std::uint32_t>(xml.size()),
                                           XPathQuery::rootWith("r/a"), "", nullptr, "", transformations, output);
    EXPECT_FALSE(result.hasError()) << result.getFehlertext();
    EXPECT_EQ("<r><a>1!</a><a>2!</a></r>", output);
    // The spans refer to the text that was read, not to the output, so they show the contents from
    // before the replacement.
    EXPECT_EQ((Texts{"1", "2"}), spansOf(result, 0));
}

TEST(QueryXmlTest, SyntaxErrorKeepsTheMatchesBeforeIt) {
    const std::string unclosed = "<r>\n<a>1</a><a>2</a>\n";
    const XmlQueryResult result = query(unclosed, XPathQuery::rootWith("r/a"));
    EXPECT_EQ(XmlQueryResult::SYNTAX_ERROR, result.getErrorKind());
    EXPECT_TRUE(hasPrefix(result.getFehlertext(), "Fehler bim Einlesen der XML-Daten in Zeile "))
        << result.getFehlertext();
    EXPECT_EQ((Texts{"1", "2"}), spansOf(result, 0));
    EXPECT_EQ("2", result.getTexts("r/a").at(1));

    const std::string mismatched = "<r><a>1</b></r>";
    // A match is recorded when its element closes. Here the end tag of b arrives where that of a
    // is due, so the a that was opened leaves no entry, unlike the two closed ones above.
    const XmlQueryResult early = query(mismatched, XPathQuery::rootWith("r/a"));
    EXPECT_EQ(XmlQueryResult::SYNTAX_ERROR, early.getErrorKind());
    EXPECT_TRUE(early.isEmpty());
    EXPECT_TRUE(hasPrefix(early.getFehlertext(), "Fehler bim Einlesen der XML-Daten in Zeile 1 Spalte "))
        << early.getFehlertext();
}

TEST(QueryXmlTest, DeclaredEncodingMustMatchTheExpectedOne) {
    struct Case {
        std::string declaration;
        std::string expected;
        std::uint32_t errorKind;
        bool declared;
    };
    // The names are compared without regard to case. A text that declares no encoding passes, with
    // or without an XML declaration, and an empty expected encoding accepts what is declared. The
    // declared flag is set on a mismatch too, so a caller can tell a wrong encoding from an absent
    // one.
    const Case cases[] = {
        {"<?xml version=\"1.0\" encoding=\"iso-8859-15\"?>", "ISO-8859-15", 0, true},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "ISO-8859-15", 1, true},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "ISO-8859-15", 1, true},
        {"<?xml version=\"1.0\"?>", "ISO-8859-15", 0, false},
        {"", "ISO-8859-15", 0, false},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "", 0, true},
    };
    for (const Case& c : cases) {
        const std::string xml = c.declaration + "<a>x</a>";
        const XmlQueryResult result = query(xml, XPathQuery::rootWith("a"), "", c.expected);
        EXPECT_EQ(c.errorKind, result.getErrorKind()) << c.declaration << result.getFehlertext();
        EXPECT_EQ(c.declared, result.isEncodingDeclared()) << c.declaration;
        if (c.errorKind == 0) {
            EXPECT_EQ(1u, result.getMatchCount("a")) << c.declaration;
        } else {
            EXPECT_TRUE(result.isEmpty()) << c.declaration;
        }
    }
    const std::string utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>";
    const XmlQueryResult wrong = query(utf8, XPathQuery::rootWith("a"), "", "ISO-8859-15");
    EXPECT_EQ("Falsches Encoding der XML-Daten: \"UTF-8\". Erwartetes Encoding ist \"ISO-8859-15\"",
              wrong.getFehlertext());
    // The euro sign is read as ISO-8859-15 whatever the parser would guess.
    const std::string undeclared = "<a>\xA4</a>";
    const XmlQueryResult euro = query(undeclared, XPathQuery::rootWith("a"), "", "ISO-8859-15");
    // The decoded text comes back in ISO-8859-15, where the euro sign is the single byte \xA4. In
    // UTF-8 that byte may only continue a character, which is why the unforced read below fails.
    EXPECT_EQ("\xA4", euro.getText("a"));
    // Without a forced encoding the parser reads it as UTF-8 and reports the
    // broken byte inside the result.
    const XmlQueryResult guessed = query(undeclared, XPathQuery::rootWith("a"));
    EXPECT_EQ(XmlQueryResult::SYNTAX_ERROR, guessed.getErrorKind());
}

TEST(QueryXmlTest, ParserFailuresBecomeErrorsOfTheResult) {
    struct Case {
        std::string xml;
        std::string encoding;
        std::uint32_t errorKind;
        std::string textBegin;
    };
    // In the third row the declared name ends in a blank. Its closing quote is character 43 of the
    // line, so column 44 is the place right behind it. The literal in the last row ends at its
    // zero byte when it becomes a string, so the reader gets three bytes: a UTF-16 byte order mark
    // and half a character.
    const Case cases[] = {
        {"<a>x</a>", "NO-SUCH-ENCODING", XmlQueryResult::PARSER_EXCEPTION,
         "Fehler beim Einlesen der XML-Daten. Code: "},
        {"", "", XmlQueryResult::SYNTAX_ERROR, "Fehler bim Einlesen der XML-Daten in Zeile 1 Spalte "},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-15 \"?><a/>", "ISO-8859-15",
         XmlQueryResult::SYNTAX_ERROR, "Fehler bim Einlesen der XML-Daten in Zeile 1 Spalte 44. Nachricht: \""},
        {"\xFF\xFE<\x00", "", XmlQueryResult::SYNTAX_ERROR, "Fehler bim Einlesen der XML-Daten in Zeile "},
    };
    for (const Case& c : cases) {
        const XmlQueryResult result = query(c.xml, XPathQuery::rootWith("a"), "", c.encoding);
        EXPECT_EQ(c.errorKind, result.getErrorKind()) << c.xml;
        EXPECT_TRUE(hasPrefix(result.getFehlertext(), c.textBegin)) << result.getFehlertext();
        EXPECT_TRUE(hasSuffix(result.getFehlertext(), "\"")) << result.getFehlertext();
        EXPECT_TRUE(result.isEmpty()) << c.xml;
    }
}

TEST(QueryXmlTest, NothingOutsideTheBufferIsRead) {
    const std::string externalDtd = "<!DOCTYPE a SYSTEM \"/nonexistent/kivo.dtd\"><a>1</a>";
    const XmlQueryResult ignored = query(externalDtd, XPathQuery::rootWith("a"));
    EXPECT_EQ(XmlQueryResult::SYNTAX_ERROR, ignored.getErrorKind()) << ignored.getFehlertext();
    EXPECT_EQ(0u, ignored.getMatchCount("a"));

    const std::string externalEntity =
        "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><a>&e;</a>";
    const XmlQueryResult refused = query(externalEntity, XPathQuery::rootWith("a"));
    EXPECT_TRUE(refused.hasError());
}

TEST(QueryXmlTest, NestedEntitiesCannotBlowUpTheReading) {
    // A few hundred bytes that expand to ten million characters through
    // entities of entities would keep the reader busy for seconds.
    std::string xml = "<!DOCTYPE r [<!ENTITY e0 \"0123456789\">";
    // Each level names the one below ten times: e0 has 10 characters, e1 has 100, and e6 reaches
    // 10,000,000.
    for (int level = 1; level <= 6; ++level) {
        xml += "<!ENTITY e" + std::to_string(level) + " \"";
        for (int i = 0; i < 10; ++i) {
            xml += "&e" + std::to_string(level - 1) + ";";
        }
        xml += "\">";
    }
    xml += "]><r>&e6;<x>1</x></r>";
    const XmlQueryResult result = query(xml, XPathQuery::rootWith("r/x"));
    EXPECT_EQ(XmlQueryResult::SYNTAX_ERROR, result.getErrorKind()) << result.getFehlertext();
    EXPECT_TRUE(result.isEmpty());

    // No entity is declared at all: even one used in the ordinary way ends the reading.
    const std::string fewEntities = "<!DOCTYPE r [<!ENTITY e \"E\">]><r><x>&e;&e;</x></r>";
    const XmlQueryResult ordinary = query(fewEntities, XPathQuery::rootWith("r/x"));
    EXPECT_EQ(XmlQueryResult::SYNTAX_ERROR, ordinary.getErrorKind()) << ordinary.getFehlertext();
    EXPECT_EQ(0u, ordinary.getMatchCount("r/x"));
}

// A document type is refused where it stands, before any of its
// declarations is read, and the error names its place.
TEST(QueryXmlTest, RefusesADocumentType) {
    const std::string bigEntity(100 * 1024, 'x');
    std::string references;
    for (int i = 0; i < 10000; ++i) {
        references += "&e;";
    }
    // The first row declares an element and no entity, so the refusal hangs on the document type
    // itself. In the second, 10,000 references to 102,400 characters would expand to about a
    // thousand million.
    const std::string cases[] = {
        "<!DOCTYPE r [<!ELEMENT r ANY>]><r><x>1</x></r>",
        "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY e \"" + bigEntity + "\">]><r><x>" + references +
            "</x></r>",
    };
    for (const std::string& xml : cases) {
        const XmlQueryResult result = query(xml, XPathQuery::rootWith("r/x"));
        EXPECT_EQ(XmlQueryResult::SYNTAX_ERROR, result.getErrorKind());
        EXPECT_TRUE(hasPrefix(result.getFehlertext(), "Fehler bim Einlesen der XML-Daten in Zeile "))
            << result.getFehlertext();
        EXPECT_TRUE(hasSuffix(result.getFehlertext(),
                              ". Nachricht: \"Die XML-Daten d\xFCrfen keine Dokumenttyp-Deklaration "
                              "(DOCTYPE) enthalten.\""))
            << result.getFehlertext();
        EXPECT_TRUE(result.isEmpty());
    }
}

// The leaf is put inside the innermost e. A leaf of plain text adds no level, so depth is exactly
// the nesting the reader sees.
std::string nested(std::size_t depth, const std::string& leaf) {
    std::string xml;
    for (std::size_t i = 0; i < depth; ++i) {
        xml += "<e>";
    }
    xml += leaf;
    for (std::size_t i = 0; i < depth; ++i) {
        xml += "</e>";
    }
    return xml;
}

TEST(QueryXmlTest, ReadsNestingUpToAThousandLevelsAndRefusesDeeper) {
    const std::string deepest = nested(1000, "x");
    const XmlQueryResult read = query(deepest, XPathQuery::rootWith("e/e/e"));
    ASSERT_FALSE(read.hasError()) << read.getFehlertext();
    // The path is anchored at the top, so only the e on the third level matches, not each e that
    // has two others above it.
    EXPECT_EQ(1u, read.getMatchCount("e/e/e"));

    // 1001 is the first depth beyond the limit. The far larger one must end with the same message.
    for (const std::size_t depth : {1001, 100000}) {
        const std::string xml = nested(depth, "x");
        const XmlQueryResult refused = query(xml, XPathQuery::rootWith("e"));
        EXPECT_EQ(XmlQueryResult::SYNTAX_ERROR, refused.getErrorKind()) << depth;
        EXPECT_TRUE(hasPrefix(refused.getFehlertext(), "Fehler bim Einlesen der XML-Daten in Zeile 1 Spalte "))
            << refused.getFehlertext();
        EXPECT_TRUE(hasSuffix(refused.getFehlertext(),
                              ". Nachricht: \"Die XML-Daten sind tiefer als 1000 Ebenen verschachtelt.\""))
            << refused.getFehlertext();
    }
}

// Values are paired with the parser's attributes by name, also on a tag with
// many attributes and with namespace declarations between them.
TEST(QueryXmlTest, FindsEveryValueOfATagWithManyAttributes) {
    std::string xml = "<a xmlns:p=\"urn:p\"";
    for (int i = 0; i < 5000; ++i) {
        // Each value repeats the number in its name, so a value paired with the wrong attribute
        // shows at once.
        xml += " k" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    }
    xml += " xmlns:q=\"urn:q\" p:z='last'/>";
    XPathQuery root;
    // The paths are added in another order than the attributes have in the tag. Results are
    // indexed by the order of adding: 0 is k4999, 1 is p:z and 2 is k0.
    root.addPath(XPathQuery("a/@k4999", UNLIMITED));
    root.addPath(XPathQuery("a/@p:z", UNLIMITED));
    root.addPath(XPathQuery("a/@k0", UNLIMITED));
    const XmlQueryResult result = query(xml, root);
    ASSERT_FALSE(result.hasError()) << result.getFehlertext();
    EXPECT_EQ(Texts{"4999"}, spansOf(result, 0));
    EXPECT_EQ(Texts{"last"}, spansOf(result, 1));
    EXPECT_EQ(Texts{"0"}, spansOf(result, 2));
}

TEST(QueryXmlTest, PathIndexThatIsNoNumberLeavesTheCall) {
    const std::string xml = "<a/>";
    EXPECT_THROW(query(xml, XPathQuery::rootWith("a[x]")), boost::bad_lexical_cast);
}

TEST(QueryXmlTest, NamespacePrefixesAndLocalNames) {
    const std::string xml = "<p:r xmlns:p=\"urn:p\" xmlns=\"urn:d\"><p:a>1</p:a><a>2</a></p:r>";
    // Names in the path without a prefix match elements by their local name, so r finds p:r, and a
    // finds both p:a and the a of the default namespace.
    const XmlQueryResult result = query(xml, XPathQuery::rootWith("r/a"));
    ASSERT_FALSE(result.hasError()) << result.getFehlertext();
    EXPECT_EQ((Texts{"1", "2"}), spansOf(result, 0));
    EXPECT_EQ("p", result.getNamespacePrefix("urn:p"));
    // The default namespace has an empty prefix, and an unknown one gives the same answer, so an
    // empty string does not tell the two apart.
    EXPECT_EQ("", result.getNamespacePrefix("urn:d"));
    EXPECT_EQ("", result.getNamespacePrefix("urn:unknown"));
}

// The payload reader's query: blocks with header values and the raw content.
TEST(QueryXmlTest, SubmissionHeaderWithNamespaceAndAttributesOnSeparateLines) {
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n"
        "<Palvex xmlns=\"http://www.example.org/palvex\" version=\"11\">\n"
        "<DatenTeil>\n"
        "<Nutzdatenblock>\n"
        "<NutzdatenHeader xmlns:x=\"urn:x\"\n"
        "\tversion=\"11\"\r\n"
        "  x:art = 'UStVA'>\n"
        "<NutzdatenTicket>T-1</NutzdatenTicket>\n"
        "<Empfaenger id=\"F\">2801</Empfaenger>\n"
        "<Hersteller><Name>M&amp;M Beispielsoftware</Name></Hersteller>\n"
        "</NutzdatenHeader>\n"
        "<Nutzdaten><Anmeldungssteuern art=\"UStVA\" version=\"201401\"><Kz81>100</Kz81></Anmeldungssteuern></Nutzdaten>\n"
        "</Nutzdatenblock>\n"
        "<Nutzdatenblock><NutzdatenHeader version=\"12\"><NutzdatenTicket>T-2</NutzdatenTicket>"
        "<Empfaenger id=\"A&amp;B\">9198</Empfaenger></NutzdatenHeader>"
        "<Nutzdaten/></Nutzdatenblock>\n"
        "</DatenTeil>\n"
        "</Palvex>\n";
    // The query has three levels: a block, the header inside it, and the values inside the header,
    // each path relative to the level above. The second path of the root asks for the element
    // around the blocks, so one pass answers both.
    XPathQuery header("NutzdatenHeader", UNLIMITED);
    header.addPath(XPathQuery("@version", UNLIMITED));
    header.addPath(XPathQuery("@x:art", UNLIMITED));
    header.addPath(XPathQuery("NutzdatenTicket", UNLIMITED));
    header.addPath(XPathQuery("Empfaenger[1]/@id", UNLIMITED));
    header.addPath(XPathQuery("Hersteller/Name", UNLIMITED));
    XPathQuery block("/Palvex[1]/DatenTeil[1]/Nutzdatenblock", UNLIMITED);
    block.addPath(header);
    block.addPath(XPathQuery("Nutzdaten", UNLIMITED));
    XPathQuery root;
    root.addPath(block);
    root.addPath(XPathQuery("/Palvex[1]/DatenTeil[1]", UNLIMITED));

    const XmlQueryResult result = query(xml, root, "", "ISO-8859-15");
    ASSERT_FALSE(result.hasError()) << result.getFehlertext();
    EXPECT_TRUE(result.hasMatch("/Palvex[1]/DatenTeil[1]"));
    // Sub-results are looked up by the path text exactly as the query spells it, with the leading
    // slash and the indexes.
    const std::vector<XmlQueryResult> blocks =
        result.getSubResults("/Palvex[1]/DatenTeil[1]/Nutzdatenblock");
    ASSERT_EQ(2u, blocks.size());

    const XmlQueryResult first = blocks[0].getSubResult("NutzdatenHeader");
    EXPECT_EQ("11", first.getText("@version"));
    EXPECT_EQ("UStVA", first.getText("@x:art"));
    EXPECT_EQ("T-1", first.getText("NutzdatenTicket"));
    EXPECT_EQ("F", first.getText("Empfaenger[1]/@id"));
    // getText decodes entities, for elements here and for attributes in the second block, whereas
    // a raw match keeps the bytes as they are.
    EXPECT_EQ("M&M Beispielsoftware", first.getText("Hersteller/Name"));
    const char* data = nullptr;
    std::uint32_t length = 0;
    ASSERT_TRUE(blocks[0].getRawMatch("Nutzdaten", data, length));
    EXPECT_EQ("<Anmeldungssteuern art=\"UStVA\" version=\"201401\"><Kz81>100</Kz81></Anmeldungssteuern>",
              std::string(data, length));

    const XmlQueryResult second = blocks[1].getSubResult("NutzdatenHeader");
    EXPECT_EQ("12", second.getText("@version"));
    EXPECT_EQ("T-2", second.getText("NutzdatenTicket"));
    EXPECT_EQ("A&B", second.getText("Empfaenger[1]/@id"));
    EXPECT_FALSE(second.hasMatch("@x:art"));
    // The empty Nutzdaten of the second block counts as a match with no content, which keeps it
    // distinct from a block without that element.
    EXPECT_EQ(1u, blocks[1].getMatchCount("Nutzdaten"));
}

}  // namespace
}  // namespace kivo::util::xml
