// kivohost as a script sees it: the real program, its exit status and the
// last lines of its error output.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kivohost/testing/programmlauf.h"

namespace kivo::kivohost {
namespace {

using testing::Laufart;
using testing::lies;
using testing::Programmlauf;
using testing::TempOrdner;

// Replaces the first match in the sample, where an empty neu deletes it. A missing match is
// reported as a test failure, but the unchanged text is still returned, because ASSERT cannot be
// used in a function with a return value.
std::string probeMit(const std::string& alt, const std::string& neu) {
    std::string text = lies(KIVOHOST_PROBE);
    const std::size_t stelle = text.find(alt);
    EXPECT_NE(stelle, std::string::npos) << alt;
    if (stelle != std::string::npos) text.replace(stelle, alt.size(), neu);
    return text;
}

// Starts the built program with the given words. Runs of other tools or of an installed copy
// create a Programmlauf of their own.
Programmlauf kivohost(const TempOrdner& ordner, const std::vector<std::string>& woerter,
                      const Laufart& art = Laufart()) {
    return Programmlauf(ordner, KIVOHOST_BINAERDATEI, woerter, art);
}

TEST(KivohostProgramm, EachCommandEndsWithSummaryCodeAndItsStatus) {
    const TempOrdner ordner;
    // The sample has Kz35 and Kz36 together. Taking out only Kz36 leaves Kz35 alone, which the
    // check reports as exactly one finding.
    const std::string fund = ordner.datei("fund.xml", probeMit("<Kz36>160.00</Kz36>", ""));
    const std::string jahr = ordner.datei("jahr.xml", probeMit("<Jahr>2014</Jahr>", "<Jahr>2015</Jahr>"));
    struct Fall {
        std::vector<std::string> woerter;
        int status;
        std::string ende;
    };
    // The statuses run from 0 for clean and 1 for findings to 5 for a refused input and 6 for an
    // internal error. The same file with the wrong year is refused by check but accepted by read,
    // so the year is compared only when checking.
    const Fall faelle[] = {
        {{"check", KIVOHOST_PROBE}, 0, std::string(KIVOHOST_PROBE) + ": geprueft, keine Fehler\nCode: 0\n"},
        {{"check", fund}, 1, fund + ": 1 Fehler\nCode: 610001002\n"},
        {{"check", jahr}, 5, jahr + ": abgewiesen (610001044: Jahr passt nicht zur Anmeldung)\nCode: 610001044\n"},
        {{"read", jahr}, 0, jahr + ": gelesen\nCode: 0\n"},
        {{"select-list"}, 5, "select-list: abgewiesen (610001008: keine Auswahllisten-Daten)\nCode: 610001008\n"},
        {{"--set", "einstellung.test.druckvorlage=<kaputt", "print", KIVOHOST_PROBE, "--out", ordner.pfad()}, 6,
         std::string(KIVOHOST_PROBE) + ": interner Fehler (720000001: Druckvorlage unlesbar)\nCode: 720000001\n"},
    };
    for (const Fall& fall : faelle) {
        const Programmlauf lauf = kivohost(ordner, fall.woerter);
        SCOPED_TRACE(::testing::PrintToString(fall.woerter));
        EXPECT_EQ(lauf.status, fall.status) << lauf.fehler;
        // Compares the end only, because log messages may stand before the summary.
        EXPECT_TRUE(lauf.fehlerEndetMit(fall.ende)) << lauf.fehler;
    }
}

TEST(KivohostProgramm, QuietByDefaultAndLouderOnRequest) {
    const TempOrdner ordner;
    const std::string probe = KIVOHOST_PROBE;
    struct Fall {
        std::vector<std::string> woerter;
        std::string fehler;  // the whole error output, or empty
        const char* enthaelt;
    };
    // The level option is tried before and after the command, as both places are allowed. The
    // quiet runs lose the summary line but keep the code, which a script can still read.
    const Fall faelle[] = {
        {{"check", probe}, probe + ": geprueft, keine Fehler\nCode: 0\n", nullptr},
        {{"-q", "check", probe}, "Code: 0\n", nullptr},
        {{"check", "--quiet", probe}, "Code: 0\n", nullptr},
        {{"-v", "check", probe}, "", "INFO: Starte alleRegeln\n"},
        {{"--debug", "check", probe}, "", "DEBUG: "},
        // The command line's level wins over the settings'.
        {{"--set", "log.stufe=debug", "-q", "check", probe}, "Code: 0\n", nullptr},
    };
    for (const Fall& fall : faelle) {
        const Programmlauf lauf = kivohost(ordner, fall.woerter);
        SCOPED_TRACE(::testing::PrintToString(fall.woerter));
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
        // An empty text means "not compared", so a case that expects no error output at all cannot
        // be written in this table. The louder runs are tested for a single message because their
        // full log is longer.
        if (!fall.fehler.empty()) {
            EXPECT_EQ(lauf.fehler, fall.fehler);
        }
        if (fall.enthaelt != nullptr) {
            EXPECT_TRUE(lauf.fehlerEnthaelt(fall.enthaelt)) << lauf.fehler;
        }
    }
}

// The default settings without their page template entry.
std::string einstellungenOhneDruckvorlage(const TempOrdner& ordner) {
    std::istringstream zeilen(lies(KIVOHOST_STANDARD_EINSTELLUNGEN_TEST));
    std::string text;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        // rfind with position 0 can match only at the start of the line, so this is a prefix test.
        // A comment line that mentions the setting further along is kept.
        if (zeile.rfind("einstellung.test.druckvorlage", 0) != 0) text += zeile + "\n";
    }
    return ordner.datei("ohne_vorlage.einstellungen", text);
}

TEST(KivohostProgramm, TheDefaultPrintLogsNoTemplateError) {
    const TempOrdner ordner;
    // Both runs write a PDF of the same name, so each needs a folder of its own for the comparison
    // at the end.
    std::filesystem::create_directory(ordner.pfad("mit"));
    std::filesystem::create_directory(ordner.pfad("ohne"));
    const Programmlauf standard = kivohost(ordner, {"print", KIVOHOST_PROBE, "--out", ordner.pfad("mit")});
    ASSERT_EQ(standard.status, 0) << standard.fehler;
    EXPECT_FALSE(standard.fehlerEnthaelt("druckvorlage")) << standard.fehler;
    // An office without a name is still reported, as the print notes its number.
    EXPECT_TRUE(standard.fehlerEnthaelt("Kann Namen fuer Finanzamt mit Nr=9198 nicht ermitteln")) << standard.fehler;

    // --no-defaults is needed here: a settings file replaces only the entries it contains, so the
    // default page template would otherwise still be in force.
    const Programmlauf ohne = kivohost(ordner, {"--no-defaults", "--settings", einstellungenOhneDruckvorlage(ordner),
                                                "print", KIVOHOST_PROBE, "--out", ordner.pfad("ohne")});
    ASSERT_EQ(ohne.status, 0) << ohne.fehler;
    EXPECT_TRUE(ohne.fehlerEnthaelt("ERROR: Die Einstellung \"test.druckvorlage\" konnte nicht ausgelesen werden"))
        << ohne.fehler;
    const std::string pdf = "20149198011310010_Preview.pdf";
    // Equal bytes show that leaving out the entry costs an error message in the log but does not
    // change the page.
    EXPECT_EQ(lies(ordner.pfad("mit/" + pdf)), lies(ordner.pfad("ohne/" + pdf)));
}

TEST(KivohostProgramm, AUtf8LocaleGetsUtf8OnTheErrorStreamAndGivesIso885915Settings) {
    const TempOrdner ordner;
    // The two empty assignments override values from the surroundings in which the tests run. An
    // empty LC_ALL or LC_CTYPE counts as not set, so LANG decides.
    const std::string utf8 = "LANG=de_DE.UTF-8 LC_ALL= LC_CTYPE=";
    struct Fall {
        std::string umgebung;
        const char* fuer;
    };
    // The first of LC_ALL, LC_CTYPE and LANG that is not empty wins. In the third case LC_ALL=C
    // beats a UTF-8 LANG, in the fourth LC_CTYPE does, and so the word for "for" comes out with
    // the single byte FC instead of C3 BC.
    const Fall faelle[] = {
        {utf8, "f\xC3\xBCr"},
        {"LC_ALL= LANG=C.utf8", "f\xC3\xBCr"},
        {"LC_ALL=C LANG=de_DE.UTF-8", "f\xFCr"},
        {"LC_ALL= LC_CTYPE=de_DE@euro LANG=de_DE.UTF-8", "f\xFCr"},
    };
    for (const Fall& fall : faelle) {
        Laufart art;
        art.umgebung = fall.umgebung;
        // An option that info does not know gives a short, fixed message with an umlaut in it,
        // enough to see the encoding of the error stream.
        const Programmlauf lauf = kivohost(ordner, {"info", "--utf8"}, art);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.fehler, std::string("kivohost: Unbekannte Option ") + fall.fuer + " info: --utf8\n")
            << fall.umgebung;
    }

