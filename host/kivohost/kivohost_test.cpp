/*
 * Tests the program from its arguments to its outputs and exit status, and the parser for
 * separated pairs on its own. Most tests call fuehreAus in the test process through Lauf; one
 * starts the built binary through a shell, and one lists the module's exported symbols with nm.
 * The input files go to one folder shared by the tests, so a file name used twice is written
 * again.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/wait.h>

#include "kivohost/sitzung.h"
#include "kivohost/testing/programmlauf.h"
#include "kivohost/trennsatz.h"

namespace kivo::kivohost {
namespace {

// ANFRAGE is built from this text, so it must stay defined first: globals of one source file are
// initialised in the order they are written.
const std::string KOPF = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>";
// A submission with one data block and one field, Jahr. ReadLogsTheBlocksAndEndsWithTheCode
// expects this count and this path in the log, so a change here must be followed there.
const std::string ANFRAGE = KOPF +
                            "<Palvex><DatenTeil><Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>T1"
                            "</NutzdatenTicket></NutzdatenHeader><Nutzdaten><Anmeldungssteuern art=\"UStVA\" "
                            "version=\"201401\"><Steuerfall><Umsatzsteuervoranmeldung><Jahr>2014</Jahr>"
                            "</Umsatzsteuervoranmeldung></Steuerfall></Anmeldungssteuern></Nutzdaten>"
                            "</Nutzdatenblock></DatenTeil></Palvex>";

std::string datei(const std::string& name, const std::string& inhalt) {
    return testing::prozessOrdner().datei(name, inhalt);
}

// Runs the program in the test process and keeps both outputs apart, so a test can tell a result
// from a message.
struct Lauf {
    explicit Lauf(const std::vector<std::string>& argumente) { status = fuehreAus(argumente, aus, fehler); }
    std::string out() const { return aus.str(); }
    std::string err() const { return fehler.str(); }
    bool fehlerEnthaelt(const std::string& text) const { return err().find(text) != std::string::npos; }
    std::ostringstream aus;
    std::ostringstream fehler;
    int status;
};

TEST(KivohostTest, ExitStatusesOfEveryKindOfFailure) {
    const std::string gut = datei("kivohost_gut.xml", ANFRAGE);
    // The second line has no "=", and the message is expected to name it as ":2:" after the file's
    // path.
    const std::string schlechteEinstellungen = datei("kivohost_schlecht.conf", "log.stufe = info\nkaputt\n");
    struct Fall {
        std::vector<std::string> argumente;
        int status;
        std::string meldung;
    };
    // The rows follow the exit statuses: 2 for arguments and settings, 3 for the input, 4 for the
    // module, 5 for a submission the module refuses, and 0 as the counterpart. A command's own
    // option, --utf8, is refused for info by the command's name, unlike the unknown program option
    // --laut.
    const Fall faelle[] = {
        {{}, 2, "kivohost: Kein Befehl angegeben"},
        {{"pruefe"}, 2, "kivohost: Unbekannter Befehl: pruefe"},
        {{"--laut", "info"}, 2, "kivohost: Unbekannte Option: --laut"},
        {{"info", "--utf8"}, 2, "kivohost: Unbekannte Option f\xFCr info: --utf8"},
        {{"read"}, 2, "kivohost: Falsche Zahl von Argumenten f\xFCr read (erwartet: kivohost read DATEI)"},
        {{"info", "zuviel"}, 2, "Falsche Zahl von Argumenten f\xFCr info"},
        {{"--settings"}, 2, "kivohost: Option --settings braucht einen Wert"},
        {{"--set", "ohneGleich", "info"}, 2, "kivohost: --set erwartet KEY=VALUE: ohneGleich"},
        {{"--set", "log.stufe=laut", "info"}, 2, "kivohost: --set log.stufe=laut: log.stufe: erwartet debug"},
        {{"--settings", schlechteEinstellungen, "info"}, 2, schlechteEinstellungen + ":2: Zeile ohne \"=\""},
        {{"--settings", "/gibt/es/nicht.conf", "info"}, 2, "/gibt/es/nicht.conf: Datei kann nicht gelesen werden"},
        {{"read", "/gibt/es/nicht.xml"}, 3, "kivohost: Datei kann nicht gelesen werden: /gibt/es/nicht.xml"},
        {{"--plugin", "/gibt/es/nicht.so", "info"}, 4, "kivohost: Modul kann nicht geladen werden: "},
        {{"--plugin", KIVOHOST_MODUL, "read", datei("kivohost_leer.xml", KOPF + "<Palvex/>")}, 5,
         "Code: 610301252\n"},
        {{"read", gut}, 0, "Code: 0\n"},
    };
    for (const Fall& fall : faelle) {
        const Lauf lauf(fall.argumente);
        SCOPED_TRACE(::testing::PrintToString(fall.argumente));
        EXPECT_EQ(lauf.status, fall.status) << lauf.err();
        // Only a part of the message is compared, since the reason for a failed load, for example,
        // depends on the system.
        EXPECT_TRUE(lauf.fehlerEnthaelt(fall.meldung)) << lauf.err();
        // No failure in the table may write to standard output; messages belong to the error
        // output alone.
        if (fall.status != 0) {
            EXPECT_EQ(lauf.out(), "");
        }
    }
}

TEST(KivohostTest, HelpShowsEveryCommandWithAnExample) {
    const Lauf lauf({"--help"});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.err(), "");
    // Each text is searched for on its own, so the order and the layout of the help may change
    // without breaking this test.
    for (const char* text : {"info", "processing-info", "read DATEI", "check DATEI...", "Beispiel: kivohost check",
                             "--plugin DATEI", "--settings DATEI", "--no-defaults", "--set KEY=VALUE", "--quiet",
                             "--version", "Exit-Status"}) {
        EXPECT_NE(lauf.out().find(text), std::string::npos) << text;
    }
}

TEST(KivohostTest, InfoShowsTypesVersionsAndDecodedRecords) {
    const Lauf lauf({"info"});
    ASSERT_EQ(lauf.status, 0) << lauf.err();
    // The whole output is compared, versions included, so a new version of the module or of the
    // library has to be entered here too. An empty value still leaves the blank after its "=".
    const std::string erwartet =
        "Typen: 2\n"
        "Dateiversion: 2014, 12, 15, 0\n"
        "Produktversion: 21, 3, 4, 0\n"
        "Registrierte Versionen: Produkt 21, 3, 4, 0; Datei 2014, 12, 15, 0; Bibliothek 21.0.0.0\n"
        "Dienst Typ 1: kivo_plugin_get_selectlistservice_ustva (UStVA_2014)\n"
        "  Unterfallart = UStVA\n  Veranlagungszeitraum = 2014\n  Label-Information = 1.2.2.6.1\n"
        "  Branch-Information = \n"
        "Dienst Typ 4: kivo_plugin_get_processinginformation_service_ustva (UStVA_2014)\n"
        "  Unterfallart = UStVA\n  Veranlagungszeitraum = 2014\n  Label-Information = 1.2.2.6.1\n"
        "  Branch-Information = \n"
        "Dienst Typ 2: kivo_plugin_get_dataprocessing_service_ustva (UStVA_2014)\n"
        "  Unterfallart = UStVA\n  Veranlagungszeitraum = 2014\n  Label-Information = 1.2.2.6.1\n"
        "  Branch-Information = \n  Druckvorlage-Information = 2014_UStVA.xml*1.2.2.6.1\n";
    EXPECT_EQ(lauf.out(), erwartet);
}

TEST(KivohostTest, ProcessingInfoShowsThePairs) {
    const Lauf lauf({"processing-info"});
    ASSERT_EQ(lauf.status, 0) << lauf.err();
    // The pairs are expected in the alphabetical order of their keys.
    EXPECT_EQ(lauf.out(),
              "  allowAuthenticatedTransmission = true\n  allowNonAuthenticatedTransmission = false\n"
              "  allowPrinting = true\n  datenArt = UStVA\n  isBetaVersion = false\n"
              "  printTransferProtocoll = true\n  verfahren = PalvexAnmeldung\n");
}

TEST(KivohostTest, ReadLogsTheBlocksAndEndsWithTheCode) {
    // The lines looked for below are of level info, which is written only with -v or a matching
    // setting, as the default begins at warn.
    const Lauf lauf({"-v", "read", datei("kivohost_lesen.xml", ANFRAGE)});
    ASSERT_EQ(lauf.status, 0) << lauf.err();
    EXPECT_EQ(lauf.out(), "");
    const std::string err = lauf.err();
    EXPECT_NE(err.find("INFO: Lese DatenTeil...\n"), std::string::npos) << err;
    EXPECT_NE(err.find("INFO: YELNutzdatenListe: Nutzdatenliste mit 1 Nutzdatensaetzen:\n"), std::string::npos);
    EXPECT_NE(err.find("INFO: YELDaten: /Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Jahr (1, 1, 1, 1), "
                       "Usb: -2, Index Lieferung: DEFAULT\n"),
              std::string::npos);
    // "Code: 0" and its line break are 8 bytes, so this takes exactly the last line.
    EXPECT_EQ(err.substr(err.size() - 8), "Code: 0\n");

    // The log level of the settings rules what is written; the code stays.
    const std::string pfad = datei("kivohost_lesen.xml", ANFRAGE);
    // With the log off, the summary and the code line remain, because they are not log entries.
    // The whole error output is compared to show that nothing else is written.
    const Lauf still({"--set", "log.stufe=aus", "read", pfad});
    EXPECT_EQ(still.status, 0);
    EXPECT_EQ(still.err(), pfad + ": gelesen\nCode: 0\n");
}

TEST(KivohostTest, AModuleWithoutTheEntryPointsIsRefused) {
    // The stand-in's own library is a shared object without the exports.
    const Lauf lauf({"--plugin", "libkivoplugin2.so", "info"});
    // The load itself works here, so the message has to name the missing entry point. The status
    // is the same as for a module that cannot be loaded.
    EXPECT_EQ(lauf.status, 4);
    EXPECT_TRUE(lauf.fehlerEnthaelt("kivohost: Das Modul exportiert kivo_plugin2_initialize nicht")) << lauf.err();
}

TEST(KivohostTest, TheProgramSeparatesResultLogAndStatus) {
    const std::string aus = testing::prozessOrdner().pfad("kivohost_stdout.txt");
    const std::string fehler = testing::prozessOrdner().pfad("kivohost_stderr.txt");
    const std::string eingabe = datei("kivohost_programm.xml", ANFRAGE);
    // Each run truncates both output files, so inhalt shows the last run only. The arguments reach
    // the shell unquoted, which lets a call carry a redirection of its standard input.
    const auto laufe = [&](const std::string& argumente) {
        const std::string befehl =
            std::string(KIVOHOST_BINAERDATEI) + " " + argumente + " >" + aus + " 2>" + fehler;
        const int roh = std::system(befehl.c_str());
        // system answers a wait status, not the exit status: on Linux an exit with 2 arrives as
        // 512. A run ended by a signal gives -1, which matches no expected status.
        return WIFEXITED(roh) ? WEXITSTATUS(roh) : -1;
    };
    const auto inhalt = [](const std::string& pfad) {
        std::ifstream datei(pfad, std::ios::binary);
        std::ostringstream puffer;
        puffer << datei.rdbuf();
        return puffer.str();
    };
    EXPECT_EQ(laufe("read - <" + eingabe), 0);
    EXPECT_EQ(inhalt(aus), "");
    const std::string log = inhalt(fehler);
    // An assertion, not an expectation: with a shorter log the subtraction below would wrap and
    // substr would throw.
    ASSERT_GE(log.size(), 8u);
    EXPECT_EQ(log.substr(log.size() - 8), "Code: 0\n");
    EXPECT_EQ(laufe("--help"), 0);
    EXPECT_NE(inhalt(aus).find("Aufruf: kivohost"), std::string::npos);
    EXPECT_EQ(laufe("nichts"), 2);
    // A usage error ends without a code line, so the message is the entire error output.
    EXPECT_EQ(inhalt(fehler), "kivohost: Unbekannter Befehl: nichts\n");
}

TEST(KivohostTest, TheModuleExportsExactlyTheSevenEntryPoints) {
    // -D lists the dynamic symbols, which are those other programs can link to, and --defined-only
    // drops the ones the module itself imports. The posix format puts the name first on the line,
    // so the first field is enough.
    const std::string befehl = std::string("nm -D --defined-only --format=posix ") + KIVOHOST_MODUL;
    FILE* ausgabe = ::popen(befehl.c_str(), "r");
    ASSERT_NE(ausgabe, nullptr);
    std::set<std::string> namen;
    char zeile[4096];
    while (std::fgets(zeile, sizeof zeile, ausgabe) != nullptr) {
        std::istringstream felder(zeile);
        std::string name;
        felder >> name;
        namen.insert(name);
    }
    // popen starts only a shell and succeeds even where nm is absent; that failure shows in the
    // exit status here.
    ASSERT_EQ(::pclose(ausgabe), 0);
    const std::set<std::string> erwartet{"getKivoSharedLibFileversion",
                                         "getKivoSharedLibProductversion",
                                         "kivo_plugin2_initialize",
                                         "kivo_plugin_get_dataprocessing_service_ustva",
                                         "kivo_plugin_get_processinginformation_service_ustva",
                                         "kivo_plugin_get_selectlistservice_ustva",
                                         "kivo_plugin_get_types"};
    // The sets must be equal, so a symbol exported by accident fails the test just as a missing
    // one does.
    EXPECT_EQ(namen, erwartet);
}

TEST(TrennsatzTest, ReadsPairsAndRefusesOtherTexts) {
    std::vector<std::pair<std::string, std::string>> paare;
    // A text begins with 1C, and each pair is 1D, key, 1D, value, 1D, 1C. This one reads as a = 1
    // and b with an empty value. The literals are split because a, b and 1 are hex digits and
    // would be drawn into the escape before them.
    EXPECT_TRUE(leseTrennsatz("\x1C\x1D" "a\x1D" "1\x1D\x1C\x1D" "b\x1D\x1D\x1C", paare));
    const std::vector<std::pair<std::string, std::string>> erwartet{{"a", "1"}, {"b", ""}};
    EXPECT_EQ(paare, erwartet);
    // A single 1C is a valid list without pairs, and the pairs of the call before must be gone
    // from the vector.
    EXPECT_TRUE(leseTrennsatz("\x1C", paare));
    EXPECT_TRUE(paare.empty());
    // Refused are an empty text, one without the leading 1C, one that breaks off after the value,
    // and one that lacks only the final 1C.
    for (const std::string& schlecht : {std::string(), std::string("a"), std::string("\x1C\x1D" "a\x1D" "1"),
                                       std::string("\x1C\x1D" "a\x1D" "1\x1D")}) {
        EXPECT_FALSE(leseTrennsatz(schlecht, paare));
    }
}

}  // namespace
}  // namespace kivo::kivohost
