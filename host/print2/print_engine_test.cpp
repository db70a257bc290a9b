/*
 * Runs the print engine from template text to finished PDF and checks the text read back from the
 * pages, the folder's contents, the log and the result codes. Templates are put together as
 * strings by vorlage and, for run data over several pages, by laufdatenVorlage. A small fixation
 * copies its template parameters into the export map, so a test chooses the output name and the
 * page variables through the template alone. The fixture's engine prints into a temporary folder
 * of its own; cases that need a clean folder or memory output make their own engine.
 */
#include "print2/print_engine.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "print2/format_fixation_external_class.h"
#include "print2/testing/pdf_text.h"
#include "print2/testing/recording_logger.h"

namespace kivo::print2 {
namespace {

using testing::TempOrdner;
using ::testing::HasSubstr;
using ::testing::Not;

// Copies its parameters into the export map; a parameter "wirf" makes it throw.
class KopierFixation : public FormatFixationExternalClass {
public:
    // Counts the living objects, so that a test can see 0 after createPdf and know that the engine
    // let go of every fixation, also after a failure.
    KopierFixation() { ++lebend; }
    ~KopierFixation() override { --lebend; }
    void evaluate(FormatState* fs, std::list<std::string> namen, SimplyTypedMap* parameter,
                  SimplyTypedMap* exportMap) override {
        // Kept in a static member because the fixation is already destroyed when the test looks at
        // the names.
        letzteNamen = namen;
        for (const auto& [name, wert] : parameter->getEintraege()) {
            // The engine sets every template parameter as a string; std::get would throw for a
            // value of another type.
            exportMap->setStringVariable(name, std::get<std::string>(wert));
        }
        BaseIntrusivePtr<FormatStateVariables> lokal;
        // A failed ASSERT returns from evaluate only, so the print goes on without the local
        // variable while the test is marked as failed.
        ASSERT_TRUE(getVariables(fs, GUELTIGKEIT_LOKAL, lokal));
        lokal->setStringVariable("lokal.text", "aus dem lokalen Speicher");
        // Comes last, so the exception leaves a fixation that has already exported and stored its
        // values. Just the presence of the name counts, not its value.
        if (parameter->hasVariable("wirf")) {
            throw std::invalid_argument("Fehler der Fixierung");
        }
    }
    static int lebend;
    static std::list<std::string> letzteNamen;
};
int KopierFixation::lebend = 0;
std::list<std::string> KopierFixation::letzteNamen;

class KopierAllocator : public ObjectAllocator {
public:
    // Hands out the bare object; createObject puts it into a counted pointer at once, which later
    // deletes it.
    BaseObject* createInstance() override { return new KopierFixation(); }
};

// A class that is no fixation.
class Fremd : public BaseObject {};
class FremdAllocator : public ObjectAllocator {
public:
    // Found by name like any other class, so the look-up succeeds and the engine's cast to a
    // fixation is what fails.
    BaseObject* createInstance() override { return new Fremd(); }
};

// Ties the element names used in the pages to class names. HaruDruckZeile is left out on purpose
// of one failure case, which expects it to be refused, so adding it here would change that test.
const char* const REGISTRIERUNG =
    "<registrierklasse klassenname='XMLHaruDruckText' elementname='HaruDruckText'/>"
    "<registrierklasse klassenname='XMLHaruDruckTextFrei' elementname='HaruDruckTextFrei'/>"
    "<registrierklasse klassenname='XMLHaruDruckLinie' elementname='HaruDruckLinie'/>"
    "<registrierklasse klassenname='XMLHaruDruckTrennlinie' elementname='HaruDruckTrennlinie'/>"
    "<registrierklasse klassenname='XMLHaruDruckRechteck' elementname='HaruDruckRechteck'/>"
    "<registrierklasse klassenname='XMLHaruErstelleDokument' elementname='HaruErstelleDokument'/>";

// A template whose fixation exports its parameters; the page shows the given
// elements.
std::string vorlage(const std::string& parameter, const std::string& elemente,
                    const std::string& klasse = "KopierFixation") {
    // The declared encoding has one byte per character, so texts with bytes such as \xE4 are
    // well-formed here; under UTF-8 they would not be. The attribute 'a,b' reaches the fixation as
    // the list of a and b.
    return std::string("<?xml version='1.0' encoding='ISO-8859-15'?><kivoprint template='test'>") + REGISTRIERUNG +
           "<fixierungen typ='PDF'><fixierungsklasse klassenname='" + klasse +
           "' exportvariablen='a,b'>" + parameter +
           "</fixierungsklasse><globalevariablen><variable varname='global.text' varstringwert='global'/>"
           "</globalevariablen><ausgabe vorlageRef='seite'/></fixierungen>"
           "<formatvorlagen typ='PDF'><vorlage name='seite'>" +
           elemente + "</vorlage></formatvorlagen></kivoprint>";
}

// The value goes into a single-quoted attribute as it stands, so it must not hold a quote, "<" or
// a bare "&". Control characters are passed as references such as &#9;, since a raw tab would be
// turned into a space by the XML parser.
std::string parameter(const std::string& name, const std::string& wert) {
    return "<variable varname='" + name + "' varstringwert='" + wert + "'/>";
}

// Gives the PDF the name that seitenText and the multi-page tests open; a template without it has
// no output name.
const std::string DATEI = parameter("kivoprint.output.filename", "seite.pdf");

class PrintEngineTest : public ::testing::Test {
protected:
    // Each call replaces the engine, so a reference from an earlier call is dead afterwards and
    // name numbering starts anew. The folder and the logger stay the same, and what earlier
    // engines wrote or logged is still there.
    PrintEngine& engine(int druckmodus = 1, const std::string& betriebsmodus = "2") {
        druck = std::make_unique<PrintEngine>(&logger, druckmodus, betriebsmodus, PrintEngine::Ausgabe::Ordner,
                                              ordner.getPfad());
        druck->getAllocatorRegistry()->registerAllocator("AllocatorKopierFixation", new KopierAllocator());
        druck->getAllocatorRegistry()->registerAllocator("AllocatorFremd", new FremdAllocator());
        return *druck;
    }
    std::string seitenText() { return testing::pdfText(ordner.getPfad() + "/seite.pdf"); }

