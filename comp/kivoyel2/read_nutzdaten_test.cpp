#include "kivoyel2/read_nutzdaten.h"

#include <gtest/gtest.h>

#include "kivoyel2/testing/aufzeichnender_host_logger.h"
#include "kivoyel2/testing/einfacher_kontext.h"
#include "kivoyel2/yel_nutzdaten_liste.h"

namespace kivo::yel2 {
namespace {

using testing::AufzeichnenderHostLogger;
using testing::EinfacherKontext;

const std::string KOPF = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>";
const std::string ANMELDUNG =
    "<Anmeldungssteuern art=\"UStVA\" version=\"201401\"><Steuerfall><Umsatzsteuervoranmeldung>"
    "<Jahr>2014</Jahr><Kz81>100</Kz81></Umsatzsteuervoranmeldung></Steuerfall></Anmeldungssteuern>";

std::string block(const std::string& inhalt, const std::string& kopf = "<NutzdatenHeader version=\"11\">"
                                                                       "<NutzdatenTicket>T1</NutzdatenTicket>"
                                                                       "</NutzdatenHeader>") {
    return "<Nutzdatenblock>" + kopf + inhalt + "</Nutzdatenblock>";
}

std::string anfrage(const std::string& bloecke) {
    return KOPF + "<Palvex><TransferHeader/><DatenTeil>" + bloecke + "</DatenTeil></Palvex>";
}

struct Lauf {
    explicit Lauf(const std::string& xml, bool debug = false) : kontext(xml) {
        logger.debugAn = debug;
        code = readNutzdaten(&kontext, &logger);
    }
    YELNutzdatenListe* liste() { return dynamic_cast<YELNutzdatenListe*>(kontext.nutzdaten.get()); }

