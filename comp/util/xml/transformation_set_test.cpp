/*
 * Checks the replacement of element contents through the one-call function and through a set
 * passed to queryXml. The table compares whole output texts, so a changed byte outside the matched
 * contents fails too. The last test also follows the recorded offsets back into the output.
 */
#include "util/xml/transformation_set.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "util/string_utils.h"
#include "util/xml/query_xml.h"

namespace kivo::util::xml {
namespace {

TEST(TransformXmlValueTest, ReplacesOnlyTheMatchedContents) {
    struct Case {
        std::string xml;
        std::string path;
        std::string value;
        std::string expected;
    };
    // Beyond plain contents the table covers these rules: a self-closing element is opened to take
    // a value but stays as it is for an empty one, each element that matches is replaced, an
    // attribute path or an unknown path changes nothing, and namespace prefixes in the text do not
    // matter to the path.
    const Case cases[] = {
        {"<a><b>old</b><c>x</c></a>", "a/b", "new", "<a><b>new</b><c>x</c></a>"},
        {"<a><b>old</b><c>x</c></a>", "a/c", "y", "<a><b>old</b><c>y</c></a>"},
        {"<a><b/></a>", "a/b", "v", "<a><b>v</b></a>"},
        {"<a><b x=\"1\"/></a>", "a/b", "v", "<a><b x=\"1\">v</b></a>"},
        {"<a><b x=\"1\"/></a>", "a/b", "", "<a><b x=\"1\"/></a>"},
        {"<a><b></b></a>", "a/b", "v", "<a><b>v</b></a>"},
        {"<a><b>1</b><b>2</b></a>", "a/b", "z", "<a><b>z</b><b>z</b></a>"},
        {"<a><b>1</b></a>", "a/b", "x < y", "<a><b>x < y</b></a>"},  // inserted unchanged
        {"<a x='1'><b>1</b></a>", "a/@x", "9", "<a x='1'><b>1</b></a>"},
        {"<a><b>1</b></a>", "a/q", "9", "<a><b>1</b></a>"},
        {"<?xml version=\"1.0\"?>\n<!-- k -->\n<a  y = '2' >\n\t<b>&amp;</b>\n</a>\n", "a/b", "n",
         "<?xml version=\"1.0\"?>\n<!-- k -->\n<a  y = '2' >\n\t<b>n</b>\n</a>\n"},
        {"<p:a xmlns:p=\"urn:p\"><p:b/></p:a>", "a/b", "v",
         "<p:a xmlns:p=\"urn:p\"><p:b>v</p:b></p:a>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, transformXmlValue(c.xml, c.path, c.value)) << c.xml << " " << c.path;
    }
}

TEST(TransformXmlValueTest, UnreadableTextThrows) {
    try {
        // The outer element is not closed, so the text is not well-formed even though a/b itself
        // is complete.
        transformXmlValue("<a><b>1</b>", "a/b", "x");
        FAIL() << "an unclosed element must fail";
    } catch (const std::runtime_error& error) {
        // The comparison ends before the line number, so it does not depend on the position or the
        // wording that the parser reports.
        EXPECT_TRUE(hasPrefix(error.what(), "Fehler beim Transformieren der XML-Daten (XPath: a/b): "
                                            "Fehler bim Einlesen der XML-Daten in Zeile "))
            << error.what();
    }
}

// Its result depends on the old content, which shows that the function gets the raw text: the
// reference &lt; comes back as &lt;&lt; and not as two decoded characters.
class Doubling : public ITransformationFunction {
public:
    std::string transform(const std::string& oldContent) override {
        return oldContent + oldContent;
    }
};

TEST(TransformationSetTest, RecordsWhereTheNewContentsWent) {
    TransformationSet transformations;
    Doubling doubling;
    EXPECT_EQ(0u, transformations.addStaticTransformation("r/a", "z"));
    // The set stores just the address of doubling, which therefore has to live until queryXml has
    // returned.
    EXPECT_EQ(1u, transformations.addTransformation("r/c", &doubling));
    const std::string xml = "<r><a>1</a><c>&lt;</c><a/></r>";
    // Starts non-empty to show that the output is appended to and that offsets count from its very
    // start. The first "z" lies at 11, after 5 bytes of "kept:" and 6 bytes of tags; the doubled
    // content lies at 19 with length 8, and the second "z" at 34.
    std::string output = "kept:";
    const XmlQueryResult result =
        queryXml(xml.data(), static_cast<std::uint32_t>(xml.size()), XPathQuery::rootWith("r/c"),
                 "", nullptr, "", transformations, output);
    ASSERT_FALSE(result.hasError()) << result.getFehlertext();
    EXPECT_EQ("kept:<r><a>z</a><c>&lt;&lt;</c><a>z</a></r>", output);
    EXPECT_EQ(1u, result.getMatchCount("r/c"));  // the reading side works as usual

    const std::vector<XmlReplacement> replaced = transformations.getReplacements("r/a");
    ASSERT_EQ(2u, replaced.size());
    for (const XmlReplacement& replacement : replaced) {
        EXPECT_EQ("z", output.substr(replacement.offset, replacement.length));
    }
    const std::vector<XmlReplacement> doubled = transformations.getReplacements(1);
    ASSERT_EQ(1u, doubled.size());
    EXPECT_EQ("&lt;&lt;", output.substr(doubled[0].offset, doubled[0].length));
    EXPECT_TRUE(transformations.getReplacements("r/q").empty());
    EXPECT_TRUE(transformations.getReplacements(9).empty());
    EXPECT_THROW(transformations.addTransformation("r/x", nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace kivo::util::xml