    Laufart art;
    art.umgebung = utf8;
    // The help is for the terminal too; results on stdout are not (see --utf8).
    EXPECT_NE(kivohost(ordner, {"--help"}, art).aus.find("f\xC3\xBChrt das Pr\xC3\xBC" "fmodul"), std::string::npos);
    // The same help without the UTF-8 environment, as single ISO-8859-15 bytes.
    EXPECT_NE(kivohost(ordner, {"--help"}).aus.find("f\xFChrt das Pr\xFC" "fmodul"), std::string::npos);
    // A file name is opened as given and shown as typed.
    const std::string name = ordner.datei("pr\xC3\xBC" "fung.xml", lies(KIVOHOST_PROBE));
    const Programmlauf pruefung = kivohost(ordner, {"check", name}, art);
    EXPECT_EQ(pruefung.status, 0) << pruefung.fehler;
    // The name must come back with the bytes it was given. Converted like the ISO-8859-15
    // messages, its C3 BC would turn into C3 83 C5 92.
    EXPECT_EQ(pruefung.fehler, name + ": geprueft, keine Fehler\nCode: 0\n");

    // The name of the office is typed as UTF-8 (C3 BC) and has to reach the page as one character,
    // which pdftotext gives back as FC.
    const Programmlauf druck = kivohost(
        ordner, {"--set", "finanzamt.9198.name=T\xC3\xBC" "ftelhausen", "print", KIVOHOST_PROBE, "--out", ordner.pfad()},
        art);
    ASSERT_EQ(druck.status, 0) << druck.fehler;
    const Programmlauf text(ordner, "pdftotext",
                            {"-enc", "Latin1", ordner.pfad("20149198011310010_Preview.pdf"), "-"});
    EXPECT_NE(text.aus.find("An das Finanzamt T\xFC" "ftelhausen"), std::string::npos) << text.aus;