    // Declared before druck, so logger and folder are destroyed after the engine, which only
    // borrows the logger.
    testing::RecordingLogger logger;
    TempOrdner ordner;
    std::unique_ptr<PrintEngine> druck;
};

TEST_F(PrintEngineTest, WritesOnePdfWithTheVariablesOfEveryStore) {
    // One line per origin: an exported variable, then the fixation's local one, the template's
    // global one and the print mode set by the engine. The third line adds the operating mode, a
    // name nobody sets and a reference without its closing brace.
    const std::string text = vorlage(
        DATEI + parameter("export.name", "Muster Anna"),
        "<HaruDruckText x='50' y='800' text='Name: ${export.name}'/>"
        "<HaruDruckText x='50' y='780' text='${lokal.text} / ${global.text} / Modus ${kivoprint2.context.printmode}'/>"
        "<HaruDruckText x='50' y='760' text='Betrieb ${kivo.betriebsmodus}, [${unbekannt}] ${offen'/>"
        "<HaruDruckLinie x1='50' y1='750' x2='300' y2='750'/><HaruDruckTrennlinie y='740'/>"
        "<HaruDruckRechteck x='50' y='600' breite='100' hoehe='50' fuellung='0.9'/>");

    // Context and print data may be null here because nothing in this template reads block data.
    // Mode 2 differs from the fixture's default of 1, so the page shows that the argument got
    // through.
    EXPECT_EQ(0, engine(2).createPdf(nullptr, nullptr, text, false, 0));

    // The listing joins all names in the folder, so equality also proves that nothing but the PDF
    // was left there.
    EXPECT_EQ("seite.pdf", ordner.eintraege());
    const std::string seite = seitenText();
    EXPECT_THAT(seite, HasSubstr("Name: Muster Anna"));
    EXPECT_THAT(seite, HasSubstr("aus dem lokalen Speicher / global / Modus 2"));
    // An unknown variable prints as nothing between the brackets, whereas the unclosed reference
    // is printed letter by letter.
    EXPECT_THAT(seite, HasSubstr("Betrieb 2, [] ${offen"));
    EXPECT_EQ((std::list<std::string>{"a", "b"}), KopierFixation::letzteNamen);
    EXPECT_EQ(0, KopierFixation::lebend);
    ASSERT_EQ(1u, druck->getErzeugtePdfs().size());
    EXPECT_EQ("seite.pdf", druck->getErzeugtePdfs()[0].dateiname);
}

TEST_F(PrintEngineTest, DrawsUnprintableBytesAsQuestionMarksAndKeepsTextsInsideTheirWidth) {
    const std::string text = vorlage(DATEI + parameter("steuer", "Kontrolle&#9;&#127;\xE4\xF6\xFC\xDF"),
                                     "<HaruDruckText x='50' y='800' text='${steuer}'/>"
                                     "<HaruDruckText x='50' y='780' breite='60' text='Abgeschnitten wird das Ende'/>"
                                     "<HaruDruckTextFrei x='50' y='700' breite='90' hoehe='100'"
                                     " text='Eins zwei drei vier fuenf sechs sieben'/>");

    ASSERT_EQ(0, engine().createPdf(nullptr, nullptr, text, false, 0));

    const std::string seite = seitenText();
    EXPECT_THAT(seite, HasSubstr("Kontrolle??\xE4\xF6\xFC\xDF"));
    EXPECT_THAT(seite, HasSubstr("Abgeschn"));
    EXPECT_THAT(seite, Not(HasSubstr("Ende")));
    EXPECT_THAT(seite, HasSubstr("Eins zwei drei"));
    EXPECT_THAT(seite, HasSubstr("sieben"));
    // Start and end are both on the page, so the missing whole sentence shows a wrap and not a
    // cut.
    EXPECT_THAT(seite, Not(HasSubstr("Eins zwei drei vier fuenf sechs sieben")));
}

TEST_F(PrintEngineTest, KeepsTheOutputNameInsideTheFolderAndRefusesEmptyOrDotNames) {
    // The wished name, the expected code and the folder's full listing afterwards, which is empty
    // when the name is refused.
    struct Fall {
        std::string name;
        int code;
        std::string datei;
    };
    // A slash, a blank and the byte \xE4 each become one underscore, so the third name turns
    // "A\xE4/b" into "A__b". Dots stay, which is why ".._x.pdf" is accepted while a bare ".." is
    // not.
    const Fall faelle[] = {
        {"../x.pdf", 0, ".._x.pdf"},
        {"/etc/passwd", 0, "_etc_passwd"},
        {"2014 A\xE4/b.pdf", 0, "2014_A__b.pdf"},
        {"", DRUCK_DATEINAME_UNGUELTIG, ""},
        {".", DRUCK_DATEINAME_UNGUELTIG, ""},
        {"..", DRUCK_DATEINAME_UNGUELTIG, ""},
    };
    for (const Fall& fall : faelle) {
        // A folder and an engine for each case, so the listing shows that case alone and no name
        // gets a number because of an earlier one.
        TempOrdner eigener;
        PrintEngine druckEngine(&logger, 1, "2", PrintEngine::Ausgabe::Ordner, eigener.getPfad());
        druckEngine.getAllocatorRegistry()->registerAllocator("AllocatorKopierFixation", new KopierAllocator());
        const std::string text =
            vorlage(parameter("kivoprint.output.filename", fall.name), "<HaruDruckText x='1' y='1' text='x'/>");
        EXPECT_EQ(fall.code, druckEngine.createPdf(nullptr, nullptr, text, false, 0)) << fall.name;
        EXPECT_EQ(fall.datei, eigener.eintraege()) << fall.name;
    }
}

TEST_F(PrintEngineTest, AnswersItsOwnCodeWithALogLineForEveryFailureOfTheEngine) {
    struct Fall {
        std::string vorlage;
        int code;
        std::string zeile;
    };
    const std::string text = "<HaruDruckText x='1' y='1' text='x'/>";
    // Ordered by the stage that fails: reading the template, finding the fixation class, then
    // drawing. The last case is built by putting a seiten attribute into the one ausgabe element
    // of the template; the blank in the pattern keeps it from matching longer element names.
    const Fall faelle[] = {
        {"kein XML", DRUCK_VORLAGE_UNLESBAR, "Druckvorlage nicht lesbar"},
        {"<?xml version='1.0'?><!DOCTYPE kivoprint [<!ENTITY e 'x'>]><kivoprint/>", DRUCK_VORLAGE_UNLESBAR, "DTD"},
        {"<?xml version='1.0'?><!DOCTYPE kivoprint SYSTEM 'file:///etc/passwd'><kivoprint/>", DRUCK_VORLAGE_UNLESBAR,
         "Druckvorlage"},
        {"<?xml version='1.0'?><anderes/>", DRUCK_VORLAGE_UNLESBAR, "kivoprint"},
        {vorlage(DATEI, text, "Unbekannt"), DRUCK_KLASSE_UNBEKANNT, "Keine Klasse Unbekannt registriert"},
        {vorlage(DATEI, text, "Fremd"), DRUCK_KLASSE_UNBEKANNT, "keine Fixierungsklasse"},
        {vorlage(DATEI, "<HaruDruckZeile/>"), DRUCK_RENDERER_FEHLER, "HaruDruckZeile ist in der Druckvorlage nicht"},
        {vorlage(DATEI, "<HaruDruckText x='abc' y='1' text='x'/>"), DRUCK_RENDERER_FEHLER, "\"abc\" im Attribut x"},
        {vorlage(DATEI, "<HaruDruckText x='1' y='1' groesse='0' text='x'/>"), DRUCK_RENDERER_FEHLER, "groesse"},
        {vorlage(DATEI, "<HaruDruckText x='1' y='1' schrift='Symbol' text='x'/>"), DRUCK_RENDERER_FEHLER,
         "Unbekannte Schrift \"Symbol\""},
        {vorlage(DATEI, "<HaruDruckText x='1' y='1' ausrichtung='mitte' text='x'/>"), DRUCK_RENDERER_FEHLER,
         "\"mitte\" im Attribut ausrichtung"},
        {std::regex_replace(vorlage(DATEI, text), std::regex("<ausgabe "), "<ausgabe seiten='manche' "),
         DRUCK_VORLAGE_UNLESBAR, "\"manche\" im Attribut seiten"},
    };
    for (const Fall& fall : faelle) {
        // The logger is shared by all cases, so it has to be emptied for the count of exactly one
        // error line to hold.
        logger.zeilen.clear();
        EXPECT_EQ(fall.code, engine().createPdf(nullptr, nullptr, fall.vorlage, false, 0)) << fall.vorlage;
        ASSERT_EQ(1u, logger.nachrichten("error").size()) << fall.vorlage;
        EXPECT_THAT(logger.nachrichten("error")[0], HasSubstr(fall.zeile));
        // The folder is shared too: a file left by one failing case would make this and the
        // following ones fail.
        EXPECT_EQ("", ordner.eintraege());
        EXPECT_EQ(0, KopierFixation::lebend);
    }
}

TEST_F(PrintEngineTest, LetsTheFixationsExceptionPassAfterReleasingItsObjects) {
    const std::string text = vorlage(DATEI + parameter("wirf", "ja"), "<HaruDruckText x='1' y='1' text='x'/>");
    // std::invalid_argument is no DruckFehler, so createPdf does not turn it into a code.
    // Unwinding drops the counted pointers, which the next line checks through the counter.
    EXPECT_THROW(engine().createPdf(nullptr, nullptr, text, false, 0), std::invalid_argument);
    EXPECT_EQ(0, KopierFixation::lebend);
    EXPECT_EQ("", ordner.eintraege());
}

// A template with run data: a head and a footer on every page, a closing
// line once after the run data, a trigger and the given static rows of one
// form in an area of 200 points on the first page that starts at 780 on every
// further page.
std::string laufdatenVorlage(const std::string& zeilen, const std::string& zeilenVorlagen,
                             const std::string& hinweis = "<HaruDruckText x='100' y='400' text='HINWEIS'/>") {
    // The area starts at 700 and is 200 high, so it ends at 500; from 780 on a further page the
    // same lower edge leaves 280. The template nie asks for a variable nobody sets, so its
    // condition does not hold. The caller's own row templates are put in at the end.
    return std::string("<?xml version='1.0' encoding='ISO-8859-15'?><kivoprint template='test'>") + REGISTRIERUNG +
           "<registrierklasse klassenname='XMLHaruLaufdatenbereich' elementname='HaruLaufdatenbereich'/>"
           "<fixierungen typ='PDF'><fixierungsklasse klassenname='KopierFixation' exportvariablen=''>" + DATEI +
           "</fixierungsklasse>"
           "<ausgabe vorlageRef='kopf' seiten='alle'/><ausgabe vorlageRef='folgekopf' seiten='folgende'/>"
           "<ausgabe vorlageRef='bereich'/><ausgabe vorlageRef='schluss'/><ausgabe vorlageRef='fuss' seiten='alle'/>"
           "</fixierungen><laufdaten><vordruck name='v'>" + zeilen +
           "</vordruck><vorlagentrigger name='Hinweise' vorlageRef='hinweis'/></laufdaten>"
           "<formatvorlagen typ='PDF'>"
           "<vorlage name='kopf'><HaruDruckText x='50' y='800' text='Kopf Seite ${kivoprint.seite} von "
           "${kivoprint.seitenanzahl}'/></vorlage>"
           "<vorlage name='folgekopf'><HaruDruckText x='300' y='800' text='Fortsetzung'/></vorlage>"
           "<vorlage name='bereich'><HaruLaufdatenbereich x='50' y='700' hoehe='200' yFolgeseite='780'"
           " zeilenhoehe='20'/></vorlage>"
           "<vorlage name='schluss'><HaruDruckText x='50' y='60' text='Schluss'/></vorlage>"
           "<vorlage name='fuss'><HaruDruckText x='50' y='30' text='Fuss'/></vorlage>"
           "<vorlage name='hinweis'>" + hinweis + "</vorlage>"
           "<vorlage name='zeile'><HaruDruckText x='0' y='3' text='Zeile'/></vorlage>"
           "<bedingtevorlage name='nie'><bedingung auswerten='Bedingung_istGesetzt' varname='unbekannt'"
           " vorlageRef='zeile'/></bedingtevorlage>" +
           zeilenVorlagen + "</formatvorlagen></kivoprint>";
}

std::string wiederholt(const std::string& text, int anzahl) {
    std::string ergebnis;
    for (int i = 0; i < anzahl; ++i) ergebnis += text;
    return ergebnis;
}

// Counts matches that do not overlap, going on behind each one. The part must not be empty, since
// the search would then stay at the same position forever.
std::size_t vorkommen(const std::string& text, const std::string& teil) {
    std::size_t anzahl = 0;
    for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + teil.size())) ++anzahl;
    return anzahl;
}

