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

#include "kivohost/aufruf.h"
#include "kivohost/konfiguration.h"
#include "kivohost/orte.h"
#include "kivohost/sitzung.h"
#include "kivohost/testing/programmlauf.h"
#include "plugin2/standin/definition_provider.h"
#include "plugin2/standin/processing_context.h"
#include "print2/print_engine.h"
#include "print2/testing/pdf_text.h"

namespace kivo::kivohost {
namespace {

namespace fs = std::filesystem;

const char* const BEISPIEL = KIVOHOST_PROBE;
// The hint without blanks (the diagonal text comes out in pieces).
const std::string HINWEIS = "Ausdruck-nichtf\xFCrdasFinanzamt-";

// Reads in binary mode so that PDFs and ISO-8859-15 text keep their bytes. A file that cannot be
// opened gives an empty string, not an error, so a missing file shows up only in the caller's
// comparison.
std::string lies(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
}

using kivo::print2::testing::ausgabeVon;

// The page text in ISO-8859-15, without diagonal text.
std::string seitentext(const std::string& pdf) {
    return ausgabeVon("pdftotext -enc Latin1 -nodiag -layout '" + pdf + "' -");
}

// The diagonal text: the words only the full extraction finds, left to right.
std::string diagonalerText(const std::string& pdf) {
    // Group 1 is the word's left edge, group 2 its text. pdftotext -bbox writes one such element
    // for a word.
    const std::regex wort("<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
    // Runs the extraction once with the given option and sorts the words by their left edge. It is
    // a multimap because words in different lines often start at the same x, as at the left
    // margin.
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
    // Keeps the words that the run without diagonal text did not return at the same x. The map's
    // order gives left to right, and the words are joined without blanks, which is why HINWEIS is
    // written without them.
    for (const auto& [x, w] : alle) {
        bool auchGerade = false;
        // Comparing doubles exactly works here because both runs parse the same printed number for
        // the same word. The text has to match as well, since a diagonal and a straight word may
        // share an x.
        const auto bereich = gerade.equal_range(x);
        for (auto it = bereich.first; it != bereich.second; ++it) auchGerade = auchGerade || it->second == w;
        if (!auchGerade) text += w;
    }
    return text;
}

// One print call made inside the test process. The constructor does all the work, so a finished
// object holds the exit status, both streams and the list of files. Check status before using
// dateien, which is empty when nothing was printed.
struct Druck {
    // The words in vorne go before the command "print", where the tests put their --set options.
    // The name becomes part of the output folder, and a second Druck with the same name would
    // delete the first one's files.
    explicit Druck(const std::string& name, std::vector<std::string> vorne = {},
                   const std::string& eingabe = BEISPIEL) {
        ordner = testing::prozessOrdner().pfad("kivohost_print_" + name);
        // Cleared first, since a PDF left from an earlier Druck of this name could satisfy the
        // file checks without this call having written anything.
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        std::vector<std::string> argumente = std::move(vorne);
        argumente.insert(argumente.end(), {"print", eingabe, "--out", ordner});
        status = fuehreAus(argumente, aus, fehler);
        std::istringstream zeilen(aus.str());
        // Standard output carries one PDF path per line. The newline after the last path adds no
        // empty entry, so the size of dateien is the number of files.
        for (std::string zeile; std::getline(zeilen, zeile);) dateien.push_back(zeile);
    }
    std::string ordner;
    std::ostringstream aus;
    std::ostringstream fehler;
    std::vector<std::string> dateien;
    int status;
};

// Replaces the first match only, and an empty ersetzen deletes it. Without a match the sample
// comes back unchanged and no failure is raised, so a caller that depends on the change has to
// test for it.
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
    const Druck druck("januar", {"--set", "finanzamt.9198.name=Musterstadt"});
    ASSERT_EQ(druck.status, 0) << druck.fehler.str();
    EXPECT_NE(druck.fehler.str().find("Code: 0\n"), std::string::npos);
    ASSERT_EQ(druck.dateien.size(), 1u);
    // "2014", the header's (empty) file-name part, the tax number, preview.
    EXPECT_EQ(fs::path(druck.dateien[0]).filename(), "20149198011310010_Preview.pdf");
    ASSERT_TRUE(fs::is_regular_file(druck.dateien[0]));

    const std::string text = seitentext(druck.dateien[0]);
    // The patterns hold ISO-8859-15 bytes, as seitentext asks for that range of characters. The
    // stored 9198011310010 appears as 198/113/10010, and 25000 in Kz81 as 25.000. " +" stands
    // between label, box number and amount because -layout fills the columns with a varying number
    // of blanks.
    const std::regex zeilen[] = {
        std::regex("Steuernummer 198/113/10010"),  // the Bavarian format
        std::regex("Januar 2014"),
        std::regex("An das Finanzamt Musterstadt"),
        std::regex("Softwarehaus Beispiel GmbH"),
        std::regex("Musterstr\\. 1"),
        std::regex("zum Steuersatz von 19 % \\(Bemessungsgrundlage\\) +81 +25\\.000"),
        std::regex("Im Auftrag von:"),
        std::regex("Elektro-Fachbetrieb Anna M\xFCller"),
        std::regex("Vorsteuerbetr\xE4ge aus Rechnungen von anderen Unternehmern +66 +3\\.100,50"),
        std::regex("Art der Anmeldung: Umsatzsteuer-Voranmeldung \\(58\\)"),
    };
    for (const std::regex& zeile : zeilen) {
        EXPECT_TRUE(std::regex_search(text, zeile)) << text;
    }
    // No client in the sample: the line of the client's names is left out.
    EXPECT_EQ(text.find("Mandant"), std::string::npos) << text;
    EXPECT_NE(diagonalerText(druck.dateien[0]).find(HINWEIS), std::string::npos);

    const std::string bild = druck.ordner + "/seite";
    // Renders the first page as a second proof that the PDF is readable. pdftoppm appends the page
    // number to the stem it gets, so ".../seite" becomes ".../seite-1.png". The low resolution
    // keeps the picture small, and the size limit below only rules out an empty or nearly empty
    // one.
    ASSERT_EQ(std::system(("pdftoppm -png -r 40 -f 1 -l 1 '" + druck.dateien[0] + "' '" + bild + "'").c_str()), 0);
    EXPECT_GT(fs::file_size(bild + "-1.png"), 1000u);
}

// The boxes of a longer monthly return: element, stored value, label as
// the template gives it and the value as the page shows it.
struct Kennzahl {
    // "Kz" followed by the box number. The test skips these two letters to get the number printed
    // on the page, so an entry must keep that form.
    const char* element;
    // As it stands in the XML: a decimal point and no thousands separator, for example 1234567.89.
    const char* gespeichert;
    const char* bezeichnung;
    // The German form of the same value, 1.234.567,89 for the example above. Kz29 is the
    // exception: its stored 1 is printed as X.
    const char* gedruckt;
};
// Some literals are split after an escape because a hex escape swallows every hex digit that
// follows: "\xDF" directly before "erhalb" would be read as one overlong escape. Two labels occur
// twice, for Kz35 and Kz95 and for Kz36 and Kz98, and only the box number tells them apart.
const Kennzahl LANGE_ANMELDUNG[] = {
    {"Kz41", "12000", "Innergemeinschaftliche Lieferungen an Abnehmer mit USt-IdNr.", "12.000"},
    {"Kz44", "3500", "Innergemeinschaftliche Lieferungen neuer Fahrzeuge an Abnehmer ohne USt-IdNr.", "3.500"},
    {"Kz49", "800", "Innergemeinschaftliche Lieferungen neuer Fahrzeuge au\xDF" "erhalb eines Unternehmens", "800"},
    {"Kz43", "1500", "Weitere steuerfreie Ums\xE4tze mit Vorsteuerabzug", "1.500"},
    {"Kz48", "2200", "Steuerfreie Ums\xE4tze ohne Vorsteuerabzug", "2.200"},
    {"Kz81", "250000", "zum Steuersatz von 19 % (Bemessungsgrundlage)", "250.000"},
    {"Kz86", "40000", "zum Steuersatz von 7 % (Bemessungsgrundlage)", "40.000"},
    {"Kz35", "1000", "zu anderen Steuers\xE4tzen (Bemessungsgrundlage)", "1.000"},
    {"Kz36", "160.00", "zu anderen Steuers\xE4tzen (Steuer)", "160,00"},
    {"Kz77", "5000", "Lieferungen land- und forstwirtschaftlicher Betriebe an Abnehmer mit USt-IdNr. (Bemessungsgrundlage)", "5.000"},
    {"Kz76", "3000", "Ums\xE4tze mit Durchschnittss\xE4tzen (Bemessungsgrundlage)", "3.000"},
    {"Kz80", "240.00", "Ums\xE4tze mit Durchschnittss\xE4tzen (Steuer)", "240,00"},
    {"Kz91", "700", "Steuerfreie innergemeinschaftliche Erwerbe (Bemessungsgrundlage)", "700"},
    {"Kz89", "2000", "Steuerpflichtige Erwerbe zum Steuersatz von 19 % (Bemessungsgrundlage)", "2.000"},
    {"Kz93", "100", "Steuerpflichtige Erwerbe zum Steuersatz von 7 % (Bemessungsgrundlage)", "100"},
    {"Kz95", "900", "zu anderen Steuers\xE4tzen (Bemessungsgrundlage)", "900"},
    {"Kz98", "144.00", "zu anderen Steuers\xE4tzen (Steuer)", "144,00"},
    {"Kz94", "20000", "Neue Fahrzeuge von Lieferern ohne USt-IdNr. (Bemessungsgrundlage)", "20.000"},
    {"Kz96", "3800.00", "Neue Fahrzeuge von Lieferern ohne USt-IdNr. (Steuer)", "3.800,00"},
    {"Kz42", "6000", "Lieferungen des ersten Abnehmers bei innergemeinschaftlichen Dreiecksgesch\xE4" "ften", "6.000"},
    {"Kz68", "4500", "Steuerpflichtige Ums\xE4tze, f\xFCr die der Leistungsempf\xE4nger die Steuer schuldet", "4.500"},
    {"Kz60", "1800", "\xDC" "brige steuerpflichtige Ums\xE4tze, f\xFCr die der Leistungsempf\xE4nger die Steuer schuldet", "1.800"},
    {"Kz21", "1500", "Nicht steuerbare sonstige Leistungen im \xFC" "brigen Gemeinschaftsgebiet", "1.500"},
    {"Kz45", "300", "\xDC" "brige nicht steuerbare Ums\xE4tze", "300"},
    {"Kz46", "800", "Sonstige Leistungen von Unternehmern im \xFC" "brigen Gemeinschaftsgebiet (Bemessungsgrundlage)", "800"},
    {"Kz47", "152.00", "Sonstige Leistungen von Unternehmern im \xFC" "brigen Gemeinschaftsgebiet (Steuer)", "152,00"},
    {"Kz52", "1000", "Andere Leistungen (Bemessungsgrundlage)", "1.000"},
    {"Kz53", "190.00", "Andere Leistungen (Steuer)", "190,00"},
    {"Kz73", "2500", "Lieferungen sicherungs\xFC" "bereigneter Gegenst\xE4nde (Bemessungsgrundlage)", "2.500"},
    {"Kz74", "475.00", "Lieferungen sicherungs\xFC" "bereigneter Gegenst\xE4nde (Steuer)", "475,00"},
    {"Kz84", "600", "\xDC" "brige Leistungen (Bemessungsgrundlage)", "600"},
    {"Kz85", "114.00", "\xDC" "brige Leistungen (Steuer)", "114,00"},
    {"Kz65", "50.00", "Steuer infolge Wechsels der Besteuerungsform sowie Nachsteuer (Steuer)", "50,00"},
    {"Kz66", "1234567.89", "Vorsteuerbetr\xE4ge aus Rechnungen von anderen Unternehmern", "1.234.567,89"},
    {"Kz61", "380.00", "Vorsteuerbetr\xE4ge aus innergemeinschaftlichen Erwerben", "380,00"},
    {"Kz62", "1200.00", "Entstandene Einfuhrumsatzsteuer", "1.200,00"},
    {"Kz67", "855.00", "Vorsteuerbetr\xE4ge aus Leistungen, f\xFCr die der Empf\xE4nger die Steuer schuldet", "855,00"},
    {"Kz63", "12.30", "Nach Durchschnittss\xE4tzen berechnete Vorsteuerbetr\xE4ge", "12,30"},
    {"Kz64", "-3100.50", "Berichtigung des Vorsteuerabzugs", "-3.100,50"},
    {"Kz59", "95.00", "Vorsteuerabzug f\xFCr innergemeinschaftliche Lieferungen neuer Fahrzeuge", "95,00"},
    {"Kz69", "20.00", "Unrichtig oder unberechtigt ausgewiesene Steuerbetr\xE4ge", "20,00"},
    {"Kz39", "1500.00", "Abzug der festgesetzten Sondervorauszahlung", "1.500,00"},
    {"Kz83", "-1231848.19", "Verbleibende Umsatzsteuer-Vorauszahlung bzw. verbleibender \xDC" "berschuss", "-1.231.848,19"},
    {"Kz29", "1", "Verrechnung des Erstattungsbetrags erw\xFCnscht", "X"},
};

// The sample with an adviser, a client, Kz10 and Kz22 and the boxes above:
// two pages.
std::string langeAnmeldung() {
    // These three stand outside the table, so the loop that looks for label, number and value does
    // not expect them on the page.
    std::string kennzahlen = "<Kz09>74931</Kz09><Kz10>1</Kz10><Kz22>1</Kz22>";
    for (const Kennzahl& k : LANGE_ANMELDUNG) {
        // The table's order is also the order of the elements in the submission.
        kennzahlen += std::string("<") + k.element + ">" + k.gespeichert + "</" + k.element + ">";
    }
    std::string text = lies(BEISPIEL);
    const auto anfang = text.find("<Kz09>");
    // Everything from Kz09 up to the closing tag gives way, so no box of the sample remains beside
    // one of the table. Kz81, for example, is 25000 in the sample and only 250000 afterwards.
    text.replace(anfang, text.find("</Umsatzsteuervoranmeldung>") - anfang, kennzahlen);
    // A replacement of length 0 is an insertion, here in front of the entrepreneur. If the sample
    // lost this tag, find would give npos and replace would throw std::out_of_range, so the test
    // stops instead of printing a wrong text.
    text.replace(text.find("<Unternehmer>"), 0,
                 "<Berater><Bezeichnung>Steuerkanzlei</Bezeichnung><Vorname>Bernd</Vorname><Name>Beispiel</Name>"
                 "<Str>Am Musterplatz</Str><Hausnummer>3</Hausnummer><PLZ>00815</PLZ><Ort>Musterstadt</Ort></Berater>"
                 "<Mandant><Name>Muster</Name><Vorname>Maria</Vorname></Mandant>");
    return text;
}

// One page's text in drawing order with its lines joined by blanks, so that
// a wrapped label reads whole.
std::string seiteInEinerZeile(const std::string& pdf, int seite) {
    std::string text = kivo::print2::testing::pdfSeitenText(pdf, seite);
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// The long return has to break onto a second page. What belongs to the frame of a page is looked
// for on both, while the boxes may fall on either.
TEST(KivohostPrint, ALongerReturnCarriesHeadHintAndFooterOnEveryPage) {
    const Druck druck("lang", {"--set", "finanzamt.9198.name=Musterstadt"}, datei("kivohost_lang.xml", langeAnmeldung()));
    ASSERT_EQ(druck.status, 0) << druck.fehler.str();
    ASSERT_EQ(druck.dateien.size(), 1u);
    const std::string& pdf = druck.dateien[0];
    ASSERT_EQ(kivo::print2::testing::pdfSeiten(pdf), 2);

    // Collects the text of both pages so that the search for the boxes does not depend on where
    // the page break falls.
    std::string beideSeiten;
    for (int seite = 1; seite <= 2; ++seite) {
        SCOPED_TRACE(seite);
        const std::string text = seiteInEinerZeile(pdf, seite);
        for (const std::string& teil : {std::string("Umsatzsteuer-Voranmeldung 2014"),
                                        std::string("Art der Anmeldung: Umsatzsteuer-Voranmeldung (58)"),
                                        std::string("Steuernummer 198/113/10010"), std::string("Zeitraum: Januar 2014"),
                                        std::string("An das Finanzamt Musterstadt"),
                                        "Seite " + std::to_string(seite) + " von 2", std::string("*** Entwurf ***"),
                                        std::string("Version 21.3.4.0")}) {
            EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
        }
        // The hint comes first: it lies beneath the page's text.
        std::string ohneBlanks = text;
        // HINWEIS has no blanks, so the page text must lose its own before the two can be
        // compared. Position 0 then means that the hint was drawn before anything else.
        ohneBlanks.erase(std::remove(ohneBlanks.begin(), ohneBlanks.end(), ' '), ohneBlanks.end());
        EXPECT_EQ(ohneBlanks.find(HINWEIS), 0u) << text;
        beideSeiten += text;
    }
    // The notes on the return, the client and the adviser are expected on the first page, so they
    // are searched there and not in the joined text.
    const std::string erste = seiteInEinerZeile(pdf, 1);
    EXPECT_NE(erste.find("Berichtigte Anmeldung"), std::string::npos);
    EXPECT_NE(erste.find("Belege (Vertr\xE4ge, Rechnungen, Erl\xE4uterungen usw.) werden gesondert eingereicht"),
              std::string::npos);
    EXPECT_NE(erste.find("Mandant: Muster Maria"), std::string::npos);
    EXPECT_NE(erste.find("Steuerkanzlei Bernd Beispiel"), std::string::npos);
    for (const Kennzahl& k : LANGE_ANMELDUNG) {
        // Kz41, for example, gives the label, then "41 12.000 ". The blank at the end closes the
        // amount, so that 12.000,50 on the page would not pass for 12.000.
        const std::string zeile = std::string(k.bezeichnung) + " " + (k.element + 2) + " " + k.gedruckt + " ";
        EXPECT_NE(beideSeiten.find(zeile), std::string::npos) << zeile;
    }
}

// The PDF of a submission as the module prints it with nothing beside: one
// session with the default settings that reads and prints into memory.
std::string pdfOhnePruefung(const std::string& eingabe) {
    // The module and the settings are found through the path of the running test program, so this
    // needs the build tree's file beside it or an installed layout around it.
    const Orte orte = standardOrte();
    std::ostringstream aus;
    std::ostringstream fehler;
    // The call is parsed only to obtain the settings a plain print would have. Its "-" is not what
    // gets printed: the submission comes from the parameter eingabe, handed to the context below.
    kivo::plugin2::standin::HostKonfiguration konfiguration =
        ladeKonfiguration(leseAufruf({"print", "-"}), orte.einstellungen, false, fehler);
    konfiguration.transfer.vorschau = true;  // as print does in its default preview mode
    Sitzung sitzung(orte.modul, konfiguration, aus, fehler);
    kivo::plugin2::standin::ProcessingContext kontext(eingabe, konfiguration);
    kivo::plugin2::standin::DefinitionProvider definitionen(konfiguration);
    // The engine gets a pointer to the session's logger, so the session has to be declared before
    // it and thereby outlives it. Speicher keeps the PDFs in memory, where getErzeugtePdfs gives
    // their bytes.
    kivo::print2::PrintEngine engine(&sitzung.logger(), konfiguration.druckModus, konfiguration.betriebsmodus,
                                     kivo::print2::PrintEngine::Ausgabe::Speicher);
    const auto dienst = sitzung.dataProcessingService();
    // Reading comes first because drucke works on the same context. EXPECT is used, not ASSERT,
    // since ASSERT returns without a value and cannot stand in a function that returns a string.
    EXPECT_EQ(dienst->readNutzdaten(&kontext, 0, 0), 0);
    EXPECT_EQ(dienst->drucke(&kontext, &definitionen, &engine, 0), 0);
    // Without a PDF the result is empty, and the comparison with the printed file then fails in
    // the caller.
    return engine.getErzeugtePdfs().empty() ? std::string() : engine.getErzeugtePdfs()[0].inhalt;
}

// Print also checks its input. A finding changes the exit status, but the PDF is still written and
// must not differ from one made without the check.
TEST(KivohostPrint, ReportsWhatACheckOfTheSameBytesFindsAndPrintsAnyway) {
    struct Fall {
        const char* name;
        std::string eingabe;
        int status;
        std::string pruefung;  // the check's summary after the file's name
    };
    const Fall faelle[] = {
        {"sauber", lies(BEISPIEL), EXIT_ERFOLG, ": geprueft, keine Fehler\n"},
        // Kz35 without Kz36 is one finding.
        {"fund", beispielMit("<Kz36>160.00</Kz36>", ""), EXIT_FUNDE, ": 1 Fehler\n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::string eingabe = datei(std::string("kivohost_pruefung_") + fall.name + ".xml", fall.eingabe);
        const Druck druck(fall.name, {}, eingabe);
        EXPECT_EQ(druck.status, fall.status) << druck.fehler.str();
        // For the second case this reads "PATH: 1 Fehler", "PATH: gedruckt", "Code: 0". The code
        // is that of the print, which succeeded, while the finding shows in the exit status alone.
        const std::string ende = eingabe + fall.pruefung + eingabe + ": gedruckt\nCode: 0\n";
        const std::string fehler = druck.fehler.str();
        // Only the end is compared, as log lines may come before it. The size test has to come
        // first: with a shorter output the unsigned difference would wrap round and compare would
        // throw.
        EXPECT_TRUE(fehler.size() >= ende.size() && fehler.compare(fehler.size() - ende.size(), ende.size(), ende) == 0)
            << fehler;
        ASSERT_EQ(druck.dateien.size(), 1u);
        // The check reads bytes of its own: the PDF is the one printed without it.
        EXPECT_EQ(lies(druck.dateien[0]), pdfOhnePruefung(fall.eingabe));
    }
}

TEST(KivohostPrint, TwoBlocksGiveTwoFiles) {
    const std::string block = lies(BEISPIEL).substr(lies(BEISPIEL).find("    <Nutzdatenblock>"));
    // The closing tag has 17 characters, and the eighteenth is its newline. The copy is therefore
    // a whole indented block that can be inserted as it is.
    const std::string zweiter = block.substr(0, block.find("</Nutzdatenblock>") + 18);
    std::string text = lies(BEISPIEL);
    std::string kopie = zweiter;
    // This text is all that sets the copy apart from the first block. The tax number stays the
    // same, so both PDFs would get the same name.
    kopie.replace(kopie.find(">T1<"), 4, ">T2<");
    // The search includes the indentation of the closing tag, so the copy lands on lines of its
    // own after the existing block.
    text.insert(text.find("  </DatenTeil>"), kopie);
    const Druck druck("zwei", {}, datei("kivohost_zwei.xml", text));
    ASSERT_EQ(druck.status, 0) << druck.fehler.str();
    ASSERT_EQ(druck.dateien.size(), 2u);
    EXPECT_EQ(fs::path(druck.dateien[0]).filename(), "20149198011310010_Preview.pdf");
    // The second file gets a number instead of overwriting the first, and the list names the files
    // in the order of the blocks.
    EXPECT_EQ(fs::path(druck.dateien[1]).filename(), "20149198011310010_Preview_2.pdf");
    EXPECT_TRUE(fs::is_regular_file(druck.dateien[1]));
}

// Live mode drops both the hint and "_Preview" from the file name. A signed header brings the hint
// back, and operating mode 1 leaves it out even though the print mode keeps its default.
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
    // at() throws when no file was listed, where [0] would read beyond the vector.
    EXPECT_EQ(diagonalerText(server.dateien.at(0)).find(HINWEIS), std::string::npos);
}

TEST(KivohostPrint, ADeadlineExtensionPrintsAsKind57) {
    // The search text is the sample's complete return, so a change to a single box value in the
    // sample keeps it from matching. beispielMit would then give back the monthly return.
    const std::string text = beispielMit(
        "<Umsatzsteuervoranmeldung><Jahr>2014</Jahr><Zeitraum>01</Zeitraum><Steuernummer>9198011310010"
        "</Steuernummer><Kz09>74931</Kz09><Kz81>25000</Kz81><Kz86>4000</Kz86><Kz35>1000</Kz35><Kz36>160.00</Kz36>"
        "<Kz66>3100.50</Kz66><Kz83>2089.50</Kz83></Umsatzsteuervoranmeldung>",
        "<Dauerfristverlaengerung><Jahr>2014</Jahr><Steuernummer>9198011310010</Steuernummer><Kz09>74931</Kz09>"
        "</Dauerfristverlaengerung>");
    // Makes sure that the replacement took place, since beispielMit does not report a missing
    // match.
    ASSERT_NE(text.find("Dauerfristverlaengerung"), std::string::npos);
    const Druck druck("dauerfrist", {}, datei("kivohost_dauerfrist.xml", text));
    ASSERT_EQ(druck.status, 0) << druck.fehler.str();
    ASSERT_EQ(druck.dateien.size(), 1u);
    const std::string seite = seitentext(druck.dateien[0]);
    EXPECT_NE(seite.find("Art der Anmeldung: Dauerfristverl\xE4ngerung / Sondervorauszahlung (57)"), std::string::npos) << seite;
    // The whole title, not cut.
    const std::string gezeichnet = kivo::print2::testing::pdfSeitenText(druck.dateien[0], 1);
    // The newline in the expected text requires the line to end right after the year, so neither a
    // cut title nor one with something added would match.
    EXPECT_NE(gezeichnet.find("Antrag auf Dauerfristverl\xE4ngerung / Anmeldung der Sondervorauszahlung 2014\n"),
              std::string::npos)
        << gezeichnet;
}

TEST(KivohostPrint, AnUnusableFolderIsAnArgumentError) {
    std::ostringstream aus;
    std::ostringstream fehler;
    // Calls fuehreAus directly because Druck creates its output folder before printing, and here
    // the folder must be missing.
    EXPECT_EQ(fuehreAus({"print", BEISPIEL, "--out", "/gibt/es/nicht"}, aus, fehler), EXIT_AUFRUF);
    EXPECT_NE(fehler.str().find("kivohost: kein Ordner f\xFCr --out: /gibt/es/nicht"), std::string::npos)
        << fehler.str();
    EXPECT_EQ(aus.str(), "");
}

}  // namespace
}  // namespace kivo::kivohost