    EinfacherKontext kontext;
    AufzeichnenderHostLogger logger;
    int code;
};

TEST(ReadNutzdatenTest, FailuresGiveTheirCodeAndLine) {
    struct Fall {
        const char* name;
        std::string xml;
        int code;
        // The frame's error lines, in order, at the end of the log (the
        // reader may write lines of its own before them); prefixes compared.
        std::vector<std::string> fehler;
    };
    const std::string einlese = "FEHLER: Einlesefehler: Code versionNichtGesetzt; Text \"";
    const std::string nulFehler = "FEHLER: Fehler beim Lesen der XML-Daten: Fehler bim Einlesen der XML-Daten in Zeile ";
    const std::string vorNul = anfrage(block("<Nutzdaten>" + ANMELDUNG + "</Nutzdaten>"));
    const std::string dritteZeile =
        "<DatenTeil><Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>T1</NutzdatenTicket>"
        "</NutzdatenHeader><Nutzdaten>" + ANMELDUNG.substr(0, 100);
    const Fall faelle[] = {
        {"Syntaxfehler", anfrage(block("<Nutzdaten>" + ANMELDUNG + "</Nutzdaten>")) + "<kaputt>", 610301006,
         {"FEHLER: Fehler beim Lesen der XML-Daten: "}},
        {"Syntaxfehler nach dem letzten Block",
         KOPF + "<Palvex><DatenTeil>" + block("<Nutzdaten>" + ANMELDUNG + "</Nutzdaten>") +
             "</DatenTeil><Ende></Palvex>",
         610301006, {"FEHLER: Fehler beim Lesen der XML-Daten: "}},
        {"UTF-8 erkl\xE4rt",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Palvex><DatenTeil>" +
             block("<Nutzdaten>" + ANMELDUNG + "</Nutzdaten>") + "</DatenTeil></Palvex>",
         610301006, {"FEHLER: Fehler beim Lesen der XML-Daten: "}},
        {"kein DatenTeil", KOPF + "<Palvex><Daten/></Palvex>", 610301252,
         {"FEHLER: Keinen DatenTeil in den XML-Daten gefunden"}},
        {"kein Block", anfrage(""), 610301006, {"FEHLER: Kein Nutzdatenblock in den XML-Daten gefunden"}},
        {"zweiter Block mit zwei Nutzdaten",
         anfrage(block("<Nutzdaten>" + ANMELDUNG + "</Nutzdaten>") +
                 block("<Nutzdaten>" + ANMELDUNG + "</Nutzdaten><Nutzdaten/>")),
         610301109, {"FEHLER: Mehrere Nutzdaten-Elemente innerhalb des 2. Nutzdatenblocks gefunden"}},
        {"Block ohne Nutzdaten", anfrage(block("")), 610301006,
         {"Kein Nutzdaten-Element innerhalb des 1. Nutzdatenblock gefunden"}},
        {"Wurzel ohne version",
         anfrage(block("<Nutzdaten><Anmeldungssteuern art=\"UStVA\"><Jahr>2014</Jahr></Anmeldungssteuern>"
                       "</Nutzdaten>")),
         610301006,
         {"FEHLER: Das Einlesen durch den YEL-Reader hat 1 Fehler geliefert: ", einlese}},
        // The parser would take a NUL for the end of the text and read
        // nothing after it; its place is given in line and column.
        {"NUL nach der Wurzel", vorNul + std::string(1, '\0') + "junk", 610301006,
         {nulFehler + "1 Spalte " + std::to_string(vorNul.size() + 1) +
          ". Nachricht: \"NUL-Zeichen (Byte 0) ist in XML-Daten nicht erlaubt\""}},
        {"NUL in einem Wert",
         KOPF + "\n<Palvex>\n" + dritteZeile + std::string(1, '\0') + ANMELDUNG.substr(100) +
             "</Nutzdaten></Nutzdatenblock></DatenTeil></Palvex>",
         610301006, {nulFehler + "3 Spalte " + std::to_string(dritteZeile.size() + 1) + ". "}},
        {"NUL als erstes Byte", std::string(1, '\0') + vorNul, 610301006, {nulFehler + "1 Spalte 1. "}},
        {"leeres Nutzdaten-Element", anfrage(block("<Nutzdaten/>")), 610001001,
         {"FEHLER: XMLException aufgetreten, Nachricht: "}},
        {"leere Nutzdaten mit Endtag", anfrage(block("<Nutzdaten></Nutzdaten>")), 610001001,
         {"FEHLER: XMLException aufgetreten, Nachricht: "}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Lauf lauf(fall.xml);
        EXPECT_EQ(lauf.code, fall.code);
        EXPECT_EQ(lauf.kontext.anzahlSetNutzdaten, 0);
        const std::vector<std::string> zeilen = lauf.logger.texte("error");
        ASSERT_GE(zeilen.size(), fall.fehler.size()) << ::testing::PrintToString(zeilen);
        const std::size_t erste = zeilen.size() - fall.fehler.size();
        for (std::size_t i = 0; i < fall.fehler.size(); ++i) {
            const std::string& zeile = zeilen[erste + i];
            EXPECT_EQ(zeile.compare(0, fall.fehler[i].size(), fall.fehler[i]), 0) << zeile;
        }
    }
}

TEST(ReadNutzdatenTest, ChildlessRootFailsInTheReaderWithItsMessage) {
    Lauf lauf(anfrage(block("<Nutzdaten><Anmeldungssteuern art=\"UStVA\" version=\"201401\"/></Nutzdaten>")));
    EXPECT_EQ(lauf.code, 610001001);
    const std::vector<std::string> zeilen = lauf.logger.texte("error");
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_NE(zeilen[0].find("Unexpected Exception"), std::string::npos) << zeilen[0];
}

TEST(ReadNutzdatenTest, DataPartIsHandedOverEvenWhenNoBlockFollows) {
    Lauf lauf(anfrage("<Leer/>"));
    EXPECT_EQ(lauf.code, 610301006);
    EXPECT_EQ(lauf.kontext.dokumente, std::vector<std::string>({"<Leer/>"}));
}

TEST(ReadNutzdatenTest, TwoBlocksWithTheirHeaders) {
    const std::string kopf1 =
        "<NutzdatenHeader version=\"11\" xmlns=\"http://example.org/h\">\n"
        "  <NutzdatenTicket>A&amp;B</NutzdatenTicket>\n"
        "  <Empfaenger\n id=\"F\">9198</Empfaenger>\n"
        "  <Hersteller><ProduktName>Prog</ProduktName><ProduktVersion>1.0</ProduktVersion></Hersteller>\n"
        "  <DatenLieferant>Lieferant</DatenLieferant>\n"
        "</NutzdatenHeader><NutzdatenHeader version=\"99\"><NutzdatenTicket>zweiter</NutzdatenTicket>"
        "</NutzdatenHeader>";
    const std::string xml =
        anfrage(block("<Nutzdaten>" + ANMELDUNG + "</Nutzdaten>", kopf1) + block("<Nutzdaten>" + ANMELDUNG +
                                                                                 "</Nutzdaten>", ""));
    Lauf lauf(xml);
    ASSERT_EQ(lauf.code, 0);
    EXPECT_EQ(lauf.kontext.anzahlSetNutzdaten, 1);
    ASSERT_NE(lauf.liste(), nullptr);
    ASSERT_EQ(lauf.liste()->size(), 2);

    const YELDaten& erster = *lauf.liste()->at(0);
    EXPECT_EQ(erster.getNutzdatenPfad(), "/Palvex[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]");
    EXPECT_EQ(erster.getNutzdatenticket(), "A&B");
    EXPECT_EQ(erster.getHeaderVersion(), "11");
    EXPECT_EQ(erster.getEmpfaenger(), "9198");
    EXPECT_EQ(erster.getEmpfaengerId(), "F");
    EXPECT_EQ(erster.getProduktName(), "Prog");
    EXPECT_EQ(erster.getProduktVersion(), "1.0");
    EXPECT_EQ(erster.getDatenLieferant(), "Lieferant");
    EXPECT_EQ(erster.getAnmeldungsVersion(), "201401");
    EXPECT_EQ(erster.getAnmeldungsArt(), "UStVA");
    const YELIdentifier kz81("/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81", {1, 1, 1, 1});
    EXPECT_EQ(lauf.liste()->at(0)->getWert(&kz81), "100");

    const YELDaten& zweiter = *lauf.liste()->at(1);
    EXPECT_EQ(zweiter.getNutzdatenPfad(), "/Palvex[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1]");
    EXPECT_EQ(zweiter.getNutzdatenticket(), "");
    EXPECT_EQ(zweiter.getHeaderVersion(), "");

    ASSERT_EQ(lauf.kontext.dokumente.size(), 1u);
    const std::size_t anfang = xml.find("<DatenTeil>") + 11;
    EXPECT_EQ(lauf.kontext.dokumente[0], xml.substr(anfang, xml.find("</DatenTeil>") - anfang));
}

TEST(ReadNutzdatenTest, OneBlockWritesExactlySevenReportLines) {
    Lauf lauf(anfrage(block("<Nutzdaten>" + ANMELDUNG + "</Nutzdaten>")));
    ASSERT_EQ(lauf.code, 0);
    using A = AufzeichnenderHostLogger::Aufruf;
    const std::vector<A> erwartet{
        {"report", "{{ Einstieg >>kivo::yel2::readNutzdaten<< ", "", 99, 99},
        {"report", "Lese DatenTeil...", "", 99, 99},
        {"report", "{{ Einstieg >>kivo::yel2::`anonymous-namespace'::readNXml<< nutzdatenIdx=1", "", 99, 99},
        {"report", "Beginne einlesen N-XML...", "", 99, 99},
        {"report", "Ende einlesen N-XML.", "", 99, 99},
        {"report", "}} Ausstieg >>kivo::yel2::`anonymous-namespace'::readNXml<<", "", 99, 99},
        {"report", "}} Ausstieg >>kivo::yel2::readNutzdaten<<", "", 99, 99},
    };
    EXPECT_EQ(lauf.logger.ohneFragen(), erwartet);
}

TEST(ReadNutzdatenTest, DebugShowsTheDeclarationRightBeforeTheContent) {
    Lauf lauf(anfrage(block("<Nutzdaten>" + ANMELDUNG + "</Nutzdaten>")), true);
    ASSERT_EQ(lauf.code, 0);
    bool gefunden = false;
    for (const std::string& zeile : lauf.logger.texte("debug")) {
        if (zeile.rfind("Nutzdaten: ", 0) == 0) {
            EXPECT_EQ(zeile, "Nutzdaten: " + KOPF + ANMELDUNG);
            gefunden = true;
        }
    }
    EXPECT_TRUE(gefunden);
}

TEST(ReadNutzdatenTest, WithoutLoggerTheSameCodes) {
    EinfacherKontext gut(anfrage(block("<Nutzdaten>" + ANMELDUNG + "</Nutzdaten>")));
    EXPECT_EQ(readNutzdaten(&gut, nullptr), 0);
    EinfacherKontext schlecht(anfrage(block("")));
    EXPECT_EQ(readNutzdaten(&schlecht, nullptr), 610301006);
}

}  // namespace
}  // namespace kivo::yel2