    // The three bytes are one valid UTF-8 character that ISO-8859-15 does not contain. The value
    // is refused with status 2 instead of being stored with a substitute.
    const Programmlauf fremd =
        kivohost(ordner, {"--set", "finanzamt.9198.name=Amt \xE4\xB8\xAD", "check", KIVOHOST_PROBE}, art);
    EXPECT_EQ(fremd.status, 2);
    EXPECT_TRUE(fremd.fehlerEnthaelt("kivohost: --set finanzamt.9198.name: der Wert hat ein Zeichen ohne "
                                     "ISO-8859-15-Entsprechung"))
        << fremd.fehler;
}

// Each file is handled on its own, with its own summary and code, and the exit status is the
// highest of them. A refused or unreadable file does not stop the files after it.
TEST(KivohostProgramm, ManyFilesInTurnWithTheHighestStatus) {
    const TempOrdner ordner;
    const std::string probe = KIVOHOST_PROBE;
    const std::string fund = ordner.datei("fund.xml", probeMit("<Kz36>160.00</Kz36>", ""));
    const std::string jahr = ordner.datei("jahr.xml", probeMit("<Jahr>2014</Jahr>", "<Jahr>2015</Jahr>"));
    const std::string strich = ordner.datei("-strich.xml", lies(probe));

    const Programmlauf zwei = kivohost(ordner, {"check", probe, fund});
    EXPECT_EQ(zwei.status, 1) << zwei.fehler;
    // The code belongs to the file named just before it: 0 for the first and 610001002 for the
    // second, while the process ends with the higher status, 1.
    EXPECT_EQ(zwei.fehler, probe + ": geprueft, keine Fehler\nCode: 0\n" + fund + ": 1 Fehler\nCode: 610001002\n");
    const Programmlauf einzeln = kivohost(ordner, {"check", fund});
    const Programmlauf erste = kivohost(ordner, {"check", probe});
    // Standard output is the results of the single runs one after the other, with nothing between
    // them.
    EXPECT_EQ(zwei.aus, erste.aus + einzeln.aus);

    Laufart eingabe;
    // The rest is added to the shell command, so this redirects the sample to standard input. The
    // path is quoted because the shell reads it.
    eingabe.rest = "<" + testing::shellWort(probe);
    // Logging is switched off so that the whole error output can be compared. The word "--" ends
    // the options, and what follows is taken as a file.
    const Programmlauf drei = kivohost(ordner, {"--set", "log.stufe=aus", "check", jahr, "-", "--", strich}, eingabe);
    EXPECT_EQ(drei.status, 5) << drei.fehler;
    EXPECT_EQ(drei.fehler, jahr + ": abgewiesen (610001044: Jahr passt nicht zur Anmeldung)\nCode: 610001044\n"
                               "(Standardeingabe): geprueft, keine Fehler\nCode: 0\n" +
                               strich + ": geprueft, keine Fehler\nCode: 0\n");
    // Three inputs but two results: the refused file adds nothing to standard output. The other
    // two have the sample's content and give the same bytes, so the result does not depend on
    // where the input came from.
    EXPECT_EQ(drei.aus, erste.aus + erste.aus);

    const Programmlauf unlesbar = kivohost(ordner, {"check", ordner.pfad("fehlt.xml"), probe});
    EXPECT_EQ(unlesbar.status, 3);
    // The unreadable file gets a message but no summary and no code. The sample after it is still
    // checked, and the status stays at 3 although that check was clean.
    EXPECT_EQ(unlesbar.fehler, "kivohost: Datei kann nicht gelesen werden: " + ordner.pfad("fehlt.xml") + "\n" +
                                   probe + ": geprueft, keine Fehler\nCode: 0\n");

    // Standard input can be read through only once, and a second "-" would find it empty. The call
    // is therefore refused as a wrong command line.
    const Programmlauf zweimalStdin = kivohost(ordner, {"check", "-", "-"}, eingabe);
    EXPECT_EQ(zweimalStdin.status, 2);
    EXPECT_TRUE(zweimalStdin.fehlerEnthaelt("Standardeingabe (-) kann nur einmal")) << zweimalStdin.fehler;
}

