#include "rules/engine/reader/nxml_reader.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <thread>

#include "rules/engine/daten_impl.h"
#include "rules/engine/exceptions.h"
#include "rules/engine/reader/steuerungs_information.h"
#include "rules/engine/testing/aufzeichnender_logger.h"

// Counts the bytes requested from operator new on this thread while a
// ZaehlendeAllokation is alive, so that a test can show that reading a text
// allocates nothing in proportion to what its entities would expand to.
namespace {
thread_local bool allokationenZaehlen = false;
thread_local std::size_t angeforderteBytes = 0;
}  // namespace

// The replaced operators pair malloc with free, which GCC cannot see.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t groesse) {
    if (allokationenZaehlen) {
        angeforderteBytes += groesse;
    }
    if (void* speicher = std::malloc(groesse == 0 ? 1 : groesse)) {
        return speicher;
    }
    throw std::bad_alloc();
}
void operator delete(void* speicher) noexcept { std::free(speicher); }
void operator delete(void* speicher, std::size_t) noexcept { std::free(speicher); }

namespace palvexrules_21_0 {
namespace {

struct ZaehlendeAllokation {
    ZaehlendeAllokation() {
        angeforderteBytes = 0;
        allokationenZaehlen = true;
    }
    ~ZaehlendeAllokation() { allokationenZaehlen = false; }
    std::size_t bytes() const { return angeforderteBytes; }
};

const std::string KOPF = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>";
const std::string PFAD = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung";

const std::string BEISPIEL =
    KOPF +
    "<Anmeldungssteuern art=\"UStVA\" version=\"201401\"><Steuerfall><Umsatzsteuervoranmeldung>"
    "<Kz81>100</Kz81><Kz81>200</Kz81><Kz09></Kz09></Umsatzsteuervoranmeldung></Steuerfall>"
    "<Steuerfall><Umsatzsteuervoranmeldung><Kz81>5</Kz81></Umsatzsteuervoranmeldung></Steuerfall>"
    "</Anmeldungssteuern>";

// Records every setWert call in order, on top of the map-backed data.
struct AufzeichnendeDaten : DatenImpl {
    struct Aufruf {
        std::string name;
        std::vector<int> indices;
        std::string wert;
        bool operator==(const Aufruf& o) const { return name == o.name && indices == o.indices && wert == o.wert; }
    };
    void setWert(const IIdentifier* id, std::string wert) override {
        aufrufe.push_back({id->getName(), id->getIndices(), wert});
        DatenImpl::setWert(id, wert);
    }
    std::vector<Aufruf> aufrufe;
};

class NXMLReaderTest : public ::testing::Test {
protected:
    void lies(const std::string& text) {
        NXMLReaderKontext kontext{&steuerung, &daten, &zusatzdaten};
        NXMLReader().read(text, kontext, datenarten, &logger, fehler);
    }