TEST_F(PrintEngineTest, EveryPageCarriesItsFrameAndTheHintBeneathItsText) {
    // 30 rows of 20 points: 10 in the first page's area, 14 on the second,
    // whose area starts right under its head, 6 on the third. A row whose
    // condition does not hold takes no space.
    const std::string zeilen = wiederholt("<statischerinhalt vorlageRef='zeile'/><statischerinhalt vorlageRef='nie'/>", 30);
    // With 20 points a row, 200 / 20 gives 10 rows and (780 - 500) / 20 gives 14, which leaves 30
    // - 10 - 14 = 6.
    ASSERT_EQ(0, engine().createPdf(nullptr, nullptr, laufdatenVorlage(zeilen, ""), false, 0));

    const std::string pdf = ordner.getPfad() + "/seite.pdf";
    ASSERT_EQ(3, testing::pdfSeiten(pdf));
    const std::size_t zeilenJeSeite[] = {10, 14, 6};
    for (int seite = 1; seite <= 3; ++seite) {
        SCOPED_TRACE(seite);
        const std::string text = testing::pdfSeitenText(pdf, seite);
        // The first page already has to carry the total of 3, although the rows that cause the
        // further pages are drawn later.
        EXPECT_THAT(text, HasSubstr("Kopf Seite " + std::to_string(seite) + " von 3"));
        EXPECT_THAT(text, HasSubstr("Fuss"));
        // Compares two truth values, so it checks both that the text is there on the right pages
        // and that it is absent from the others.
        EXPECT_EQ(seite > 1, text.find("Fortsetzung") != std::string::npos);
        EXPECT_EQ(seite == 3, text.find("Schluss") != std::string::npos);
        EXPECT_EQ(zeilenJeSeite[seite - 1], vorkommen(text, "Zeile"));
        // Drawn first, so beneath everything else on the page.
        EXPECT_EQ(0u, text.find("HINWEIS")) << text;
    }
}

