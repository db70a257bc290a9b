/*
 * Pins the exact text an XmlStreamWriter appends to a string owned by the caller. Each test builds
 * a writer from that string, an encoding name and an indent flag, makes a sequence of calls and
 * compares the whole result, so changes in escaping, line breaks or tag closing show up. A start
 * tag stays open until later content or an end call arrives, which is why attributes can follow
 * the call that began the element. The last test covers call orders that must throw.
 */
#include "util/xml/xml_stream_writer.h"

#include <gtest/gtest.h>

namespace kivo::util::xml {
namespace {

TEST(XmlStreamWriterTest, SelectListLayout) {
    std::string output;
    XmlStreamWriter writer(output, "ISO-8859-15", true);
    writer.setDefaultNamespace("http://example.org/KivoGetAuswahlListen");
    writer.writeStartDocument();
    writer.writeStartElement("KivoGetAuswahlListen");
    writer.writeStartElement("AuswahlListe");
    writer.writeTextElement("Feldkennung", "Zeitraum");
    // The value holds the single byte E4, and the expected text holds the same byte, so the writer
    // copies it through unconverted. In element text the quotes stay as they are, while the
    // ampersand and both angle brackets are escaped.
    writer.writeTextElement("ListenElement", "01 M\xE4rz & \"Q1\" <x>");
    // An empty text gives the short form with "/>", unlike a start and end call without content,
    // which give "<b></b>" in the tests below.
    writer.writeTextElement("ListenElement", "");
    writer.writeEndElement();
    // The root element is still open here, so ending the document has to write its end tag; no
    // line break follows it.
    writer.writeEndDocument();
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n"
              "<KivoGetAuswahlListen xmlns=\"http://example.org/KivoGetAuswahlListen\">\r\n"
              "\t<AuswahlListe>\r\n"
              "\t\t<Feldkennung>Zeitraum</Feldkennung>\r\n"
              "\t\t<ListenElement>01 M\xE4rz &amp; \"Q1\" &lt;x&gt;</ListenElement>\r\n"
              "\t\t<ListenElement/>\r\n"
              "\t</AuswahlListe>\r\n"
              "</KivoGetAuswahlListen>",
              output);
}

TEST(XmlStreamWriterTest, WithoutIndentNoLineBreaksOrTabs) {
    // The text already present must survive, which shows that the writer appends and does not
    // clear the string.
    std::string output = "before|";
    XmlStreamWriter writer(output, "UTF-8", false);
    writer.writeStartDocument("1.1");
    writer.writeStartElement("a");
    // Attribute values stand in double quotes, so a double quote inside becomes &quot; while the
    // apostrophe can stay.
    writer.writeAttribute("k", "1 < \"2\" & 'x'");
    writer.writeStartElement("b");
    writer.writeEndElement();
    writer.writeEmptyElement("c");
    // The tag of c is still open, so this attribute and the raw text after it land inside it.
    // Writing "t" then closes it with "/>", and the text belongs to a.
    writer.writeAttribute("d", "e");
    writer.writeRawInTag(" f='g'");
    writer.writeCharacters("t");
    writer.writeEndDocument();
    EXPECT_EQ("before|<?xml version=\"1.1\" encoding=\"UTF-8\"?>"
              "<a k=\"1 &lt; &quot;2&quot; &amp; 'x'\"><b></b><c d=\"e\" f='g'/>t</a>",
              output);
}

TEST(XmlStreamWriterTest, NestedElementsGoOnLinesOfTheirOwn) {
    std::string output;
    XmlStreamWriter writer(output, "ISO-8859-15", true);
    writer.writeStartElement("a");
    // Element b has no content, so its end tag stays on the same line; a contains an element, so
    // its end tag gets a new line.
    writer.writeStartElement("b");
    writer.writeEndElement();
    writer.writeEndElement();
    EXPECT_EQ("<a>\r\n\t<b></b>\r\n</a>", output);
}

TEST(XmlStreamWriterTest, DefaultNamespaceOnlyOnTheFirstElement) {
    std::string output;
    XmlStreamWriter writer(output, "ISO-8859-15", false);
    writer.setDefaultNamespace("urn:d");
    // This only binds the prefix for lookup. The xmlns:p in the result comes from the explicit
    // writeNamespace call.
    writer.setNamespacePrefix("p", "urn:p");
    writer.writeStartElement("urn:d", "r");
    writer.writeStartElement("urn:p", "s");
    writer.writeAttribute("urn:p", "k", "v");
    writer.writeNamespace("p", "urn:p");
    writer.writeEmptyElement("e");
    writer.writeEndDocument();
    EXPECT_EQ("<r xmlns=\"urn:d\"><p:s p:k=\"v\" xmlns:p=\"urn:p\"><e/></p:s></r>", output);

    std::string plain;
    XmlStreamWriter noNamespace(plain, "ISO-8859-15", false);
    noNamespace.writeEmptyElement("e");
    // Ending the document also completes a pending empty element.
    noNamespace.writeEndDocument();
    EXPECT_EQ("<e/>", plain);
}

TEST(XmlStreamWriterTest, SpecialSections) {
    std::string output;
    XmlStreamWriter writer(output, "ISO-8859-15", false);
    writer.writeDTD("r");
    writer.writeStartElement("r");
    // Only the ">" is replaced, which is enough to keep the comment from ending early.
    writer.writeComment("a-->b");
    writer.writeProcessingInstruction("pi", "x?>y");
    writer.writeProcessingInstruction("bare");
    // A CDATA section cannot contain its own end mark, so the text is split after "]]" and the ">"
    // opens a second section.
    writer.writeCDATA("a]]>b");
    writer.writeRaw("<raw/>");
    writer.writeTextElementIfNotEmpty("skipped", "");
    writer.writeTextElementIfNotEmpty("kept", "k");
    writer.writeEndDocument();
    EXPECT_EQ("<!DOCTYPE r><r><!--a--&gt;b--><?pi x?&gt;y?><?bare?>"
              "<![CDATA[a]]]]><![CDATA[>b]]><raw/><kept>k</kept></r>",
              output);
}

TEST(XmlStreamWriterTest, Misuse) {
    struct Case {
        const char* name;
        void (*misuse)(XmlStreamWriter&);
        const char* message;
    };
    const Case cases[] = {
        {"end without element", [](XmlStreamWriter& w) { w.writeEndElement(); },
         "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element."},
        {"attribute after characters",
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             w.writeCharacters("x");
             w.writeAttribute("k", "v");
         },
         "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist"},
        {"namespace declaration without element",
         [](XmlStreamWriter& w) { w.writeNamespace("p", "urn:p"); },
         "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist"},
        {"unknown namespace", [](XmlStreamWriter& w) { w.writeStartElement("urn:x", "a"); },
         "Namensraum nicht gefunden"},
    };
    for (const Case& c : cases) {
        std::string output;
        XmlStreamWriter writer(output, "ISO-8859-15", true);
        try {
            c.misuse(writer);
            // ADD_FAILURE records the failure and carries on, so the remaining cases still run.
            ADD_FAILURE() << c.name << " must throw";
        } catch (const XmlStreamWriterException& error) {
            EXPECT_STREQ(c.message, error.what()) << c.name;
        }
        // Here the very first call is wrong, so nothing may have been written; other cases can
        // hold output from their valid calls.
        if (std::string(c.name) == "end without element") {
            EXPECT_EQ("", output);
        }
    }
}

}  // namespace
}  // namespace kivo::util::xml