TEST(KivohostProgramm, CheckWritesEachResultIntoTheFolder) {
    const TempOrdner ordner;
    const std::string fund = ordner.datei("fund.xml", probeMit("<Kz36>160.00</Kz36>", ""));
    std::filesystem::create_directory(ordner.pfad("aus"));
    std::filesystem::create_directory(ordner.pfad("b"));
    const std::string zweite = ordner.datei("b/fund.xml", lies(KIVOHOST_PROBE));
    Laufart eingabe;
    eingabe.rest = "<" + testing::shellWort(fund);
    const Programmlauf lauf = kivohost(ordner, {"check", fund, zweite, "-", "--out", ordner.pfad("aus")}, eingabe);
    EXPECT_EQ(lauf.status, 1) << lauf.fehler;
    // With --out nothing goes to standard output. The files are compared with what single runs
    // without --out print there.
    EXPECT_EQ(lauf.aus, "");
    const std::string befund = kivohost(ordner, {"check", fund}).aus;
    EXPECT_EQ(lies(ordner.pfad("aus/fund.xml.ergebnis.xml")), befund);
    EXPECT_EQ(lies(ordner.pfad("aus/fund.xml_2.ergebnis.xml")), kivohost(ordner, {"check", zweite}).aus);
    EXPECT_EQ(lies(ordner.pfad("aus/stdin.ergebnis.xml")), befund);
    // Nothing else is left in the folder, no temporary file either.
    std::set<std::string> namen;
    // The iterator gives the entries in no fixed order, so the names are gathered in a set and
    // compared as a whole. One entry too many fails the test just as a missing one does.
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner.pfad("aus"))) {
        namen.insert(eintrag.path().filename().string());
    }
    EXPECT_EQ(namen, (std::set<std::string>{"fund.xml.ergebnis.xml", "fund.xml_2.ergebnis.xml", "stdin.ergebnis.xml"}));
}