TEST_F(PrintEngineTest, AWrappedTextMakesItsRowGrowAndLosesNothing) {
    // Two rows: a wrapping text with a word too wide for its 120 points, then a row with a plain,
    // a cut and a right-aligned text, whose place shows whether the first row grew.
    const std::string zeilen =
        "<statischerinhalt vorlageRef='lang'/><statischerinhalt vorlageRef='danach'/>";
    const std::string vorlagen =
        "<vorlage name='lang'><HaruDruckTextFrei x='0' y='3' breite='120' zeilenabstand='12'"
        " text='Innergemeinschaftliche Lieferungen Donaudampfschifffahrtsgesellschaftskapitaensmuetze an Abnehmer'/>"
        "</vorlage><vorlage name='danach'><HaruDruckText x='0' y='3' text='Danach'/>"
        "<HaruDruckText x='200' y='3' breite='40' text='Abgeschnitten wird das Ende'/>"
        "<HaruDruckText x='300' y='3' breite='60' ausrichtung='rechts' text='1.234,56'/></vorlage>";
    ASSERT_EQ(0, engine().createPdf(nullptr, nullptr, laufdatenVorlage(zeilen, vorlagen, ""), false, 0));

    const std::string pdf = ordner.getPfad() + "/seite.pdf";
    ASSERT_EQ(1, testing::pdfSeiten(pdf));
    std::string text = testing::pdfSeitenText(pdf, 1);
    // The lines of the wrapped text come before the next row's and, joined,
    // give the whole text: the word wider than the line is broken, not cut.
    const std::size_t danach = text.find("Danach");
    ASSERT_NE(danach, std::string::npos) << text;
    std::string umbrochen = text.substr(0, danach);
    // A lower bound only, since the exact number of lines depends on the font's widths.
    EXPECT_GE(vorkommen(umbrochen, "\n"), 4u) << umbrochen;
    // Taking out the line breaks puts a word broken across lines together again, so it can be
    // searched for whole.
    umbrochen.erase(std::remove(umbrochen.begin(), umbrochen.end(), '\n'), umbrochen.end());
    EXPECT_THAT(umbrochen, HasSubstr("Donaudampfschifffahrtsgesellschaftskapitaensmuetze"));
    EXPECT_THAT(umbrochen, HasSubstr("an Abnehmer"));
    // A single line that does not fit its width ends in the mark.
    EXPECT_TRUE(std::regex_search(text, std::regex("Danach Abg[a-z]*\\.\\.\\. "))) << text;
    EXPECT_THAT(text, Not(HasSubstr("Ende")));
    // The amount fits its 60 points, so it must appear whole and without the mark.
    EXPECT_THAT(text, HasSubstr("1.234,56"));
}

