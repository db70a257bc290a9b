// kivohost print end to end: the module prints the sample submission through
// the print stand-in into PDF files that poppler's tools can read.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kivohost/sitzung.h"
#include "kivohost/testing/programmlauf.h"

namespace kivo::kivohost {
namespace {

namespace fs = std::filesystem;

const char* const BEISPIEL = KIVOHOST_PROBE;
// The hint without blanks (the diagonal text comes out in pieces).
const std::string HINWEIS = "Ausdruck-nichtf\xFCrdasFinanzamt-";

std::string lies(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
}

std::string ausgabeVon(const std::string& befehl) {
    std::string text;
    FILE* rohr = ::popen(befehl.c_str(), "r");
    if (rohr == nullptr) return text;
    char puffer[4096];
    std::size_t gelesen;
    while ((gelesen = std::fread(puffer, 1, sizeof puffer, rohr)) > 0) text.append(puffer, gelesen);
    ::pclose(rohr);
    return text;
}

// The page text in ISO-8859-15, without diagonal text.
std::string seitentext(const std::string& pdf) {
    return ausgabeVon("pdftotext -enc Latin1 -nodiag -layout '" + pdf + "' -");
}

// The diagonal text: the words only the full extraction finds, left to right.
std::string diagonalerText(const std::string& pdf) {
    const std::regex wort("<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
    auto woerter = [&](const std::string& option) {
        std::multimap<double, std::string> ergebnis;
        const std::string xml = ausgabeVon("pdftotext -enc Latin1 -bbox " + option + " '" + pdf + "' -");
        for (auto it = std::sregex_iterator(xml.begin(), xml.end(), wort); it != std::sregex_iterator(); ++it) {
            ergebnis.emplace(std::stod((*it)[1]), (*it)[2]);
        }
        return ergebnis;
    };
    const auto alle = woerter("");
    const auto gerade = woerter("-nodiag");
    std::string text;
    for (const auto& [x, w] : alle) {
        bool auchGerade = false;
        const auto bereich = gerade.equal_range(x);
        for (auto it = bereich.first; it != bereich.second; ++it) auchGerade = auchGerade || it->second == w;
        if (!auchGerade) text += w;
    }
    return text;
}

struct Druck {
    explicit Druck(const std::string& name, std::vector<std::string> vorne = {},
                   const std::string& eingabe = BEISPIEL) {
        ordner = testing::prozessOrdner().pfad("kivohost_print_" + name);
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        std::vector<std::string> argumente = std::move(vorne);
        argumente.insert(argumente.end(), {"print", eingabe, "--out", ordner});
        status = fuehreAus(argumente, aus, fehler);
        std::istringstream zeilen(aus.str());
        for (std::string zeile; std::getline(zeilen, zeile);) dateien.push_back(zeile);
    }
    std::string ordner;
    std::ostringstream aus;
    std::ostringstream fehler;
    std::vector<std::string> dateien;
    int status;
};

std::string beispielMit(const std::string& suchen, const std::string& ersetzen) {
    std::string text = lies(BEISPIEL);
    const std::string::size_type stelle = text.find(suchen);
    if (stelle != std::string::npos) text.replace(stelle, suchen.size(), ersetzen);
    return text;
}

std::string datei(const std::string& name, const std::string& inhalt) {
    return testing::prozessOrdner().datei(name, inhalt);
}

TEST(KivohostPrint, TheSampleMonthlyReturnPrintsIntoOnePdf) {
    const Druck druck("januar", {"--set", "finanzamt.9198.name=Erding"});
    ASSERT_EQ(druck.status, 0) << druck.fehler.str();
    EXPECT_NE(druck.fehler.str().find("Code: 0\n"), std::string::npos);
    ASSERT_EQ(druck.dateien.size(), 1u);
    // "2014", the header's (empty) file-name part, the tax number, preview.
    EXPECT_EQ(fs::path(druck.dateien[0]).filename(), "20149198011310010_Preview.pdf");
    ASSERT_TRUE(fs::is_regular_file(druck.dateien[0]));

    const std::string text = seitentext(druck.dateien[0]);
    const std::regex zeilen[] = {
        std::regex("Steuernummer 198/113/10010"),  // the Bavarian format
        std::regex("Januar 2014"),
        std::regex("An das Finanzamt Erding"),
        std::regex("Softwarehaus Beispiel GmbH"),
        std::regex("Hauptstr\\. 1"),
        std::regex("zum Steuersatz von 19 % +81 +25\\.000"),
        std::regex("Vorsteuerbetr\xE4ge aus Rechnungen von anderen Unternehmern +66 +3\\.100,50"),
        std::regex("Art der Anmeldung: 58"),
    };
    for (const std::regex& zeile : zeilen) {
        EXPECT_TRUE(std::regex_search(text, zeile)) << text;
    }
    EXPECT_NE(diagonalerText(druck.dateien[0]).find(HINWEIS), std::string::npos);

    const std::string bild = druck.ordner + "/seite";
    ASSERT_EQ(std::system(("pdftoppm -png -r 40 -f 1 -l 1 '" + druck.dateien[0] + "' '" + bild + "'").c_str()), 0);
    EXPECT_GT(fs::file_size(bild + "-1.png"), 1000u);
}

TEST(KivohostPrint, TwoBlocksGiveTwoFiles) {
    const std::string block = lies(BEISPIEL).substr(lies(BEISPIEL).find("    <Nutzdatenblock>"));
    const std::string zweiter = block.substr(0, block.find("</Nutzdatenblock>") + 18);
    std::string text = lies(BEISPIEL);
    std::string kopie = zweiter;
    kopie.replace(kopie.find(">T1<"), 4, ">T2<");
    text.insert(text.find("  </DatenTeil>"), kopie);
    const Druck druck("zwei", {}, datei("kivohost_zwei.xml", text));
    ASSERT_EQ(druck.status, 0) << druck.fehler.str();
    ASSERT_EQ(druck.dateien.size(), 2u);
    EXPECT_EQ(fs::path(druck.dateien[0]).filename(), "20149198011310010_Preview.pdf");
    EXPECT_EQ(fs::path(druck.dateien[1]).filename(), "20149198011310010_Preview_2.pdf");
    EXPECT_TRUE(fs::is_regular_file(druck.dateien[1]));
}

TEST(KivohostPrint, InLiveModeTheHintIsForASignedHeaderOnly) {
    const Druck unsigniert("live", {"--set", "druck.modus=2"});
    ASSERT_EQ(unsigniert.status, 0) << unsigniert.fehler.str();
    ASSERT_EQ(unsigniert.dateien.size(), 1u);
    EXPECT_EQ(fs::path(unsigniert.dateien[0]).filename(), "20149198011310010.pdf");
    EXPECT_EQ(diagonalerText(unsigniert.dateien[0]).find(HINWEIS), std::string::npos);

    const Druck signiert("live_signiert", {"--set", "druck.modus=2", "--set", "transferheader.signiert=true"});
    ASSERT_EQ(signiert.status, 0) << signiert.fehler.str();
    ASSERT_EQ(signiert.dateien.size(), 1u);
    EXPECT_NE(diagonalerText(signiert.dateien[0]).find(HINWEIS), std::string::npos);

    const Druck server("server", {"--set", "kivo.betriebsmodus=1"});
    ASSERT_EQ(server.status, 0) << server.fehler.str();
    EXPECT_EQ(diagonalerText(server.dateien.at(0)).find(HINWEIS), std::string::npos);
}

TEST(KivohostPrint, ADeadlineExtensionPrintsAsKind57) {
    const std::string text = beispielMit(
        "<Umsatzsteuervoranmeldung><Jahr>2014</Jahr><Zeitraum>01</Zeitraum><Steuernummer>9198011310010"
        "</Steuernummer><Kz09>74931</Kz09><Kz81>25000</Kz81><Kz86>4000</Kz86><Kz35>1000</Kz35><Kz36>160.00</Kz36>"
        "<Kz66>3100.50</Kz66><Kz83>2089.50</Kz83></Umsatzsteuervoranmeldung>",
        "<Dauerfristverlaengerung><Jahr>2014</Jahr><Steuernummer>9198011310010</Steuernummer>"
        "</Dauerfristverlaengerung>");
    ASSERT_NE(text.find("Dauerfristverlaengerung"), std::string::npos);
    const Druck druck("dauerfrist", {}, datei("kivohost_dauerfrist.xml", text));
    ASSERT_EQ(druck.status, 0) << druck.fehler.str();
    ASSERT_EQ(druck.dateien.size(), 1u);
    const std::string seite = seitentext(druck.dateien[0]);
    EXPECT_NE(seite.find("Art der Anmeldung: 57"), std::string::npos) << seite;
    EXPECT_NE(seite.find("Antrag auf Dauerfristverl\xE4ngerung"), std::string::npos) << seite;
}

TEST(KivohostPrint, AnUnusableFolderIsAnArgumentError) {
    std::ostringstream aus;
    std::ostringstream fehler;
    EXPECT_EQ(fuehreAus({"print", BEISPIEL, "--out", "/gibt/es/nicht"}, aus, fehler), EXIT_AUFRUF);
    EXPECT_NE(fehler.str().find("kivohost: kein Ordner f\xFCr --out: /gibt/es/nicht"), std::string::npos)
        << fehler.str();
    EXPECT_EQ(aus.str(), "");
}

}  // namespace
}  // namespace kivo::kivohost