    SteuerungsInformation steuerung;
    AufzeichnendeDaten daten;
    std::map<std::string, std::string> zusatzdaten;
    std::vector<std::string> datenarten;
    AufzeichnenderLogger logger;
    std::vector<Einlesefehler> fehler;
};

TEST_F(NXMLReaderTest, MakesOneFieldPerLeafWithItsOccurrenceIndices) {
    lies(BEISPIEL);
    using A = AufzeichnendeDaten::Aufruf;
    const std::vector<A> erwartet{
        {PFAD + "/Kz81", {1, 1, 1, 1}, "100"},
        {PFAD + "/Kz81", {1, 1, 1, 2}, "200"},
        {PFAD + "/Kz09", {1, 1, 1, 1}, ""},
        {PFAD + "/Kz81", {1, 2, 1, 1}, "5"},
    };
    EXPECT_EQ(daten.aufrufe, erwartet);
    EXPECT_EQ(steuerung.getDatenart(), "UStVA");
    EXPECT_EQ(steuerung.getVersion(), "201401");
    EXPECT_TRUE(fehler.empty());
}

TEST_F(NXMLReaderTest, WritesTheDebugDumpInDataOrder) {
    logger.debugAn = true;
    lies(BEISPIEL);
    const std::string feld = "/[]/Anmeldungssteuern[1]/Steuerfall[";
    const std::string erwartet =
        "Ergebnis des N-XML-Readers (UStVA_201401): <Testfall aktiv=\"ja\" nr=\"0\" beschreibung=\"Datenartversion "
        "laut N-XML-Reader: UStVA-201401\" methodName=\"checkAll\"><Daten>"
        "<Feld name=\"" + feld + "1]/Umsatzsteuervoranmeldung[1]/Kz09[1]\" wert=\"\"/>"
        "<Feld name=\"" + feld + "1]/Umsatzsteuervoranmeldung[1]/Kz81[1]\" wert=\"100\"/>"
        "<Feld name=\"" + feld + "1]/Umsatzsteuervoranmeldung[1]/Kz81[2]\" wert=\"200\"/>"
        "<Feld name=\"" + feld + "2]/Umsatzsteuervoranmeldung[1]/Kz81[1]\" wert=\"5\"/>"
        "</Daten><Ergebnis></Ergebnis></Testfall>";
    const auto zeilen = logger.texte("debug");
    ASSERT_FALSE(zeilen.empty());
    EXPECT_EQ(zeilen.front(), "Nutzdaten: " + BEISPIEL);
    EXPECT_EQ(zeilen.back(), erwartet);
}

TEST_F(NXMLReaderTest, EscapesValuesInTheDebugDump) {
    logger.debugAn = true;
    lies(KOPF + "<A version=\"1\"><B>x &lt; &amp; &quot;y&quot;</B></A>");
    EXPECT_NE(logger.texte("debug").back().find("wert=\"x &lt; &amp; &quot;y&quot;\""), std::string::npos);
}

TEST_F(NXMLReaderTest, ReportsAMissingVersion) {
    for (const std::string wurzel : {"<A>", "<A version=\"\">", "<A version=\"null\">"}) {
        fehler.clear();
        logger.zeilen.clear();
        lies(KOPF + wurzel + "<B>1</B></A>");
        ASSERT_EQ(fehler.size(), 1u) << wurzel;
        EXPECT_EQ(fehler[0].code, "versionNichtGesetzt");
        EXPECT_EQ(fehler[0].text, "Es wurde keine Versioninformation f\xFCr die Datenart gesetzt.");
        EXPECT_EQ(logger.texte("error"),
                  std::vector<std::string>{"Das Attribut 'version' ist im Element A nicht gesetzt."});
    }
    EXPECT_EQ(steuerung.getDatenart(), "A");  // without art, the root's local name
    const IdentifierImpl b("/A/B", {1, 1}, -2);
    EXPECT_EQ(daten.getWert(&b), "1");
}

TEST_F(NXMLReaderTest, ReportsAttributesOutsideTheRoot) {
    lies(KOPF +
         "<A version=\"1\" art=\"X\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xsi:noNamespaceSchemaLocation=\"s.xsd\"><B c=\"1\">1</B><C xsi:nil=\"true\"/></A>");
    ASSERT_EQ(fehler.size(), 2u);
    EXPECT_EQ(fehler[0].code, "attributeVorhanden");
    EXPECT_EQ(fehler[0].text, "Es existieren XML-Elemente mit Attributen.");
    EXPECT_EQ(logger.texte("error").front(), "Das Element B besitzt zus\xE4tzliche Attribute.");
    fehler.clear();
    lies(KOPF + "<A version=\"1\" extra=\"2\"><B>1</B></A>");
    EXPECT_EQ(fehler.size(), 1u);
}

TEST_F(NXMLReaderTest, CountsSiblingsPerParentInstance) {
    lies(KOPF + "<A version=\"1\"><P><X>a</X><Y>b</Y><X>c</X></P><P><X>d</X></P>text<Q>q</Q></A>");
    using A = AufzeichnendeDaten::Aufruf;
    const std::vector<A> erwartet{
        {"/A/P/X", {1, 1, 1}, "a"}, {"/A/P/Y", {1, 1, 1}, "b"}, {"/A/P/X", {1, 1, 2}, "c"},
        {"/A/P/X", {1, 2, 1}, "d"}, {"/A/Q", {1, 1}, "q"},
    };
    EXPECT_EQ(daten.aufrufe, erwartet);
}

TEST_F(NXMLReaderTest, CollectsZusatzdatenApart) {
    lies(KOPF + "<A version=\"1\"><Zusatzdaten><N>1</N><M>2</M></Zusatzdaten>"
                "<Zusatzdaten><N>3</N></Zusatzdaten><B> x </B></A>");
    EXPECT_EQ(zusatzdaten, (std::map<std::string, std::string>{{"M", "2"}, {"N", "1"}}));
    ASSERT_EQ(daten.aufrufe.size(), 1u);
    EXPECT_EQ(daten.aufrufe[0].name, "/A/B");
    EXPECT_EQ(daten.aufrufe[0].indices, (std::vector<int>{1, 1}));
    EXPECT_EQ(daten.aufrufe[0].wert, " x ");
}

TEST_F(NXMLReaderTest, StartsFieldNamesBelowARootOfAListedDataKind) {
    datenarten = {"Anmeldungssteuern"};
    lies(BEISPIEL);
    EXPECT_EQ(daten.aufrufe.front().name, "/Steuerfall/Umsatzsteuervoranmeldung/Kz81");
    EXPECT_EQ(daten.aufrufe.front().indices, (std::vector<int>{1, 1, 1}));
}

TEST_F(NXMLReaderTest, KeepsIso885915BytesOfAValue) {
    const std::string wert = "M\xE4rz \xA4 \xDF\xBD";
    lies(KOPF + "<A version=\"1\"><B>" + wert + "</B></A>");
    ASSERT_EQ(daten.aufrufe.size(), 1u);
    EXPECT_EQ(daten.aufrufe[0].wert, wert);
}

TEST_F(NXMLReaderTest, RefusesAnEmptyPayload) {
    try {
        lies("");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Die \xFC" "bergebenen Nutzdaten d\xFCrfen nicht leer sein");
    }
}

TEST_F(NXMLReaderTest, ReportsABrokenDocumentAfterStoringTheValuesBefore) {
    logger.debugAn = true;
    for (const std::string& text : std::vector<std::string>{KOPF + "<A version=\"1\"><B>1</B><C>2</C><D>", KOPF}) {
        daten.aufrufe.clear();
        try {
            lies(text);
            FAIL() << text;
        } catch (const XMLException& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Fehler beim Parsen des N-XMLs: ", 0), 0u);
            EXPECT_GT(std::string(e.what()).size(), std::string("Fehler beim Parsen des N-XMLs: ").size());
        }
    }
    EXPECT_TRUE(daten.aufrufe.empty());
    lies(KOPF + "<A version=\"1\"><B>1</B></A>");  // the reader works again afterwards
    EXPECT_EQ(daten.aufrufe.size(), 1u);
}

TEST_F(NXMLReaderTest, KeepsValuesReadBeforeATruncation) {
    try {
        lies(KOPF + "<A version=\"1\"><B>1</B><C>2</C><D>");
    } catch (const XMLException&) {
    }
    EXPECT_EQ(daten.aufrufe.size(), 2u);
    for (const std::string& zeile : logger.texte("debug")) {
        EXPECT_EQ(zeile.find("Ergebnis des N-XML-Readers"), std::string::npos);
    }
}

// A payload must not pull local files into its values: neither through an
// external entity nor through an external DTD that declares one.
TEST_F(NXMLReaderTest, LoadsNoExternalEntityOrDtd) {
    const std::string geheim = "GEHEIMER-DATEIINHALT";
    // A folder of this run's own, so that two runs at once cannot meet.
    std::string ordner = ::testing::TempDir() + "nxml_reader_XXXXXX";
    ASSERT_NE(::mkdtemp(ordner.data()), nullptr) << ordner;
    const std::string datei = ordner + "/extern.txt";
    const std::string dtd = ordner + "/extern.dtd";
    std::ofstream(datei) << geheim;
    std::ofstream(dtd) << "<!ENTITY e \"" << geheim << "\">";
    struct Fall {
        std::string text;
        bool parsefehler;
    };
    const std::vector<Fall> faelle{
        {KOPF + "<!DOCTYPE A [<!ENTITY e SYSTEM \"file://" + datei + "\">]><A version=\"1\"><B>&e;</B></A>", true},
        {KOPF + "<!DOCTYPE A [<!ENTITY e SYSTEM \"" + datei + "\">]><A version=\"1\"><B>x&e;</B></A>", true},
        {KOPF + "<!DOCTYPE A [<!ENTITY % p SYSTEM \"" + dtd + "\"> %p;]><A version=\"1\"><B>&e;</B></A>", true},
        {KOPF + "<!DOCTYPE A SYSTEM \"" + dtd + "\"><A version=\"1\"><B>1</B></A>", true},
    };
    for (const Fall& fall : faelle) {
        daten.aufrufe.clear();
        try {
            lies(fall.text);
            EXPECT_FALSE(fall.parsefehler) << fall.text;
        } catch (const XMLException& e) {
            EXPECT_TRUE(fall.parsefehler) << fall.text << ": " << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("Fehler beim Parsen des N-XMLs: ", 0), 0u);
        }
        for (const AufzeichnendeDaten::Aufruf& aufruf : daten.aufrufe) {
            EXPECT_EQ(aufruf.wert.find(geheim), std::string::npos) << fall.text;
        }
    }
    std::remove(datei.c_str());
    std::remove(dtd.c_str());
    ::rmdir(ordner.c_str());
}

TEST_F(NXMLReaderTest, NestedEntitiesEndInAParseError) {
    // A few hundred bytes that would expand to ten million characters.
    std::string text = KOPF + "<!DOCTYPE A [<!ENTITY e0 \"0123456789\">";
    for (int ebene = 1; ebene <= 6; ++ebene) {
        text += "<!ENTITY e" + std::to_string(ebene) + " \"";
        for (int i = 0; i < 10; ++i) {
            text += "&e" + std::to_string(ebene - 1) + ";";
        }
        text += "\">";
    }
    text += "]><A version=\"1\"><B>&e6;</B></A>";
    try {
        lies(text);
        FAIL() << "the expansion was not refused";
    } catch (const XMLException& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Fehler beim Parsen des N-XMLs: ", 0), 0u) << e.what();
    }

    // A payload declares no entity at all: even an internal entity used in
    // the ordinary way ends the read.
    daten.aufrufe.clear();
    EXPECT_THROW(lies(KOPF + "<!DOCTYPE A [<!ENTITY e \"E\">]><A version=\"1\"><B>&e;&e;</B></A>"),
                 XMLException);
    EXPECT_TRUE(daten.aufrufe.empty());
}

// A payload brings no document type: whatever its declarations would expand
// to, the read ends at the declaration with the parser's error, having
// stored nothing and allocated no more than a small payload needs.
TEST_F(NXMLReaderTest, RefusesADocumentTypeBeforeExpandingAnything) {
    const std::string hundertKilobyte(100 * 1024, 'x');
    std::string zehntausendVerweise;
    for (int i = 0; i < 10000; ++i) {
        zehntausendVerweise += "&e;";
    }
    const std::string wurzel = "<A version=\"1\"><B>";
    const std::vector<std::string> faelle{
        KOPF + "<!DOCTYPE A [<!ELEMENT A ANY>]>" + wurzel + "1</B></A>",
        KOPF + "<!DOCTYPE A [<!ENTITY e \"" + hundertKilobyte + "\">]>" + wurzel + zehntausendVerweise + "</B></A>",
        KOPF + "<!DOCTYPE A SYSTEM \"a.dtd\">" + wurzel + "1</B></A>",
    };
    const std::string erwartet =
        "Fehler beim Parsen des N-XMLs: Die Nutzdaten d\xFCrfen keine Dokumenttyp-Deklaration (DOCTYPE) enthalten.";
    for (const std::string& text : faelle) {
        daten.aufrufe.clear();
        logger.zeilen.clear();
        std::string meldung;
        std::size_t allokiert = 0;
        {
            const ZaehlendeAllokation zaehler;
            try {
                lies(text);
            } catch (const XMLException& e) {
                meldung = e.what();
            }
            allokiert = zaehler.bytes();
        }
        EXPECT_EQ(meldung, erwartet) << text.substr(0, 80);
        EXPECT_TRUE(daten.aufrufe.empty());
        EXPECT_EQ(logger.texte("error"), std::vector<std::string>{erwartet.substr(31)});
        // The parser itself, the payload's debug line and a margin; the
        // expansion would be a gigabyte.
        EXPECT_LT(allokiert, 4 * text.size() + 4 * 1024 * 1024) << text.substr(0, 80);
    }
}

std::string verschachtelt(std::size_t tiefe) {
    std::string text = KOPF + "<A version=\"1\">";
    for (std::size_t i = 1; i < tiefe; ++i) {
        text += "<e>";
    }
    text += "x";
    for (std::size_t i = 1; i < tiefe; ++i) {
        text += "</e>";
    }
    return text + "</A>";
}

TEST_F(NXMLReaderTest, ReadsNestingUpToAThousandLevelsAndRefusesDeeper) {
    lies(verschachtelt(1000));
    ASSERT_EQ(daten.aufrufe.size(), 1u);
    std::string name = "/A";
    for (int i = 1; i < 1000; ++i) {
        name += "/e";
    }
    EXPECT_EQ(daten.aufrufe[0].name, name);
    EXPECT_EQ(daten.aufrufe[0].indices, std::vector<int>(1000, 1));
    EXPECT_EQ(daten.aufrufe[0].wert, "x");

    const std::string erwartet = "Fehler beim Parsen des N-XMLs: Die Nutzdaten sind tiefer als 1000 Ebenen verschachtelt.";
    for (const std::size_t tiefe : {1001, 100000}) {
        const std::string text = verschachtelt(tiefe);
        daten.aufrufe.clear();
        logger.zeilen.clear();
        std::string meldung;
        std::size_t allokiert = 0;
        {
            const ZaehlendeAllokation zaehler;
            try {
                lies(text);
            } catch (const XMLException& e) {
                meldung = e.what();
            }
            allokiert = zaehler.bytes();
        }
        EXPECT_EQ(meldung, erwartet) << tiefe;
        EXPECT_EQ(logger.texte("error"), std::vector<std::string>{erwartet.substr(31)});
        EXPECT_TRUE(daten.aufrufe.empty());
        EXPECT_LT(allokiert, 4 * text.size() + 4 * 1024 * 1024) << tiefe;
    }
}

// Each counter belongs to one instance of its parent; shapes in which paths
// recur, nest in themselves or leave and re-enter a Zusatzdaten block.
TEST_F(NXMLReaderTest, CountsOccurrencesPerParentInstanceInRecurringShapes) {
    using A = AufzeichnendeDaten::Aufruf;
    struct Fall {
        std::string inhalt;
        std::vector<A> erwartet;
    };
    std::vector<Fall> faelle{
        {"<P><X>1</X><X>2</X></P><Q><X>3</X></Q><P><X>4</X></P>",
         {{"/A/P/X", {1, 1, 1}, "1"}, {"/A/P/X", {1, 1, 2}, "2"}, {"/A/Q/X", {1, 1, 1}, "3"},
          {"/A/P/X", {1, 2, 1}, "4"}}},
        {"<X><X><X>1</X></X><X>2</X></X><X><X>3</X></X>",
         {{"/A/X/X/X", {1, 1, 1, 1}, "1"}, {"/A/X/X", {1, 1, 2}, "2"}, {"/A/X/X", {1, 2, 1}, "3"}}},
        {"<P><Q><X>1</X></Q><Q><X>2</X><X>3</X></Q></P><P><Q><X>4</X></Q></P>",
         {{"/A/P/Q/X", {1, 1, 1, 1}, "1"}, {"/A/P/Q/X", {1, 1, 2, 1}, "2"}, {"/A/P/Q/X", {1, 1, 2, 2}, "3"},
          {"/A/P/Q/X", {1, 2, 1, 1}, "4"}}},
        // The inner Zusatzdaten ends the block early, so the end of B closes
        // the level of A, and C is read as a top-level element.
        {"<Zusatzdaten><B><Zusatzdaten/></B></Zusatzdaten><C>1</C>", {{"/C", {1}, "1"}}},
    };
    // A parent with more different child names than a short list holds,
    // with a child of its own children in between: each name keeps its
    // count past the twentieth name, and the next parent starts again.
    Fall breit;
    for (int i = 0; i < 20; ++i) {
        const std::string name = "N" + std::to_string(i);
        breit.inhalt += "<" + name + ">" + name + "</" + name + ">";
        breit.erwartet.push_back({"/A/P/" + name, {1, 1, 1}, name});
        if (i == 10) {
            breit.inhalt += "<W><N1>w</N1><N1>v</N1></W>";
            breit.erwartet.push_back({"/A/P/W/N1", {1, 1, 1, 1}, "w"});
            breit.erwartet.push_back({"/A/P/W/N1", {1, 1, 1, 2}, "v"});
        }
    }
    breit.inhalt = "<P>" + breit.inhalt + "<N3>x</N3><N19>y</N19><W><N1>u</N1></W></P><P><N19>z</N19></P>";
    breit.erwartet.push_back({"/A/P/N3", {1, 1, 2}, "x"});
    breit.erwartet.push_back({"/A/P/N19", {1, 1, 2}, "y"});
    breit.erwartet.push_back({"/A/P/W/N1", {1, 1, 2, 1}, "u"});
    breit.erwartet.push_back({"/A/P/N19", {1, 2, 1}, "z"});
    faelle.push_back(breit);
    for (const Fall& fall : faelle) {
        daten = AufzeichnendeDaten();
        lies(KOPF + "<A version=\"1\">" + fall.inhalt + "</A>");
        EXPECT_EQ(daten.aufrufe, fall.erwartet) << fall.inhalt;
    }
}

// Each thread reuses one parser from read to read; a read started from
// inside another one, and reads on other threads, must not disturb it.
TEST_F(NXMLReaderTest, ReadsInsideAReadAndOnOtherThreadsStayApart) {
    struct LiestBeimErstenFeld : AufzeichnendeDaten {
        void setWert(const IIdentifier* id, std::string wert) override {
            if (aufrufe.empty()) {
                SteuerungsInformation steuerung;
                std::map<std::string, std::string> zusatz;
                NXMLReaderKontext kontext{&steuerung, &innen, &zusatz};
                std::vector<Einlesefehler> fehler;
                AufzeichnenderLogger logger;
                NXMLReader().read(KOPF + "<I version=\"2\"><J>innen</J></I>", kontext, {}, &logger, fehler);
            }
            AufzeichnendeDaten::setWert(id, wert);
        }
        AufzeichnendeDaten innen;
    };
    LiestBeimErstenFeld aussen;
    NXMLReaderKontext kontext{&steuerung, &aussen, &zusatzdaten};
    NXMLReader().read(BEISPIEL, kontext, datenarten, &logger, fehler);
    using A = AufzeichnendeDaten::Aufruf;
    EXPECT_EQ(aussen.innen.aufrufe, (std::vector<A>{{"/I/J", {1, 1}, "innen"}}));
    ASSERT_EQ(aussen.aufrufe.size(), 4u);
    EXPECT_EQ(aussen.aufrufe[3], (A{PFAD + "/Kz81", {1, 2, 1, 1}, "5"}));

    const auto liesOft = [](const std::string& blatt, std::vector<A>* ergebnis) {
        for (int i = 0; i < 50; ++i) {
            AufzeichnendeDaten daten;
            SteuerungsInformation steuerung;
            std::map<std::string, std::string> zusatz;
            NXMLReaderKontext kontext{&steuerung, &daten, &zusatz};
            std::vector<Einlesefehler> fehler;
            AufzeichnenderLogger logger;
            NXMLReader().read(KOPF + "<R version=\"1\"><" + blatt + ">" + std::to_string(i) + "</" + blatt + "></R>",
                              kontext, {}, &logger, fehler);
            ergebnis->insert(ergebnis->end(), daten.aufrufe.begin(), daten.aufrufe.end());
        }
    };
    std::vector<A> erstes;
    std::vector<A> zweites;
    // Readers are made one at a time: starting and stopping the parser
    // platform is not safe on two threads at once, and a thread's supply
    // stops its share when the thread ends. So the threads read in turn, each
    // with a supply of its own, and the main thread reads on after both.
    std::thread eins(liesOft, "X", &erstes);
    eins.join();
    std::thread zwei(liesOft, "Y", &zweites);
    zwei.join();
    std::vector<A> drittes;
    liesOft("Z", &drittes);
    ASSERT_EQ(drittes.size(), 50u);
    EXPECT_EQ(drittes[49], (A{"/R/Z", {1, 1}, "49"}));
    ASSERT_EQ(erstes.size(), 50u);
    ASSERT_EQ(zweites.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(erstes[i], (A{"/R/X", {1, 1}, std::to_string(i)}));
        EXPECT_EQ(zweites[i], (A{"/R/Y", {1, 1}, std::to_string(i)}));
    }
}

}  // namespace
}  // namespace palvexrules_21_0