TEST_F(PrintEngineTest, ARowLongerThanAPageEndsInTheMarkAndTheNextRowGoesOn) {
    const std::string zeilen = "<statischerinhalt vorlageRef='lang'/><statischerinhalt vorlageRef='zeile'/>";
    // 20000 times five characters plus "Ende" make 100004, far beyond what one area holds. "Ende"
    // stands at the very end, so its absence proves the cut.
    const std::string vorlagen = "<vorlage name='lang'><HaruDruckTextFrei x='0' y='3' breite='200' text='" +
                                 wiederholt("Wort ", 20000) + "Ende'/></vorlage>";
    ASSERT_EQ(0, engine().createPdf(nullptr, nullptr, laufdatenVorlage(zeilen, vorlagen, ""), false, 0));

    const std::string pdf = ordner.getPfad() + "/seite.pdf";
    // The cut row fills the first area and does not run on; the second page exists only for the
    // next row.
    ASSERT_EQ(2, testing::pdfSeiten(pdf));
    const std::string erste = testing::pdfSeitenText(pdf, 1);
    EXPECT_THAT(erste, HasSubstr("Wort..."));
    EXPECT_THAT(erste, Not(HasSubstr("Ende")));
    EXPECT_THAT(testing::pdfSeitenText(pdf, 2), HasSubstr("Zeile"));
}

