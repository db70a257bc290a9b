/*
 * Checks schreibeErgebnisXml by writing a result document and reading it back with a separate,
 * namespace-aware Xerces parser. The text read back becomes a tree of plain strings, so most tests
 * compare names, order and content and do not depend on indentation. The fixture supplies a block
 * with a ticket, a result object bound to it and helpers for errors, limits and existing
 * documents. Failure cases go the other way: they expect an XmlError and then compare the caller's
 * text with what was passed in.
 */
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>

#include "kivoyel2/testing/host_doubles.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_erkl_daten.h"
#include "kivoyel2/yel_ergebnis.h"
#include "util/xml/str_x.h"
#include "util/xml/x_str.h"

namespace kivo::yel2 {
namespace {

using testing::EinstellungenDouble;
using util::xml::transcodeToString;

// Spelled out instead of taken from kivoXmlNamensraum, so that a changed namespace shows up as a
// failing test.
const char* const namensraum = "http://www.kivo.invalid/KivoXML/1.0/KivoBearbeiteVorgang";

// The document as a namespace-aware parser reads it back: every element with
// its namespace, prefix, local name, own text and children.
struct Element {
    std::string namensraum;
    std::string prefix;
    std::string name;
    std::string text;
    std::vector<Element> kinder;

    // Keeps document order and duplicates, so one comparison checks which children exist, how many
    // and in what order.
    std::vector<std::string> kindNamen() const {
        std::vector<std::string> namen;
        for (const Element& kind : kinder) {
            namen.push_back(kind.name);
        }
        return namen;
    }
    // Finds the first direct child of that name and throws if there is none, which the tests also
    // use to show that an element is absent. The reference lives no longer than the Element it was
    // called on.
    const Element& kind(const std::string& gesucht) const {
        for (const Element& k : kinder) {
            if (k.name == gesucht) {
                return k;
            }
        }
        throw std::out_of_range("kein Kind " + gesucht);
    }
};

// The DOM returns null for a missing namespace or prefix; here that becomes an empty string that
// can be compared.
std::string alsText(const XMLCh* text) {
    return text == nullptr ? std::string() : transcodeToString(text, false);
}

Element lies(const xercesc::DOMElement& element) {
    Element ergebnis{alsText(element.getNamespaceURI()), alsText(element.getPrefix()),
                     alsText(element.getLocalName()), "", {}};
    for (const xercesc::DOMNode* kind = element.getFirstChild(); kind != nullptr; kind = kind->getNextSibling()) {
        if (kind->getNodeType() == xercesc::DOMNode::ELEMENT_NODE) {
            ergebnis.kinder.push_back(lies(*static_cast<const xercesc::DOMElement*>(kind)));
        } else if (kind->getNodeType() == xercesc::DOMNode::TEXT_NODE) {
            // Appended, since the content of one element can be spread over several text nodes.
            ergebnis.text += alsText(kind->getNodeValue());
        }
    }
    // Pretty-printing puts blanks between elements; they are not content.
    if (!ergebnis.kinder.empty()) {
        ergebnis.text.clear();
    }
    return ergebnis;
}

Element liesZurueck(const std::string& xml) {
    // Called for its effect, not its result: a Xerces parser may be made only once the platform is
    // up.
    util::xml::StrX::getTranscoder();
    xercesc::XercesDOMParser parser;
    // Without this the elements would have no local name and no namespace, and Element::name would
    // stay empty.
    parser.setDoNamespaces(true);
    parser.setValidationScheme(xercesc::XercesDOMParser::Val_Never);
    parser.setLoadExternalDTD(false);
    // HandlerBase throws on a fatal error, so output that is not well-formed fails the test
    // instead of yielding half a tree.
    xercesc::HandlerBase fehlerWerfen;
    parser.setErrorHandler(&fehlerWerfen);
    xercesc::MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "test", false);
    parser.parse(quelle);
    // The nodes belong to the local parser; lies copies everything into strings before it goes.
    return lies(*parser.getDocument()->getDocumentElement());
}

class ErgebnisXmlTest : public ::testing::Test {
protected:
    ErgebnisXmlTest() : block("/Palvex[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]") {
        block.setNutzdatenticket("T1");
        // Errors added to ergebnis from here on refer to this block and carry its ticket T1,
        // unless a test sets another block.
        ergebnis.setAktuelleNutzdaten(&block);
    }