// The second input is really called fund.xml_2, which is also the first choice for another
// fund.xml. That name is taken by then, so the third input moves on to fund.xml_3 and no result is
// overwritten.
TEST(KivohostProgramm, ANumberedResultNamePassesOverANameAnInputTook) {
    const TempOrdner ordner;
    std::filesystem::create_directory(ordner.pfad("aus"));
    std::filesystem::create_directory(ordner.pfad("b"));
    const std::string erste = ordner.datei("fund.xml", lies(KIVOHOST_PROBE));
    const std::string genannt = ordner.datei("fund.xml_2", probeMit("<Kz36>160.00</Kz36>", ""));
    const std::string zweite = ordner.datei("b/fund.xml", lies(KIVOHOST_PROBE));
    const Programmlauf lauf = kivohost(ordner, {"check", erste, genannt, zweite, "--out", ordner.pfad("aus")});
    EXPECT_EQ(lauf.status, 1) << lauf.fehler;
    EXPECT_EQ(lies(ordner.pfad("aus/fund.xml_2.ergebnis.xml")), kivohost(ordner, {"check", genannt}).aus);
    EXPECT_EQ(lies(ordner.pfad("aus/fund.xml_3.ergebnis.xml")), kivohost(ordner, {"check", zweite}).aus);
}

TEST(KivohostProgramm, OutputThatCannotBeWrittenExitsThreeNamingIt) {
    const TempOrdner ordner;
    const std::string probe = KIVOHOST_PROBE;
    Laufart voll;
    // On Linux this device accepts being opened but fails on writing with "no space left", which
    // makes a full disk easy to imitate.
    voll.ausNach = "/dev/full";
    const Programmlauf stdoutVoll = kivohost(ordner, {"check", probe}, voll);
    EXPECT_EQ(stdoutVoll.status, 3);
    // The check itself succeeded, so its summary and Code: 0 still appear. The lost result shows
    // in the message before them and in status 3.
    EXPECT_EQ(stdoutVoll.fehler, "kivohost: das Ergebnis zu " + probe +
                                     " kann nicht vollst\xE4ndig auf die Standardausgabe geschrieben werden\n" + probe +
                                     ": geprueft, keine Fehler\nCode: 0\n");
    // The list of PDFs that print writes, named by its file too; the PDF
    // itself is written.
    const Programmlauf druckVoll = kivohost(ordner, {"print", probe, "--out", ordner.pfad()}, voll);
    EXPECT_EQ(druckVoll.status, 3);
    EXPECT_TRUE(druckVoll.fehlerEnthaelt("kivohost: die Liste der PDF-Dateien zu " + probe +
                                         " kann nicht vollst\xE4ndig auf die Standardausgabe geschrieben werden\n"))
        << druckVoll.fehler;
    // The message that names the file takes the place of the general one, so the same failure is
    // not reported twice.
    EXPECT_FALSE(druckVoll.fehlerEnthaelt("kivohost: Standardausgabe kann nicht geschrieben werden")) << druckVoll.fehler;
    EXPECT_TRUE(std::filesystem::is_regular_file(ordner.pfad("20149198011310010_Preview.pdf")));
    // Removed because a folder of this very name is created further down, and create_directories
    // fails when a file is in the way.
    std::filesystem::remove(ordner.pfad("20149198011310010_Preview.pdf"));
    const Programmlauf infoVoll = kivohost(ordner, {"info"}, voll);
    EXPECT_EQ(infoVoll.status, 3);
    // info has no input file, so here the general message is the right one, and it is the whole
    // error output.
    EXPECT_EQ(infoVoll.fehler, "kivohost: Standardausgabe kann nicht geschrieben werden\n");

    // A result file that cannot be made, with the reason in German as every
    // message of kivohost: its name taken by a folder, or a name longer than
    // the file system allows although the input's own name is not.
    std::filesystem::create_directories(ordner.pfad("ustva_2014_januar.xml.ergebnis.xml/x"));
    // The name has 245 + 4 = 249 characters and fits the usual limit of 255. With the 13
    // characters of ".ergebnis.xml" it reaches 262 and is too long, so the input can be read but
    // its result cannot be created.
    const std::string langerName = std::string(245, 'a') + ".xml";
    std::filesystem::copy_file(probe, ordner.pfad(langerName));
    const struct {
        std::string eingabe;
        std::string ergebnisdatei;
        std::string grund;
    } nichtSchreibbar[] = {
        {probe, "ustva_2014_januar.xml.ergebnis.xml", "unter dem Namen steht ein Ordner"},
        {ordner.pfad(langerName), langerName + ".ergebnis.xml", "Name zu lang"},
    };
    for (const auto& fall : nichtSchreibbar) {
        const Programmlauf ergebnis = kivohost(ordner, {"check", fall.eingabe, "--out", ordner.pfad()});
        EXPECT_EQ(ergebnis.status, 3);
        // The message gives the complete path and the reason in brackets, so each case is
        // recognised by its own cause and not just by status 3.
        EXPECT_TRUE(ergebnis.fehlerEnthaelt("kivohost: Ergebnisdatei kann nicht geschrieben werden: " +
                                            ordner.pfad(fall.ergebnisdatei) + " (" + fall.grund + ")\n"))
            << ergebnis.fehler;
    }

    // A PDF name taken by a folder.
    std::filesystem::create_directories(ordner.pfad("20149198011310010_Preview.pdf/x"));
    const Programmlauf druck = kivohost(ordner, {"print", probe, "--out", ordner.pfad()});
    EXPECT_EQ(druck.status, 3) << druck.fehler;
    EXPECT_TRUE(druck.fehlerEnthaelt(ordner.pfad("20149198011310010_Preview.pdf"))) << druck.fehler;
    // A PDF that cannot be written is a failure of the print itself, so the code is 720000005.
    // With the full output device above, the PDF existed and only the list was lost.
    EXPECT_TRUE(druck.fehlerEndetMit(probe + ": nicht geschrieben (720000005: PDF-Datei kann nicht geschrieben "
                                             "werden)\nCode: 720000005\n"))
        << druck.fehler;
}