// Read in binary mode so that the bytes are compared unchanged. A file that cannot be opened gives
// an empty string, which no expected content equals.
std::string inhalt(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
}

// What may already stand under the PDF's name in the output folder. The
// print replaces a file or a link (whose target stays as it was) and refuses
// anything else, leaving no temporary file behind.
TEST_F(PrintEngineTest, ReplacesAFileOrLinkOfItsNameAndRefusesAnythingElse) {
    // Lies outside the output folder, so a print that followed the link would change a file there
    // and the comparison would show it.
    TempOrdner anderswo;
    const std::string ziel = anderswo.getPfad() + "/fremd.txt";
    // The function lege puts the obstacle at the path it is given before the print; zeile is the
    // reason expected at the end of the log line, unused when the code is 0.
    struct Fall {
        const char* was;
        std::function<void(const std::string&)> lege;
        int code;
        std::string zeile;
    };
    // The two link cases differ in whether the target exists: only the first could be written
    // through. An ASSERT inside one of these functions leaves that function alone, not the test.
    const Fall faelle[] = {
        {"nichts", [](const std::string&) {}, 0, ""},
        {"Datei", [](const std::string& p) { std::ofstream(p) << "alt"; }, 0, ""},
        {"Link", [&](const std::string& p) { ASSERT_EQ(0, ::symlink(ziel.c_str(), p.c_str())); }, 0, ""},
        {"toter Link", [&](const std::string& p) { ASSERT_EQ(0, ::symlink("/gibt/es/nicht", p.c_str())); }, 0, ""},
        {"Verzeichnis", [](const std::string& p) { ASSERT_EQ(0, ::mkdir(p.c_str(), 0755)); }, DRUCK_AUSGABE_FEHLER,
         "unter dem Namen steht ein Verzeichnis"},
        {"Pipe", [](const std::string& p) { ASSERT_EQ(0, ::mkfifo(p.c_str(), 0644)); }, DRUCK_AUSGABE_FEHLER,
         "unter dem Namen steht eine benannte Pipe"},
    };
    // Fixes the mask, so the mode 0644 expected below does not depend on the environment the test
    // is started in.
    const mode_t vorher = ::umask(022);
    for (const Fall& fall : faelle) {
        TempOrdner eigener;
        // Written afresh for each case, so a change made in one case cannot hide or cause a
        // failure in the next.
        std::ofstream(ziel, std::ios::trunc) << "bleibt, wie es war";
        const std::string pfad = eigener.getPfad() + "/seite.pdf";
        fall.lege(pfad);
        logger.zeilen.clear();
        PrintEngine druckEngine(&logger, 1, "2", PrintEngine::Ausgabe::Ordner, eigener.getPfad());
        druckEngine.getAllocatorRegistry()->registerAllocator("AllocatorKopierFixation", new KopierAllocator());

        const std::string text = vorlage(DATEI, "<HaruDruckText x='1' y='1' text='neu'/>");
        EXPECT_EQ(fall.code, druckEngine.createPdf(nullptr, nullptr, text, false, 0)) << fall.was;

        EXPECT_EQ("seite.pdf", eigener.eintraege()) << fall.was;
        EXPECT_EQ("bleibt, wie es war", inhalt(ziel)) << fall.was;
        struct stat eintrag {};
        // Uses lstat because stat would follow a link: one that was still there would be reported
        // as the regular file behind it.
        ASSERT_EQ(0, ::lstat(pfad.c_str(), &eintrag)) << fall.was;
        if (fall.code == 0) {
            EXPECT_TRUE(S_ISREG(eintrag.st_mode)) << fall.was;
            EXPECT_EQ(0644u, eintrag.st_mode & 0777u) << fall.was;
            EXPECT_THAT(testing::pdfText(pfad), HasSubstr("neu")) << fall.was;
        } else {
            ASSERT_EQ(1u, logger.nachrichten("error").size()) << fall.was;
            EXPECT_EQ("PDF-Datei " + pfad + " kann nicht geschrieben werden: " + fall.zeile,
                      logger.nachrichten("error")[0]);
            // The result list must stay empty as well, since a host takes it as the record of what
            // was written.
            EXPECT_TRUE(druckEngine.getErzeugtePdfs().empty());
        }
    }
    ::umask(vorher);
}