    std::unique_ptr<YelErgebnis> mitLimit(int limit) {
        // The objects made here share one settings double, so a second call changes the number
        // behind the first object too. The limit test is done with its first object before it asks
        // for the next.
        einstellungen.zahlen["validieren.fehler_max"] = limit;
        auto neu = std::make_unique<YelErgebnis>(nullptr, nullptr, nullptr, &einstellungen);
        neu->setAktuelleNutzdaten(&block);
        return neu;
    }

    // A rule error with every usual part. Its path ends in Kz81 and its indices are {1, 1, 1, 2},
    // so Feldidentifikator Kz81, Mehrfachzeilenindex 2 and LfdNrVordruck 1 are expected.
    static void regelfehler(YelErgebnis& ziel, const std::string& regel) {
        ziel.addFehler(regel, "110085037",
                       new YELIdentifier("/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81",
                                         std::vector<int>{1, 1, 1, 2}),
                       nullptr, "Kz81 ist falsch", 1);
    }

    // Takes the text by value and returns what was written, so the caller's constant can be used
    // again. By default it starts a new document and asks for no details.
    std::string geschrieben(const YelErgebnis& quelle, std::string xml = "", bool ohneDetails = true) {
        quelle.schreibeErgebnisXml(xml, ohneDetails);
        return xml;
    }

