// The check and select-list commands over the built module and the sample.

#include "kivohost/befehle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "kivohost/sitzung.h"
#include "kivohost/testing/programmlauf.h"

namespace kivo::kivohost {
namespace {

// Binary mode keeps the sample's bytes as they are, and the tests need its ISO-8859-15 text
// unchanged. A file that cannot be opened gives an empty text, which probeMit then reports as a
// text not found.
std::string leseDatei(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

std::string datei(const std::string& name, const std::string& inhalt) {
    return testing::prozessOrdner().datei(name, inhalt);
}

// The sample is read on the first call and kept for the whole test process. Tests therefore change
// copies made by probeMit, never this text.
const std::string& probe() {
    static const std::string text = leseDatei(KIVOHOST_PROBE);
    return text;
}

// The sample with one text replaced.
std::string probeMit(const std::string& alt, const std::string& neu) {
    std::string text = probe();
    const std::size_t stelle = text.find(alt);
    // ASSERT_NE cannot stand here, since it returns without a value. The expectation records the
    // failure, and the condition after it keeps replace from throwing on npos. Only the first
    // match of alt is replaced.
    EXPECT_NE(stelle, std::string::npos) << alt;
    if (stelle != std::string::npos) text.replace(stelle, alt.size(), neu);
    return text;
}

// One run of the program inside the test process: the constructor calls fuehreAus, which fills
// both streams and answers the exit status.
struct Lauf {
    explicit Lauf(const std::vector<std::string>& argumente) { status = fuehreAus(argumente, aus, fehler); }
    std::string out() const { return aus.str(); }
    std::string err() const { return fehler.str(); }
    bool endetMit(const std::string& text) const {
        const std::string e = err();
        // The size is compared first because the difference would wrap for a shorter output and
        // make compare throw.
        return e.size() >= text.size() && e.compare(e.size() - text.size(), text.size(), text) == 0;
    }
    std::ostringstream aus;
    std::ostringstream fehler;
    int status;
};

TEST(CheckBefehlTest, TheSamplePassesWithOneEmptySuccess) {
    const Lauf lauf({"check", KIVOHOST_PROBE});
    EXPECT_EQ(lauf.status, 0) << lauf.err();
    // The summary and the code must be the last two lines; log lines may come before them.
    EXPECT_TRUE(lauf.endetMit(std::string(KIVOHOST_PROBE) + ": geprueft, keine Fehler\nCode: 0\n")) << lauf.err();
    EXPECT_NE(lauf.out().find("<KivoBearbeiteVorgang xmlns=\"http://www.kivo.invalid/KivoXML/1.0/KivoBearbeiteVorgang\">"),
              std::string::npos)
        << lauf.out();
    EXPECT_NE(lauf.out().find("<Erfolg/>"), std::string::npos) << lauf.out();
    EXPECT_EQ(lauf.out().find("FehlerRegelpruefung"), std::string::npos) << lauf.out();
}

TEST(CheckBefehlTest, FindingsAndFailuresChooseTheExitStatus) {
    struct Fall {
        const char* name;
        std::string anfrage;
        int status;
        const char* code;
        bool mitDokument;
        const char* zusammenfassung;
    };
    // Cuts out the whole element with both tags; 12 is the length of "</Nutzdaten>". With the
    // opening tag at 100 and the closing tag at 500 the length is 500 + 12 - 100 = 412. The ">" in
    // the search keeps NutzdatenHeader and Nutzdatenblock from matching.
    const std::string nutzdaten = probe().substr(probe().find("<Nutzdaten>"),
                                                 probe().find("</Nutzdaten>") + 12 - probe().find("<Nutzdaten>"));
    // A finding ends with status 1 and still writes its result document, while a refused
    // submission ends with 5 and writes none. The "unreadable" case changes only the declared
    // encoding, so the bytes no longer have to fit it.
    const Fall faelle[] = {
        {"finding", probeMit("<Kz36>160.00</Kz36>", ""), 1, "Code: 610001002\n", true, ": 1 Fehler\n"},
        {"year", probeMit("<Jahr>2014</Jahr>", "<Jahr>2015</Jahr>"), 5, "Code: 610001044\n", false,
         ": abgewiesen (610001044: Jahr passt nicht zur Anmeldung)\n"},
        {"unreadable", probeMit("encoding=\"ISO-8859-15\"", "encoding=\"UTF-8\""), 5, "Code: 610301006\n", false,
         ": abgewiesen (610301006: kein lesbares XML)\n"},
        {"empty", probeMit(nutzdaten, "<Nutzdaten/>"), 5, "Code: 610001001\n", false,
         ": abgewiesen (610001001: Nutzdaten nicht lesbar)\n"},
    };
    for (const Fall& fall : faelle) {
        const std::string pfad = datei(std::string("kivohost_check_") + fall.name + ".xml", fall.anfrage);
        const Lauf lauf({"check", pfad});
        EXPECT_EQ(lauf.status, fall.status) << fall.name << "\n" << lauf.err();
        // For "finding" the error output must end with the path, ": 1 Fehler", a line break and
        // "Code: 610001002".
        EXPECT_TRUE(lauf.endetMit(pfad + fall.zusammenfassung + fall.code)) << fall.name << "\n" << lauf.err();
        EXPECT_EQ(!lauf.out().empty(), fall.mitDokument) << fall.name << "\n" << lauf.out();
    }
    // A file that is not there is an input failure (3); a call without a file is a usage error
    // (2).
    const Lauf ohneDatei({"check", "/gibt/es/nicht.xml"});
    EXPECT_EQ(ohneDatei.status, 3);
    const Lauf ohneArgument({"check"});
    EXPECT_EQ(ohneArgument.status, 2);
}

TEST(CheckBefehlTest, Utf8ConvertsTheDocumentAndItsDeclaration) {
    // The changed last digit brings up a finding whose message holds an umlaut, so the two
    // encodings can be told apart by its bytes: FC in ISO-8859-15, C3 BC in UTF-8.
    const std::string pfad =
        datei("kivohost_check_stnr.xml", probeMit("<Steuernummer>9198011310010", "<Steuernummer>9198011310011"));
    const Lauf roh({"check", pfad});
    EXPECT_EQ(roh.status, 1) << roh.err();
    EXPECT_NE(roh.out().find("encoding=\"ISO-8859-15\""), std::string::npos) << roh.out();
    EXPECT_NE(roh.out().find("ung\xFCltige Steuernummer"), std::string::npos) << roh.out();

    const Lauf utf8({"check", "--utf8", pfad});
    EXPECT_EQ(utf8.status, 1) << utf8.err();
    EXPECT_NE(utf8.out().find("encoding=\"UTF-8\""), std::string::npos) << utf8.out();
    EXPECT_NE(utf8.out().find("ung\xC3\xBCltige Steuernummer"), std::string::npos) << utf8.out();
}

TEST(SelectListBefehlTest, TheFormHasNoOpenEnumeration) {
    struct Fall {
        std::vector<std::string> argumente;
        const char* zeile;
    };
    // The three calls end with the same status and code, so only the log line shows whether the
    // field was unknown or had no list.
    const Fall faelle[] = {
        {{"-v", "select-list"}, "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden."},
        {{"-v", "select-list", "Zeitraum"}, "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden."},
        {{"-v", "select-list", "XYZ"}, "Keine Informationen zu Feld XYZ gefunden."},
    };
    for (const Fall& fall : faelle) {
        const Lauf lauf(fall.argumente);
        EXPECT_EQ(lauf.status, 5) << lauf.err();
        EXPECT_EQ(lauf.out(), "");
        EXPECT_NE(lauf.err().find(fall.zeile), std::string::npos) << lauf.err();
        EXPECT_TRUE(lauf.endetMit("Code: 610001008\n")) << lauf.err();
    }
    // A second field exceeds the number of arguments the command takes, which is a usage error and
    // not a refusal by the module.
    EXPECT_EQ(Lauf({"select-list", "a", "b"}).status, 2);
}

}  // namespace
}  // namespace kivo::kivohost