TEST_F(PrintEngineTest, NumbersRepeatedNamesPastEveryNameAlreadyWritten) {
    // The third wish takes a_3.pdf itself. The fourth then finds 2 and 3 taken and gets a_4.pdf,
    // the fifth goes on to a_5.pdf. The name b shows that without ".pdf" the number simply goes to
    // the end.
    const char* const gewuenscht[] = {"a.pdf", "a.pdf", "a_3.pdf", "a.pdf", "a.pdf", "b", "b"};
    // One engine for all prints, because the names given and the next numbers live in it.
    PrintEngine& druckEngine = engine();
    for (const char* name : gewuenscht) {
        const std::string text =
            vorlage(parameter("kivoprint.output.filename", name), "<HaruDruckText x='1' y='1' text='x'/>");
        ASSERT_EQ(0, druckEngine.createPdf(nullptr, nullptr, text, false, 0)) << name;
    }
    std::string namen;
    for (const ErzeugtesPdf& pdf : druckEngine.getErzeugtePdfs()) {
        namen += pdf.dateiname + " ";
    }
    // The results stand in the order of printing, with a blank added behind each name, which is
    // why this string ends in one and the folder's listing does not.
    EXPECT_EQ("a.pdf a_2.pdf a_3.pdf a_4.pdf a_5.pdf b b_2 ", namen);
    EXPECT_EQ("a.pdf a_2.pdf a_3.pdf a_4.pdf a_5.pdf b b_2", ordner.eintraege());
}

TEST_F(PrintEngineTest, ShortensAnOverLongNameKeepingItsStartAndItsEnd) {
    // 4 + 300 + 25 = 329 characters, above the 255 bytes that common file systems allow for a
    // name.
    const std::string name = "2014" + std::string(300, 'T') + "9198012345678_Preview.pdf";
    PrintEngine& druckEngine = engine();
    // The second round asks for the same name, so the number has to find room within the 255 as
    // well.
    for (int block = 0; block < 2; ++block) {
        const std::string text =
            vorlage(parameter("kivoprint.output.filename", name), "<HaruDruckText x='1' y='1' text='x'/>");
        ASSERT_EQ(0, druckEngine.createPdf(nullptr, nullptr, text, false, 0));
    }
    ASSERT_EQ(2u, druckEngine.getErzeugtePdfs().size());
    const std::string erster = druckEngine.getErzeugtePdfs()[0].dateiname;
    const std::string zweiter = druckEngine.getErzeugtePdfs()[1].dateiname;
    EXPECT_EQ(255u, erster.size());
    EXPECT_EQ(255u, zweiter.size());
    // A search backwards from position 0 can only match at the start, so this is a test for the
    // beginning of the name.
    EXPECT_EQ(0u, erster.rfind("2014TTT", 0));
    EXPECT_EQ(0u, zweiter.rfind("2014TTT", 0));
    // Two dashes stand where the middle was taken out, with letters of the long run on both sides.
    EXPECT_THAT(erster, HasSubstr("T--T"));
    // Four letters of the run and the 25 characters of the end make 29; with "_2" before ".pdf" it
    // is 31 in the second name.
    EXPECT_EQ(erster.size() - 29, erster.rfind("TTTT9198012345678_Preview.pdf"));
    EXPECT_EQ(zweiter.size() - 31, zweiter.rfind("TTTT9198012345678_Preview_2.pdf"));
    // Asks the file system for the name as reported, so a result list that differed from the file
    // on disk would be noticed.
    EXPECT_EQ(0, ::access((ordner.getPfad() + "/" + erster).c_str(), F_OK));
    EXPECT_EQ(0, ::access((ordner.getPfad() + "/" + zweiter).c_str(), F_OK));
}