    // Declared before ergebnis and so destroyed after it; the result object is given a pointer to
    // this block.
    YELDaten block;
    EinstellungenDouble einstellungen;
    YelErgebnis ergebnis{nullptr, nullptr, nullptr, nullptr};
};

// A document as a caller might hand in, with the right root and namespace around the given
// content.
std::string alteDatei(const std::string& inhalt) {
    return std::string("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<KivoBearbeiteVorgang xmlns=\"") + namensraum +
           "\">" + inhalt + "</KivoBearbeiteVorgang>";
}

TEST_F(ErgebnisXmlTest, ANewDocumentWithoutErrorsHoldsOneEmptyErfolgInTheResultNamespace) {
    const std::string xml = geschrieben(ergebnis);
    // rfind with position 0 looks at the start only: the result is 0 if the text begins with the
    // declaration and npos otherwise.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"", 0), 0u) << xml;
    const Element wurzel = liesZurueck(xml);
    EXPECT_EQ(wurzel.name, "KivoBearbeiteVorgang");
    EXPECT_EQ(wurzel.namensraum, namensraum);
    EXPECT_EQ(wurzel.prefix, "");
    // ASSERT instead of EXPECT, because the lines below index into kinder and must not run when
    // the child is missing.
    ASSERT_EQ(wurzel.kindNamen(), std::vector<std::string>{"Erfolg"});
    EXPECT_EQ(wurzel.kinder[0].namensraum, namensraum);
    EXPECT_TRUE(wurzel.kinder[0].kinder.empty());
    EXPECT_EQ(wurzel.kinder[0].text, "");
}

TEST_F(ErgebnisXmlTest, ErrorsAreWrittenInReportOrderWithTheTablesChildren) {
    regelfehler(ergebnis, "R1");
    ergebnis.addPluginFehler(80, "Die Landesnummer");
    // No field, no rule and no text: what remains is the ticket and the error number.
    ergebnis.addPluginFehler(89, "");
    const Element wurzel = liesZurueck(geschrieben(ergebnis));
    ASSERT_EQ(wurzel.kindNamen(),
              (std::vector<std::string>{"FehlerRegelpruefung", "FehlerRegelpruefung", "FehlerRegelpruefung"}));
    const Element& regel = wurzel.kinder[0];
    EXPECT_EQ(regel.kindNamen(), (std::vector<std::string>{"Nutzdatenticket", "Feldidentifikator",
                                                            "Mehrfachzeilenindex", "LfdNrVordruck", "RegelName",
                                                            "FachlicheFehlerId", "Text"}));
    EXPECT_EQ(regel.kind("Nutzdatenticket").text, "T1");
    EXPECT_EQ(regel.kind("Feldidentifikator").text, "Kz81");
    EXPECT_EQ(regel.kind("Mehrfachzeilenindex").text, "2");
    EXPECT_EQ(regel.kind("LfdNrVordruck").text, "1");
    EXPECT_EQ(regel.kind("RegelName").text, "R1");
    EXPECT_EQ(regel.kind("FachlicheFehlerId").text, "110085037");
    EXPECT_EQ(regel.kind("Text").text, "Kz81 ist falsch");
    EXPECT_EQ(wurzel.kinder[1].kindNamen(),
              (std::vector<std::string>{"Nutzdatenticket", "FachlicheFehlerId", "Text"}));
    // The plug-in error's number appears as text in FachlicheFehlerId; without a rule or field
    // there is no RegelName or Feldidentifikator.
    EXPECT_EQ(wurzel.kinder[1].kind("FachlicheFehlerId").text, "80");
    // A plug-in error without any text writes no Text element.
    EXPECT_EQ(wurzel.kinder[2].kindNamen(), (std::vector<std::string>{"Nutzdatenticket", "FachlicheFehlerId"}));
    for (const Element& fehler : wurzel.kinder) {
        EXPECT_EQ(fehler.namensraum, namensraum);
        for (const Element& kind : fehler.kinder) {
            EXPECT_EQ(kind.namensraum, namensraum) << kind.name;
        }
    }
}

TEST_F(ErgebnisXmlTest, UntersachbereichPrivateKennnummerAndTheEmptyTicket) {
    YELErklDaten erkl;
    const YELIdentifier mitUsb("/A/Kz83", {2, 5}, 7);
    // Stored under mitUsb, while the error below gets a copy of it; the lookup therefore has to go
    // by the identifier's content and not by its address.
    erkl.setPrivateKennnummer(mitUsb, "PK-1");
    ergebnis.setAktuelleNutzdaten(&erkl);
    ergebnis.addFehler("R", "1", new YELIdentifier(mitUsb), nullptr, "t", 1);
    // Differs from the first error in three ways: a name without a path, which stays "Kz84", no
    // stored PrivateKennnummer, and INT_MIN as Untersachbereich.
    ergebnis.addFehler("R", "2", new YELIdentifier("Kz84", {1, 1}, INT_MIN), nullptr, "t", 1);
    const Element wurzel = liesZurueck(geschrieben(ergebnis));
    ASSERT_EQ(wurzel.kinder.size(), 2u);
    const Element& erster = wurzel.kinder[0];
    EXPECT_EQ(erster.kindNamen(), (std::vector<std::string>{"Nutzdatenticket", "Feldidentifikator",
                                                             "Mehrfachzeilenindex", "LfdNrVordruck",
                                                             "Untersachbereich", "PrivateKennnummer", "RegelName",
                                                             "FachlicheFehlerId", "Text"}));
    // erkl was given no ticket, so the placeholder is expected instead of T1.
    EXPECT_EQ(erster.kind("Nutzdatenticket").text, "-");
    EXPECT_EQ(erster.kind("Mehrfachzeilenindex").text, "5");
    EXPECT_EQ(erster.kind("LfdNrVordruck").text, "2");
    EXPECT_EQ(erster.kind("Untersachbereich").text, "7");
    EXPECT_EQ(erster.kind("PrivateKennnummer").text, "PK-1");
    const Element& zweiter = wurzel.kinder[1];
    EXPECT_EQ(zweiter.kind("Feldidentifikator").text, "Kz84");
    // INT_MIN is written as "-2"; a plain -2 would have left the element out.
    EXPECT_EQ(zweiter.kind("Untersachbereich").text, "-2");
    EXPECT_THROW(zweiter.kind("PrivateKennnummer"), std::out_of_range);
}

TEST_F(ErgebnisXmlTest, WritesIso885915Bytes) {
    ergebnis.addPluginFehler(1, "M\xE4rz: 5 \xA4");
    const std::string xml = geschrieben(ergebnis);
    // Searches the raw output, because reading it back would not tell a real byte from a character
    // reference. 0xE4 is the a umlaut and 0xA4 the euro sign in ISO-8859-15.
    EXPECT_NE(xml.find("<Text>M\xE4rz: 5 \xA4</Text>"), std::string::npos) << xml;
    EXPECT_EQ(liesZurueck(xml).kinder[0].kind("Text").text, "M\xE4rz: 5 \xA4");
}

TEST_F(ErgebnisXmlTest, BytesXmlCannotCarryBecomeQuestionMarks) {
    // The literal is split because a hex escape takes in all hex digits that follow: "\x01b" would
    // be one character. The length of 15 is given since the text contains a zero byte, where a
    // plain conversion would stop.
    ergebnis.addPluginFehler(1, std::string("a\x01" "b\x0B\x0C\x1F" "c\td\ne\rf\0g", 15));
    const Element wurzel = liesZurueck(geschrieben(ergebnis));
    // Five bytes turn into "?", while tab, line feed and carriage return survive. The last must
    // have been written as a character reference, as a parser turns a bare carriage return into a
    // line feed.
    EXPECT_EQ(wurzel.kinder[0].kind("Text").text, "a?b???c\td\ne\rf?g");
}

TEST_F(ErgebnisXmlTest, ErfolgDetailsComeFromADeclarationBlockWhenAllowed) {
    YELErklDaten erkl;
    erkl.setTelenummer("0221 4710345");
    erkl.setOrdnungsbegriff("OB-7");
    // Kind "O" with details allowed gives both children, another kind drops the Ordnungsbegriff,
    // and ohneDetails leaves Erfolg empty although both values are set.
    struct Fall {
        const char* art;
        bool ohneDetails;
        std::vector<std::string> kinder;
    } faelle[] = {
        {"O", false, {"Telenummer", "Ordnungsbegriff"}},
        {"S", false, {"Telenummer"}},
        {"O", true, {}},
    };
    for (const Fall& fall : faelle) {
        erkl.setOrdnungsbegriffArt(fall.art);
        YelErgebnis leer(nullptr, nullptr, nullptr, nullptr);
        leer.setAktuelleNutzdaten(&erkl);
        // Copied into a value on purpose: kind returns a reference into the temporary tree, which
        // is gone after this statement.
        const Element erfolg = liesZurueck(geschrieben(leer, "", fall.ohneDetails)).kind("Erfolg");
        EXPECT_EQ(erfolg.kindNamen(), fall.kinder) << fall.art << fall.ohneDetails;
        if (!fall.kinder.empty()) {
            EXPECT_EQ(erfolg.kind("Telenummer").text, "0221 4710345");
        }
    }
    // A plain block has no details to give.
    EXPECT_TRUE(liesZurueck(geschrieben(ergebnis, "", false)).kind("Erfolg").kinder.empty());
}

TEST_F(ErgebnisXmlTest, ExtendingADocumentReplacesRemovesOrLeavesOutErfolg) {
    const std::string mitErfolg = alteDatei("<Erfolg/><Andere>x</Andere>");
    const std::string ohneErfolg = alteDatei("<Andere>x</Andere>");
    // Erfolg comes after Andere: the old one in front was removed and the new one appended at the
    // end.
    EXPECT_EQ(liesZurueck(geschrieben(ergebnis, mitErfolg)).kindNamen(),
              (std::vector<std::string>{"Andere", "Erfolg"}));
    // A document that had no Erfolg does not gain one, even though there is no error.
    EXPECT_EQ(liesZurueck(geschrieben(ergebnis, ohneErfolg)).kindNamen(), std::vector<std::string>{"Andere"});
    // Only an Erfolg directly below the root counts.
    const Element verschachtelt = liesZurueck(geschrieben(ergebnis, alteDatei("<Andere><Erfolg/></Andere>")));
    EXPECT_EQ(verschachtelt.kindNamen(), std::vector<std::string>{"Andere"});
    EXPECT_EQ(verschachtelt.kinder[0].kindNamen(), std::vector<std::string>{"Erfolg"});
    regelfehler(ergebnis, "R1");
    // With an error the old Erfolg goes and none takes its place.
    EXPECT_EQ(liesZurueck(geschrieben(ergebnis, mitErfolg)).kindNamen(),
              (std::vector<std::string>{"Andere", "FehlerRegelpruefung"}));
}

TEST_F(ErgebnisXmlTest, ElementsAddedToARootWithoutNamespaceStillCarryTheResultNamespace) {
    regelfehler(ergebnis, "R1");
    const Element wurzel = liesZurueck(geschrieben(ergebnis, "<KivoBearbeiteVorgang/>"));
    // The root keeps its empty namespace; the added error and its children bring the result
    // namespace themselves.
    EXPECT_EQ(wurzel.namensraum, "");
    ASSERT_EQ(wurzel.kinder.size(), 1u);
    EXPECT_EQ(wurzel.kinder[0].namensraum, namensraum);
    EXPECT_EQ(wurzel.kinder[0].kinder[0].namensraum, namensraum);
}

TEST_F(ErgebnisXmlTest, TheLimitCountsTheErrorsAlreadyInTheDocument) {
    // Two errors for the count, one directly below the root and one inside Gruppe, plus an Erfolg
    // that could be replaced.
    const std::string zweiVorhanden =
        alteDatei("<FehlerRegelpruefung/><Gruppe><FehlerRegelpruefung/></Gruppe><Erfolg/>");
    auto limitZwei = mitLimit(2);
    EXPECT_EQ(liesZurueck(geschrieben(*limitZwei, zweiVorhanden)).kindNamen(),
              (std::vector<std::string>{"FehlerRegelpruefung", "Gruppe"}));

    auto limitDrei = mitLimit(3);
    regelfehler(*limitDrei, "R1");
    regelfehler(*limitDrei, "R2");
    regelfehler(*limitDrei, "R3");
    // One error is there and the limit is 3, so two of the three kept ones fit: R1 and R2 are
    // appended and R3 is left out.
    const Element wurzel = liesZurueck(geschrieben(*limitDrei, alteDatei("<FehlerRegelpruefung/>")));
    ASSERT_EQ(wurzel.kinder.size(), 3u);
    EXPECT_EQ(wurzel.kinder[1].kind("RegelName").text, "R1");
    EXPECT_EQ(wurzel.kinder[2].kind("RegelName").text, "R2");
}

TEST_F(ErgebnisXmlTest, FailuresThrowXmlErrorAndLeaveTheCallersTextAsItWas) {
    const std::string parse = "Fehler beim Parsen des Fehlerrueckgabe-XMLs: ";
    const std::string wurzelText = "Root-Element hat nicht den Tag-Namen \"KivoBearbeiteVorgang\"";
    // Entity a is ten characters long, and b to f each refer ten times to the one before, so &f;
    // would expand to 1,000,000 characters from a few hundred bytes.
    std::string bombe = "<?xml version=\"1.0\"?><!DOCTYPE KivoBearbeiteVorgang [<!ENTITY a \"aaaaaaaaaa\">";
    for (const char* stufe : {"b", "c", "d", "e", "f"}) {
        // The preceding letter: for "b" it is "a", for "f" it is "e".
        const std::string vorige(1, static_cast<char>(stufe[0] - 1));
        bombe += std::string("<!ENTITY ") + stufe + " \"";
        for (int i = 0; i < 10; ++i) {
            bombe += "&" + vorige + ";";
        }
        bombe += "\">";
    }
    bombe += "]><KivoBearbeiteVorgang>&f;</KivoBearbeiteVorgang>";
    struct Fall {
        std::string eingabe;
        std::string meldungsanfang;
    } faelle[] = {
        {"<KivoBearbeiteVorgang><Erfolg>", parse},
        {"kein XML", parse},
        {"<Palvex/>", wurzelText},
        {"<k:KivoBearbeiteVorgang xmlns:k=\"urn:k\"/>", wurzelText},
        {"<?xml version=\"1.0\"?><!DOCTYPE KivoBearbeiteVorgang [<!ENTITY e SYSTEM \"file:///etc/hostname\">]>"
         "<KivoBearbeiteVorgang>&e;</KivoBearbeiteVorgang>",
         parse},
        {bombe, parse},
    };
    for (const Fall& fall : faelle) {
        std::string xml = fall.eingabe;
        try {
            ergebnis.schreibeErgebnisXml(xml, true);
            ADD_FAILURE() << "no exception for " << fall.eingabe;
        } catch (const YelErgebnis::XmlError& fehler) {
            // Just the beginning is compared, because what follows a parse error is the parser's
            // own wording. For the root errors the text is known in full and is compared
            // completely below.
            EXPECT_EQ(std::string(fehler.what()).rfind(fall.meldungsanfang, 0), 0u) << fehler.what();
            if (fall.meldungsanfang == wurzelText) {
                EXPECT_EQ(fehler.what(), wurzelText);
            }
        }
        // Runs after every case, whichever message came: a failed call must not have touched the
        // text.
        EXPECT_EQ(xml, fall.eingabe);
    }
}

TEST_F(ErgebnisXmlTest, AParserMessageQuotingACharacterOutsideTheCharsetStaysAnXmlError) {
    // The three bytes are one character in UTF-8 that ISO-8859-15 does not have. The element is
    // not closed, and the parser names it in its message.
    const std::string fremd =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><KivoBearbeiteVorgang><\xE4\xB8\xAD></KivoBearbeiteVorgang>";
    std::string xml = fremd;
    try {
        ergebnis.schreibeErgebnisXml(xml, true);
        ADD_FAILURE() << "no exception";
    } catch (const YelErgebnis::XmlError& fehler) {
        const std::string meldung = fehler.what();
        EXPECT_EQ(meldung.rfind("Fehler beim Parsen des Fehlerrueckgabe-XMLs: ", 0), 0u) << meldung;
        // The foreign character arrives as "?" in the message; failing to convert it must not
        // replace the XmlError by another exception.
        EXPECT_NE(meldung.find('?'), std::string::npos) << meldung;
    }
    EXPECT_EQ(xml, fremd);
}

TEST_F(ErgebnisXmlTest, ADocumentTheCharsetCannotWriteIsAnXmlError) {
    // An element name outside ISO-8859-15 cannot be written as a reference.
    const std::string fremd = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><KivoBearbeiteVorgang><\xE4\xB8\xAD/>"
                              "</KivoBearbeiteVorgang>";
    std::string xml = fremd;
    try {
        ergebnis.schreibeErgebnisXml(xml, true);
        ADD_FAILURE() << "no exception: " << xml;
    } catch (const YelErgebnis::XmlError& fehler) {
        // This text parses and is extended without trouble; the failure comes at the very end,
        // when the serializer writes.
        EXPECT_STREQ(fehler.what(), "DOM-Dokument kann nicht in Fehlerrueckgabe-XML umgewandelt werden");
    }
    EXPECT_EQ(xml, fremd);
}

// The root and below it a chain of elements, ebenen levels in all.
std::string verschachtelt(std::size_t ebenen) {
    std::string xml = "<KivoBearbeiteVorgang>";
    // Starts at 1 because the root is the first level: for 1000 levels, 999 elements are nested
    // below it.
    for (std::size_t i = 1; i < ebenen; ++i) {
        xml += "<a>";
    }
    for (std::size_t i = 1; i < ebenen; ++i) {
        xml += "</a>";
    }
    return xml + "</KivoBearbeiteVorgang>";
}

TEST_F(ErgebnisXmlTest, ACallerDocumentNestedDeeperThan1000ElementsIsRefused) {
    // Exactly at the limit, which is still allowed.
    std::string xml = verschachtelt(1000);
    ergebnis.schreibeErgebnisXml(xml, true);
    EXPECT_EQ(liesZurueck(xml).kindNamen(), std::vector<std::string>{"a"});
    // Depth is per path: many shallow siblings with text and comments between them are fine.
    std::string breit = "<KivoBearbeiteVorgang>";
    // 1500 siblings, none of them deeper than level 3. If the count did not fall again on leaving
    // an element, this would be refused.
    for (int i = 0; i < 1500; ++i) {
        breit += "<a>x<b><!--c--></b>y</a>z";
    }
    xml = breit + "</KivoBearbeiteVorgang>";
    ergebnis.schreibeErgebnisXml(xml, true);
    EXPECT_EQ(liesZurueck(xml).kinder.size(), 1500u);
    // Written back pretty-printed, such a text would grow with the square of its depth.
    for (std::size_t ebenen : {1001, 20000}) {
        // 1001 is the first depth past the limit; 20000 shows that a far deeper text ends with the
        // same message.
        const std::string tief = verschachtelt(ebenen);
        xml = tief;
        try {
            ergebnis.schreibeErgebnisXml(xml, true);
            ADD_FAILURE() << "no exception for " << ebenen;
        } catch (const YelErgebnis::XmlError& fehler) {
            EXPECT_STREQ(fehler.what(), "Fehler beim Parsen des Fehlerrueckgabe-XMLs: Die XML-Daten sind tiefer als "
                                        "1000 Ebenen verschachtelt.");
        }
        EXPECT_EQ(xml, tief);
    }
}

TEST_F(ErgebnisXmlTest, ARecordWithoutBlockCannotBeWritten) {
    YelErgebnis ohneBlock(nullptr, nullptr, nullptr, nullptr);
    // No block has been set, so the error is kept without one. Adding it works; writing it is what
    // fails.
    ohneBlock.addPluginFehler(80, "t");
    std::string xml;
    try {
        ohneBlock.schreibeErgebnisXml(xml, true);
        ADD_FAILURE() << "no exception";
    } catch (const YelErgebnis::XmlError& fehler) {
        EXPECT_STREQ(fehler.what(),
                     "Fehler kann zum Fehlerrueckgabe-XML nicht hinzugefuegt werden, da er einen keinen gueltigen "
                     "Verweis auf Nutzdaten enthaelt.");
    }
    // The new document had already been started when the error was found, yet nothing of it
    // reaches the caller.
    EXPECT_EQ(xml, "");
}

TEST_F(ErgebnisXmlTest, ADocumentTypeIsRefusedWithoutLoadingIt) {
    for (const std::string& mitDoctype : {
             std::string("<?xml version=\"1.0\"?><!DOCTYPE KivoBearbeiteVorgang SYSTEM "
                         "\"file:///nicht/vorhanden/kivo.dtd\"><KivoBearbeiteVorgang><Erfolg/></KivoBearbeiteVorgang>"),
             // Each reference gets a copy of the entity: 90 KB of text would take more than a gigabyte.
             "<!DOCTYPE KivoBearbeiteVorgang [<!ENTITY a \"" + std::string(30000, 'x') +
                 "\">]><KivoBearbeiteVorgang>&a;&a;</KivoBearbeiteVorgang>",
         }) {
        // The first text names a DTD that does not exist, the second has an internal entity of
        // 30,000 characters used twice. Both must end as a parse error.
        std::string xml = mitDoctype;
        try {
            ergebnis.schreibeErgebnisXml(xml, true);
            ADD_FAILURE() << "no exception";
        } catch (const YelErgebnis::XmlError& fehler) {
            EXPECT_EQ(std::string(fehler.what()).rfind("Fehler beim Parsen des Fehlerrueckgabe-XMLs: ", 0), 0u)
                << fehler.what();
        }
        EXPECT_EQ(xml, mitDoctype);
    }
}

TEST_F(ErgebnisXmlTest, ADocumentWrittenOnceCanBeExtendedAgain) {
    regelfehler(ergebnis, "R1");
    // The inner call's output is the outer call's input. The same object adds its one error both
    // times, so two are expected.
    const std::string zweimal = geschrieben(ergebnis, geschrieben(ergebnis));
    const Element wurzel = liesZurueck(zweimal);
    EXPECT_EQ(wurzel.kindNamen(), (std::vector<std::string>{"FehlerRegelpruefung", "FehlerRegelpruefung"}));
}

// The thread keeps its parser for callers' documents from one call to the
// next: after a refused text, a broken one or one written before, a
// caller's document is appended to as the first time.
TEST_F(ErgebnisXmlTest, EachCallersDocumentIsWrittenAsTheFirstWhateverCameBefore) {
    regelfehler(ergebnis, "Regel_1");
    const std::string vorhanden = alteDatei("<FehlerRegelpruefung><Nutzdatenticket>T0</Nutzdatenticket>"
                                            "</FehlerRegelpruefung>");
    const std::string erstes = geschrieben(ergebnis, vorhanden);
    // These leave the parser in different states: a failed parse, a refusal after a finished
    // parse, a normal write, a wrong root found after the parse, and an empty text that does not
    // use the parser at all.
    for (const std::string& davor : {std::string("kein XML"), verschachtelt(1001), alteDatei("<Erfolg/>"),
                                     std::string("<Palvex/>"), std::string()}) {
        try {
            // Only what the call leaves behind matters, so its result is dropped and an XmlError,
            // which some of these texts cause, is ignored.
            geschrieben(ergebnis, davor);
        } catch (const YelErgebnis::XmlError&) {
        }
        // Compared byte for byte with the first result, so that leftover content or a changed
        // setting in the kept parser would show.
        EXPECT_EQ(geschrieben(ergebnis, vorhanden), erstes) << davor;
    }
}

}  // namespace
}  // namespace kivo::yel2