TEST(KivohostProgramm, VersionNamesHostAndModule) {
    const TempOrdner ordner;
    const Programmlauf lauf = kivohost(ordner, {"--version"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    // regex_match has to cover the complete output, so an extra line would fail. The host's number
    // may change freely, while the module's two versions are fixed.
    EXPECT_TRUE(std::regex_match(lauf.aus, std::regex("kivohost [0-9]+\\.[0-9]+\\.[0-9]+\n"
                                                      "Modul: .*libustva_2014\\.so\n"
                                                      "Dateiversion: 2014, 12, 15, 0\n"
                                                      "Produktversion: 21, 3, 4, 0\n")))
        << lauf.aus;
    // Even --version loads the module, so a path that does not exist ends with status 4.
    EXPECT_EQ(kivohost(ordner, {"--plugin", ordner.pfad("fehlt.so"), "--version"}).status, 4);
}

TEST(KivohostProgramm, ASettingsFileReplacesOnlyWhatItSets) {
    const TempOrdner ordner;
    const std::string probe = KIVOHOST_PROBE;
    // Sets neither the maker id nor the state data. The first case passes because the defaults
    // still supply them.
    const std::string zwei = ordner.datei("zwei.conf", "finanzamt.9198.name = Musterstadt\nlog.stufe = aus\n");
    // The sample's office 9198 is not in this range. Were the range added to the default list, the
    // office would still be known and the check would not be refused.
    const std::string liste = ordner.datei("liste.conf", "finanzamt.bekannt = 2800-2899\n");
    struct Fall {
        std::vector<std::string> woerter;
        int status;
        const char* code;
    };
    const Fall faelle[] = {
        {{"--settings", zwei, "check", probe}, 0, "Code: 0\n"},
        // Without the defaults the maker id and the state data are gone.
        {{"--no-defaults", "--settings", zwei, "check", probe}, 1, "Code: 610001002\n"},
        // A list replaces the default's whole list.
        {{"--settings", liste, "check", probe}, 5, "Code: 610001038\n"},
    };
    for (const Fall& fall : faelle) {
        const Programmlauf lauf = kivohost(ordner, fall.woerter);
        SCOPED_TRACE(::testing::PrintToString(fall.woerter));
        EXPECT_EQ(lauf.status, fall.status) << lauf.fehler;
        EXPECT_TRUE(lauf.fehlerEndetMit(fall.code)) << lauf.fehler;
    }
}

TEST(KivohostProgramm, SettingsThatCannotWorkAreRefusedWhenRead) {
    const TempOrdner ordner;
    const std::string probe = KIVOHOST_PROBE;
    // The misspelt entry is on the third line, after a comment and a valid entry. The message must
    // say ":3:", so comment lines count as lines.
    const std::string unbekannt =
        ordner.datei("unbekannt.conf", "# Pruefung\neinstellung.validieren.fehler_max = 1\neinstellung.validieren.fehlermax = 1\n");
    // Checked with it, every number of the state would hang in the pattern engine.
    const std::string haengt = ordner.datei("haengt.conf", "\nsteuernummer.91.ausschluss.3 = ((\\d*)*)*x\n");
    struct Fall {
        std::vector<std::string> woerter;
        std::string meldung;
    };
    // An error in a file is located by path and line number, one from --set by repeating the
    // option as it was given. In the fourth case the entry's name therefore appears twice.
    const Fall faelle[] = {
        {{"--settings", ordner.pfad(), "check", probe},
         "kivohost: " + ordner.pfad() + ": ist ein Ordner, keine Einstellungsdatei\n"},
        {{"--settings", ordner.pfad("fehlt.conf"), "check", probe},
         "kivohost: " + ordner.pfad("fehlt.conf") + ": Datei kann nicht gelesen werden\n"},
        {{"--settings", unbekannt, "check", probe},
         "kivohost: " + unbekannt + ":3: einstellung.validieren.fehlermax: das Modul liest diese Einstellung nicht\n"},
        {{"--set", "einstellung.test.vorlage=x", "check", probe},
         "kivohost: --set einstellung.test.vorlage=x: einstellung.test.vorlage: das Modul liest diese Einstellung nicht\n"},
        {{"--settings", haengt, "check", probe},
         "kivohost: " + haengt + ":2: steuernummer.91.ausschluss.3: Muster \"((\\d*)*)*x\" abgelehnt: eine Wiederholung "
         "darf nur einem Zeichen, einer Klasse oder einer Gruppe ohne \"|\" und ohne Wiederholung folgen "
         "(verschachtelte Wiederholung)\n"},
        {{"--set", "steuernummer.91.ausschluss.3=[0-9", "check", probe},
         "kivohost: --set steuernummer.91.ausschluss.3=[0-9: steuernummer.91.ausschluss.3: Muster \"[0-9\" abgelehnt: "
         "kein g\xFCltiger regul\xE4rer Ausdruck: \"[\" und \"]\" passen nicht zusammen\n"},
    };
    for (const Fall& fall : faelle) {
        const Programmlauf lauf = kivohost(ordner, fall.woerter);
        SCOPED_TRACE(::testing::PrintToString(fall.woerter));
        EXPECT_EQ(lauf.status, 2);
        // The whole error output is compared: the missing summary and code show that the program
        // stopped before it checked the sample.
        EXPECT_EQ(lauf.fehler, fall.meldung);
        EXPECT_EQ(lauf.aus, "");
    }
    // Another module may read other settings: only a warning.
    const Programmlauf anderes = kivohost(ordner, {"--plugin", KIVOHOST_MODUL, "--settings", unbekannt, "check", probe});
    EXPECT_EQ(anderes.status, 0) << anderes.fehler;
    EXPECT_TRUE(anderes.fehlerEnthaelt("kivohost: Warnung: " + unbekannt +
                                       ":3: einstellung.validieren.fehlermax: das Modul liest diese Einstellung nicht\n"))
        << anderes.fehler;
}

TEST(KivohostProgramm, BerlinChoosesItsMethodByOfficeAndDistrict) {
    const TempOrdner ordner;
    // Each pair of numbers differs in the check digit only: the first is
    // right under the office's method, the second under the other one.
    struct Fall {
        const char* art;
        const char* richtig;
        const char* falsch;
    };
    // The first four digits are the office, the sixth to eighth the district and the last one the
    // check digit: 1121008110005 is office 1121, district 081, check digit 5. The last two rows
    // sit on either side of the border at office 1119, where 680 uses method B and 681 method A.
    const Fall faelle[] = {
        {"1127, any district: A", "1127012310002", "1127012310009"},
        {"1115: B", "1115012310007", "1115012310002"},
        {"1121 district 081: A", "1121008110005", "1121008110008"},
        {"1121 district 250: B", "1121025010008", "1121025010003"},
        {"1119 district 680: B", "1119068010006", "1119068010001"},
        {"1119 district 681: A", "1119068110007", "1119068110000"},
    };
    for (const Fall& fall : faelle) {
        for (const bool richtig : {true, false}) {
            const std::string nummer = richtig ? fall.richtig : fall.falsch;
            std::string text = probeMit("<Steuernummer>9198011310010", "<Steuernummer>" + nummer);
            // The receiver is changed together with the number, so that the return goes to the
            // office its tax number begins with. Only ">9198", five characters, is replaced and
            // the closing tag stays.
            text.replace(text.find(">9198</Empfaenger>"), 5, ">" + nummer.substr(0, 4));
            const Programmlauf lauf = kivohost(ordner, {"-q", "check", ordner.datei("berlin.xml", text)});
            EXPECT_EQ(lauf.status, richtig ? 0 : 1) << fall.art << " " << nummer << "\n" << lauf.aus;
            // The named finding has to be there exactly when the number is the wrong one. Status 1
            // alone would not show that, as a different finding gives it too.
            EXPECT_EQ(lauf.aus.find("<FachlicheFehlerId>ungueltigeSteuernummer<") != std::string::npos, !richtig)
                << fall.art << " " << nummer << "\n" << lauf.aus;
        }
    }
}

// Installs into one folder, renames it and runs the program from the new place. This works only if
// the module and the settings are found from the program's own position and no path from the
// installation is stored.
TEST(KivohostProgramm, AnInstalledTreeWorksWhereverItIsMoved) {
    const TempOrdner ordner;
    const Programmlauf installation(ordner, KIVOHOST_CMAKE,
                                    {"--install", KIVOHOST_BAUORDNER, "--prefix", ordner.pfad("erst")});
    ASSERT_EQ(installation.status, 0) << installation.aus << installation.fehler;
    for (const char* teil : {"bin/kivohost", "lib/libustva_2014.so", "share/kivo/standard.einstellungen"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(ordner.pfad("erst/") + teil)) << teil;
    }
    std::filesystem::rename(ordner.pfad("erst"), ordner.pfad("dann"));
    const std::string programm = ordner.pfad("dann/bin/kivohost");

    const Programmlauf pruefung(ordner, programm, {"check", KIVOHOST_PROBE});
    EXPECT_EQ(pruefung.status, 0) << pruefung.fehler;
    EXPECT_EQ(pruefung.fehler, std::string(KIVOHOST_PROBE) + ": geprueft, keine Fehler\nCode: 0\n");
    // The moved copy must give the same result as the program in the build tree.
    EXPECT_EQ(pruefung.aus, kivohost(ordner, {"check", KIVOHOST_PROBE}).aus);
    const Programmlauf version(ordner, programm, {"--version"});
    // The path is expected without "bin/..", since standardOrte brings it into canonical form. The
    // test folder's own path must therefore contain no symbolic links.
    EXPECT_NE(version.aus.find("Modul: " + ordner.pfad("dann/lib/libustva_2014.so") + "\n"), std::string::npos)
        << version.aus;
}

TEST(KivohostProgramm, EveryExampleOfTheHelpRuns) {
    const TempOrdner ordner;
    const std::string hilfe = kivohost(ordner, {"--help"}).aus;
    // Takes the rest of the line after the program's name. An example that the help writes in a
    // different form is not found and not run.
    const std::regex beispiel("Beispiel: kivohost ([^\n]*)\n");
    int gelaufen = 0;
    for (auto it = std::sregex_iterator(hilfe.begin(), hilfe.end(), beispiel); it != std::sregex_iterator(); ++it) {
        std::vector<std::string> woerter;
        std::istringstream teile((*it)[1].str());
        // The words are split at blanks only, without the shell's rules, so an example with quotes
        // would reach the program with the quotes still in it.
        for (std::string wort; teile >> wort;) {
            // Keeps the output of the examples in the test's own folder, away from files of other
            // runs.
            if (wort == "/tmp") wort = ordner.pfad();
            woerter.push_back(wort);
        }
        Laufart art;
        // This text stands in front of the program in the shell command. It ends the first
        // assignment, changes to the source folder so that relative paths in the examples are
        // found, and then sets the locale again through env for the program itself.
        art.umgebung = "LC_ALL=C; cd " + testing::shellWort(KIVOHOST_QUELLEN) + " && env LC_ALL=C";
        const Programmlauf lauf = kivohost(ordner, woerter, art);
        // The form has no open enumeration: the help says select-list answers 610001008.
        const int erwartet = woerter.at(0) == "select-list" ? 5 : 0;
        EXPECT_EQ(lauf.status, erwartet) << (*it)[1] << "\n" << lauf.fehler;
        ++gelaufen;
    }
    // Without this limit the test would pass with no runs at all if the help's wording changed and
    // the pattern stopped matching.
    EXPECT_GE(gelaufen, 6);
}

}  // namespace
}  // namespace kivo::kivohost