// A text longer than the PDF library takes in one piece prints cut to its
// row, ending in the mark; it no longer fails the print.
TEST_F(PrintEngineTest, CutsAnOverLongTextToItsRowWithAMark) {
    struct Fall {
        std::string element;
        std::size_t hoechstens;  // characters of the page text
    };
    // A width given by the element, one that runs to the page's right edge, and a wrapping text of
    // limited height. The limits are generous upper bounds, tiny against the full length, not
    // exact counts.
    const Fall faelle[] = {
        {"<HaruDruckText x='50' y='800' breite='100' text='${lang}'/>", 30},
        {"<HaruDruckText x='400' y='800' text='${lang}'/>", 60},
        {"<HaruDruckTextFrei x='50' y='800' breite='100' hoehe='30' text='${lang}'/>", 100},
    };
    // Grows to exactly 70000 characters, 17500 times four, which is above the 64 KB the library
    // takes.
    std::string lang;
    while (lang.size() < 70000) lang += "lang";
    for (const Fall& fall : faelle) {
        // Printed into memory, so the result's bytes can be read directly and the cases leave no
        // files.
        PrintEngine druckEngine(&logger, 1, "2", PrintEngine::Ausgabe::Speicher);
        druckEngine.getAllocatorRegistry()->registerAllocator("AllocatorKopierFixation", new KopierAllocator());
        ASSERT_EQ(0, druckEngine.createPdf(nullptr, nullptr, vorlage(DATEI + parameter("lang", lang), fall.element),
                                           false, 0))
            << fall.element;
        std::string seite = testing::pdfTextAusBytes(druckEngine.getErzeugtePdfs()[0].inhalt);
        // Text extraction ends a page with line breaks and a form feed; they are removed so that
        // the last characters are those of the drawn text.
        seite.erase(seite.find_last_not_of("\n\f") + 1);
        EXPECT_EQ(0u, seite.rfind("langlang", 0)) << fall.element;
        EXPECT_LE(seite.size(), fall.hoechstens) << fall.element;
        // The wrapping element is held to its length only, because the mark at the very end is
        // expected just of the two single lines.
        if (fall.element.find("Frei") == std::string::npos) {
            EXPECT_EQ(seite.size() - 3, seite.rfind("...")) << fall.element;
        }
    }
}

// Needs no folder, so it does without the fixture and leaves the folder argument at its default.
TEST(PrintEngineSpeicher, KeepsThePdfInMemory) {
    testing::RecordingLogger logger;
    PrintEngine engine(&logger, 1, "", PrintEngine::Ausgabe::Speicher);
    engine.getAllocatorRegistry()->registerAllocator("AllocatorKopierFixation", new KopierAllocator());
    // HaruErstelleDokument stands before the text to show that a page may contain it and still
    // print.
    const std::string text = vorlage(DATEI, "<HaruErstelleDokument/><HaruDruckText x='50' y='50' text='Speicher'/>");
    ASSERT_EQ(0, engine.createPdf(nullptr, nullptr, text, false, 0));
    ASSERT_EQ(1u, engine.getErzeugtePdfs().size());
    // Every PDF starts with these five characters, so their place at 0 shows that the bytes are
    // kept from the beginning.
    EXPECT_EQ(0u, engine.getErzeugtePdfs()[0].inhalt.rfind("%PDF-", 0));
    EXPECT_THAT(testing::pdfTextAusBytes(engine.getErzeugtePdfs()[0].inhalt), HasSubstr("Speicher"));
}

}  // namespace
}  // namespace kivo::print2
