// A submission checked end to end: the module loaded as the host loads it,
// driven with the stand-in's host objects, one change of the sample per case.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "kivohost/modul.h"
#include "kivohost/sitzung.h"
#include "kivohost/testing/programmlauf.h"
#include "plugin2/iface/factory.h"
#include "plugin2/standin/definition_provider.h"
#include "plugin2/standin/dienste.h"
#include "plugin2/standin/einstellungen.h"
#include "plugin2/standin/einstellungsdatei.h"
#include "plugin2/standin/host_konfiguration.h"
#include "plugin2/standin/logger.h"
#include "plugin2/standin/plugin_host.h"
#include "plugin2/standin/processing_context.h"

namespace kivo::kivohost {
namespace {

using kivo::plugin2::standin::HostKonfiguration;

// The indexed path of the first block's return, as finding texts print it between dollar signs. A
// finding in the second block has Nutzdatenblock[2] there instead.
const std::string P =
    "/Palvex[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]/Anmeldungssteuern[1]/Steuerfall[1]/"
    "Umsatzsteuervoranmeldung[1]";
// The same element as rule names and log lines write it: without the outer envelope and without
// indices.
const std::string USTVA = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung";
const std::string NAMENSRAUM = "http://www.kivo.invalid/KivoXML/1.0/KivoBearbeiteVorgang";

// Binary mode keeps the ISO-8859-15 bytes and line ends as they are. A file that cannot be opened
// gives an empty string, which shows later as a text that geaendert does not find.
std::string leseDatei(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

// The file is read at the first call and kept for the process, so every test starts from the same
// text and changes a copy.
const std::string& probe() {
    static const std::string text = leseDatei(KIVOHOST_PROBE);
    return text;
}

// The sample with each pair's first text replaced by its second.
std::string geaendert(std::vector<std::pair<std::string, std::string>> aenderungen) {
    std::string text = probe();
    for (const auto& [alt, neu] : aenderungen) {
        // Pairs apply in turn to the text as changed so far, and each replaces one occurrence. A
        // text that is not found fails the test but lets it go on, since a case that changed
        // nothing would otherwise check the plain sample. An empty second text deletes:
        // {"<Kz36>160.00</Kz36>", ""} takes box 36 out.
        const std::size_t stelle = text.find(alt);
        EXPECT_NE(stelle, std::string::npos) << alt;
        if (stelle != std::string::npos) text.replace(stelle, alt.size(), neu);
    }
    return text;
}

// The sample's block, and further blocks with the header values given.
std::string bloecke(const std::vector<std::vector<std::pair<std::string, std::string>>>& weitere) {
    const std::string text = probe();
    // The cut relies on the sample's layout: four spaces before the opening tag and a line feed
    // right after the closing one. Both belong to the block, so a copy can follow it without
    // further separators.
    const std::size_t anfang = text.find("    <Nutzdatenblock>");
    const std::size_t ende = text.find("</Nutzdatenblock>") + std::string("</Nutzdatenblock>\n").size();
    const std::string block = text.substr(anfang, ende - anfang);
    std::string zusatz;
    for (const auto& aenderungen : weitere) {
        // Each copy starts from the unchanged block, so changes do not carry over to the next one.
        // An empty list gives an exact copy: {{TICKET("T2")}, {}} leads to three blocks with the
        // tickets T1, T2 and T1.
        std::string neu = block;
        for (const auto& [alt, ersatz] : aenderungen) {
            const std::size_t stelle = neu.find(alt);
            EXPECT_NE(stelle, std::string::npos) << alt;
            if (stelle != std::string::npos) neu.replace(stelle, alt.size(), ersatz);
        }
        zusatz += neu;
    }
    std::string ergebnis = text;
    // The copies go right behind the original, which stays the first block and keeps ticket T1.
    ergebnis.insert(ende, zusatz);
    return ergebnis;
}

// The change that gives a copied block a ticket of its own. A copy without it repeats T1, and the
// request is refused for that before the difference a case is about can show.
const std::pair<std::string, std::string> TICKET(const std::string& ticket) {
    return {"<NutzdatenTicket>T1</NutzdatenTicket>", "<NutzdatenTicket>" + ticket + "</NutzdatenTicket>"};
}

HostKonfiguration standardKonfiguration() {
    HostKonfiguration konfiguration;
    konfiguration.anwenden(kivo::plugin2::standin::leseEinstellungsdatei(KIVOHOST_STANDARD_EINSTELLUNGEN_TEST));
    return konfiguration;
}

// A transfer header that also counts the flag questions.
class ZaehlenderTransferHeader : public kivo::plugin2::standin::TransferHeader {
public:
    using TransferHeader::TransferHeader;
    bool isDetailErfolg1() const override {
        ++fragenDetail1;
        return TransferHeader::isDetailErfolg1();
    }
    bool isDetailErfolg2() const override {
        ++fragenDetail2;
        return TransferHeader::isDetailErfolg2();
    }
    // Mutable because the interface asks its questions through const methods.
    mutable int fragenDetail1 = 0;
    mutable int fragenDetail2 = 0;
};

// The stand-in's context with the counting header in place of its own.
class Kontext : public kivo::plugin2::iface::IProcessingContext {
public:
    // Both headers start from the same transfer settings, but the module gets to see kopf alone;
    // the one inside innen stays out of play.
    Kontext(const std::string& anfrage, const HostKonfiguration& konfiguration)
        : innen(anfrage, konfiguration), kopf(konfiguration.transfer) {}
    const std::string& getEingangsXml() const override { return innen.getEingangsXml(); }
    // The one answer not taken from innen. Recipients the module sets and flags it asks for
    // therefore land in kopf, where pruefe reads them after the calls.
    kivo::plugin2::iface::ITransferHeader* getTransferHeader() override { return &kopf; }
    kivo::plugin2::iface::IVerarbeitungsOptionen* getOptionen() override { return innen.getOptionen(); }
    kivo::plugin2::iface::INutzdaten* getNutzdaten() override { return innen.getNutzdaten(); }
    void setNutzdaten(kivo::plugin2::iface::INutzdaten* nutzdaten) override { innen.setNutzdaten(nutzdaten); }
    int setDokument(const char* anfang, std::size_t laenge) override { return innen.setDokument(anfang, laenge); }

    kivo::plugin2::standin::ProcessingContext innen;
    ZaehlenderTransferHeader kopf;
};

// What a request leaves behind, copied out of the host objects because those are gone when pruefe
// returns.
struct Antwort {
    int code = -1;
    std::string dokument;
    std::string protokoll;
    std::vector<std::pair<std::string, std::string>> empfaenger;
    int fragenDetail2 = 0;
};

// One request through the module: readNutzdaten, then on 0 bearbeiteVorgang.
class Modulpruefung : public ::testing::Test {
protected:
    // Loaded once for the whole suite. Each service is destroyed inside pruefe, so none is left
    // when the module is closed after the last test.
    static void SetUpTestSuite() { modul = new Modul(KIVOHOST_MODUL); }
    static void TearDownTestSuite() {
        delete modul;
        modul = nullptr;
    }

    // Each switch breaks one condition of a normal request. Without mitReadNutzdaten the first
    // call is skipped and its code taken as 0, so bearbeiteVorgang runs unprepared; without
    // mitDefinitionen it gets a null provider; vorher is text already in the output argument when
    // the service is called.
    Antwort pruefe(const std::string& anfrage, bool mitReadNutzdaten = true, bool mitDefinitionen = true,
                   std::string vorher = "") {
        Antwort antwort;
        // The service obtains its settings through the host's factory.
        kivo::plugin2::standin::installiereFabriken(konfiguration.einstellungen);
        std::ostringstream protokoll;
        // Declared outside the block below, because the service holds a pointer to the logger and
        // must be gone before it.
        kivo::plugin2::standin::StreamLogger logger(protokoll, logStufe);
        {
            // The objects of this block go in reverse order: first the service, then the providers
            // and the context it worked with. All of that happens before the factories are removed
            // and the log text is taken.
            Kontext kontext(anfrage, konfiguration);
            kivo::plugin2::standin::DefinitionProvider definitionen(konfiguration);
            kivo::plugin2::standin::ErrorTextProvider fehlertexte(konfiguration.fehlertexte);
            std::unique_ptr<kivo::plugin2::iface::IPalvexDataProcessingService> dienst(
                modul->dataProcessingFactory(&logger, new kivo::plugin2::standin::Handle));
            antwort.dokument = std::move(vorher);
            antwort.code = mitReadNutzdaten ? dienst->readNutzdaten(&kontext, 0, 0) : 0;
            // A refusal by readNutzdaten ends the request here: its code is the answer, and the
            // document is still what vorher put in.
            if (antwort.code == 0) {
                antwort.code = dienst->bearbeiteVorgang(&kontext, mitDefinitionen ? &definitionen : nullptr,
                                                        &fehlertexte, nullptr, antwort.dokument);
            }
            // Must be read inside the block, as kopf ends with the context.
            antwort.empfaenger = kontext.kopf.gesetzteEmpfaenger;
            antwort.fragenDetail2 = kontext.kopf.fragenDetail2;
        }
        kivo::plugin2::standin::entferneFabriken();
        antwort.protokoll = protokoll.str();
        return antwort;
    }

    // The test framework makes a new fixture object for each test, so a test may change these
    // settings freely. Within one test a change lasts for later calls of pruefe.
    HostKonfiguration konfiguration = standardKonfiguration();
    kivo::plugin2::standin::LogStufe logStufe = kivo::plugin2::standin::LogStufe::INFO;
    static Modul* modul;
};

Modul* Modulpruefung::modul = nullptr;

// The map finds a child's text by name and the list keeps the order, which the map would lose by
// sorting. A name that came twice would be listed twice but keep its last text.
struct Fehlerelement {
    std::map<std::string, std::string> kinder;
    std::vector<std::string> reihenfolge;
};

// The FehlerRegelpruefung elements of a result document, children in order.
std::vector<Fehlerelement> fehlerelemente(const std::string& dokument) {
    std::vector<Fehlerelement> ergebnis;
    // The lazy match ends at the nearest closing tag, so neighbouring findings stay apart, and
    // [\s\S] lets it cross line breaks, which a dot would not.
    const std::regex element("<FehlerRegelpruefung>([\\s\\S]*?)</FehlerRegelpruefung>");
    // The back reference asks for a closing tag of the same name. Texts are taken as they stand in
    // the document, without decoding entities.
    const std::regex kind("<([A-Za-z]+)>([^<]*)</\\1>");
    for (auto it = std::sregex_iterator(dokument.begin(), dokument.end(), element); it != std::sregex_iterator();
         ++it) {
        Fehlerelement fehler;
        // The match must be copied into a named string, since the inner iterators point into it
        // for the whole loop.
        const std::string inhalt = (*it)[1];
        for (auto k = std::sregex_iterator(inhalt.begin(), inhalt.end(), kind); k != std::sregex_iterator(); ++k) {
            fehler.kinder[(*k)[1]] = (*k)[2];
            fehler.reihenfolge.push_back((*k)[1]);
        }
        ergebnis.push_back(fehler);
    }
    return ergebnis;
}

// Looks for the absence of findings too, so a document that held both Erfolg and a finding would
// not pass.
bool istErfolg(const std::string& dokument) {
    return dokument.find("<KivoBearbeiteVorgang xmlns=\"" + NAMENSRAUM + "\">") != std::string::npos &&
           dokument.find("<Erfolg/>") != std::string::npos && dokument.find("FehlerRegelpruefung") == std::string::npos;
}

// Year, tax number and box 09 repeat the sample's values, because the module compares them with
// the header and the form version; other values would add findings of their own.
const std::string DAUERFRIST =
    "<Dauerfristverlaengerung><Jahr>2014</Jahr><Steuernummer>9198011310010</Steuernummer><Kz09>74931</Kz09>"
    "</Dauerfristverlaengerung>";
const std::string SONDERVORAUSZAHLUNG =
    "<Umsatzsteuersondervorauszahlung><Jahr>2014</Jahr><Steuernummer>9198011310010</Steuernummer>"
    "<Kz09>74931</Kz09><Kz38>1200</Kz38></Umsatzsteuersondervorauszahlung>";

// Returns the Umsatzsteuervoranmeldung section with both its tags. Callers pass it to geaendert as
// the text to replace, which swaps the whole return for one of another kind.
std::string ohneUStVA() {
    const std::string text = probe();
    const std::size_t anfang = text.find("<Umsatzsteuervoranmeldung>");
    const std::size_t ende = text.find("</Umsatzsteuervoranmeldung>") + std::string("</Umsatzsteuervoranmeldung>").size();
    return text.substr(anfang, ende - anfang);
}

TEST_F(Modulpruefung, CorrectReturnsOfEveryKindSucceedAndHandTheStateToTheTransferHeader) {
    struct Fall {
        const char* name;
        std::string anfrage;
    };
    const Fall faelle[] = {
        {"monthly", probe()},
        {"quarterly", geaendert({{"<Zeitraum>01</Zeitraum>", "<Zeitraum>41</Zeitraum>"}})},
        {"deadline extension", geaendert({{ohneUStVA(), DAUERFRIST}})},
        {"special prepayment", geaendert({{ohneUStVA(), SONDERVORAUSZAHLUNG}})},
    };
    for (const Fall& fall : faelle) {
        const Antwort antwort = pruefe(fall.anfrage);
        EXPECT_EQ(antwort.code, 0) << fall.name << "\n" << antwort.protokoll << antwort.dokument;
        EXPECT_TRUE(istErfolg(antwort.dokument)) << fall.name << "\n" << antwort.dokument;
        // The sample's office 9198 belongs to the state that the settings keep under 91. The
        // comparison covers the order of the two calls as well as their values.
        const std::vector<std::pair<std::string, std::string>> empfaenger = {
            {"Empfaenger", konfiguration.laender.at(91)}, {"EmpfaengerId", "L"}};
        EXPECT_EQ(antwort.empfaenger, empfaenger) << fall.name;
    }
}

TEST_F(Modulpruefung, FailuresOfTheRequestLeaveNoDocument) {
    struct Fall {
        const char* name;
        std::string anfrage;
        int code;
        const char* zeile;
    };
    // The repeated ticket has the block T2 between the two T1, so comparing neighbours would not
    // find it. The other cases with two blocks use T2 for the copy and differ from the sample in
    // one header value.
    const Fall faelle[] = {
        {"repeated ticket", bloecke({{TICKET("T2")}, {}}), 610001865, "FEHLER: Nutzdatenticket T1 kommt mehrfach vor"},
        {"header versions", bloecke({{TICKET("T2"), {"version=\"11\"", "version=\"12\""}}}), 610001866,
         "NutzdatenHeader/@version sind nicht einheitlich"},
        {"two states", bloecke({{TICKET("T2"), {">9198<", ">2166<"}}}), 610001867,
         "im Empfaenger gehoeren nicht zum selben Bundesland"},
        {"year 2015", geaendert({{"<Jahr>2014</Jahr>", "<Jahr>2015</Jahr>"}}), 610001044,
         "FEHLER: \"/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Jahr\" ist nicht 2014 oder "},
        {"unknown office", geaendert({{">9198<", ">9999<"}}), 610001038,
         "FEHLER: Empfaenger im NutzdatenHeader ist ungueltig"},
        {"unknown field", geaendert({{"<Kz83>", "<Kz999>1</Kz999><Kz83>"}}), 610301106, "Unbekanntes Feld"},
    };
    for (const Fall& fall : faelle) {
        const Antwort antwort = pruefe(fall.anfrage);
        EXPECT_EQ(antwort.code, fall.code) << fall.name << "\n" << antwort.protokoll;
        EXPECT_EQ(antwort.dokument, "") << fall.name;
        // zeile is a part of the expected log line, so the text around it may vary.
        EXPECT_NE(antwort.protokoll.find(fall.zeile), std::string::npos) << fall.name << "\n" << antwort.protokoll;
        EXPECT_TRUE(antwort.empfaenger.empty()) << fall.name;
    }
    // The unknown field stops the block before the validator runs: the
    // engine's first debug line of a run is missing.
    logStufe = kivo::plugin2::standin::LogStufe::DEBUG;
    const std::string ersteZeileDesLaufs = "Starte die formale Pruefung";
    // The correct request comes first as a control: it shows that the line is logged at this
    // level, without which its absence below would prove nothing.
    EXPECT_NE(pruefe(probe()).protokoll.find(ersteZeileDesLaufs), std::string::npos);
    const Antwort unbekannt = pruefe(geaendert({{"<Kz83>", "<Kz999>1</Kz999><Kz83>"}}));
    EXPECT_EQ(unbekannt.code, 610301106);
    EXPECT_EQ(unbekannt.protokoll.find(ersteZeileDesLaufs), std::string::npos) << unbekannt.protokoll;
}

TEST_F(Modulpruefung, EachFindingIsReportedOnceWithTheTextsOfItsCheck) {
    struct Fall {
        const char* name;
        std::string anfrage;
        std::vector<std::pair<std::string, std::string>> erwartet;  // children in document order
    };
    // Bytes such as \xFC are ISO-8859-15, the character set of the returned document, so the
    // comparison is made on bytes.
    const std::string ungueltig = "Feld '$" + P + "/Steuernummer[1]$': Sie haben eine ung\xFCltige Steuernummer angegeben.";
    // A finding about the whole form has three children; one tied to a field adds the field, its
    // indices and the rule's name. Each change must cause a single finding: 9201011310018 is a
    // valid number of another office, so just the mismatch with the header is reported, while
    // 9198011310011 keeps the office and spoils the last digit.
    const Fall faelle[] = {
        {"form version", geaendert({{"version=\"201401\"", "version=\"201402\""}}),
         {{"Nutzdatenticket", "T1"}, {"FachlicheFehlerId", "170"},
          {"Text", "Element Anmeldungssteuern Attribut version: gueltige Notation: yyyy01. Das Jahr yyyy muss der "
                   "Jahresangabe im Steuerfallabschnitt entsprechen."}}},
        {"form kind", geaendert({{"art=\"UStVA\"", "art=\"XYZ\""}}),
         {{"Nutzdatenticket", "T1"}, {"FachlicheFehlerId", "150"},
          {"Text", "Die im Attribut 'art' des Elements 'Anmeldungssteuern' angegebene Anmeldesteuerart passt nicht "
                   "zur Datenart im Transferheader."}}},
        {"tax number of another office", geaendert({{"9198011310010", "9201011310018"}}),
         {{"Nutzdatenticket", "T1"}, {"FachlicheFehlerId", "80"},
          {"Text", "Die Landesnummer des Vorsatzes ist unterschiedlich zur Steuernummer des ersten Steuerfalles."}}},
        {"maker id in box 09", geaendert({{"<Kz09>74931</Kz09>", "<Kz09>12345</Kz09>"}}),
         {{"Nutzdatenticket", "T1"}, {"FachlicheFehlerId", "89"},
          {"Text", "Die angegebenen Identifikationsnummern des Softwareherstellers in Vorsatz und Kz 09 (Satz2) "
                   "unterscheiden sich."}}},
        {"box 35 without box 36", geaendert({{"<Kz36>160.00</Kz36>", ""}}),
         {{"Nutzdatenticket", "T1"}, {"Feldidentifikator", "Kz35"}, {"Mehrfachzeilenindex", "1"},
          {"LfdNrVordruck", "1"}, {"RegelName", USTVA + "/UStVA_Kz35_36_Gemeinsam"},
          {"FachlicheFehlerId", "110085065"},
          {"Text", "Die Felder '$" + P + "/Kz35[1]$' und '$" + P + "/Kz36[1]$' sind gemeinsam einzugeben."}}},
        {"period 13", geaendert({{"<Zeitraum>01</Zeitraum>", "<Zeitraum>13</Zeitraum>"}}),
         {{"Nutzdatenticket", "T1"}, {"Feldidentifikator", "Zeitraum"}, {"Mehrfachzeilenindex", "1"},
          {"LfdNrVordruck", "1"}, {"RegelName", "formalePruefung"}, {"FachlicheFehlerId", "stringFalschesMuster"},
          {"Text", "Die im Feld '$" + P + "/Zeitraum[1]$' get\xE4tigte Eingabe ist ung\xFCltig. G\xFCltige Eingaben "
                   "sind: 01, 02, 03...12 bei monatlicher Abgabe, 41, 42, 43, 44 bei viertelj\xE4hrlicher Abgabe."}}},
        {"check digit", geaendert({{"9198011310010", "9198011310011"}}),
         {{"Nutzdatenticket", "T1"}, {"Feldidentifikator", "Steuernummer"}, {"Mehrfachzeilenindex", "1"},
          {"LfdNrVordruck", "1"}, {"RegelName", "formalePruefung"}, {"FachlicheFehlerId", "ungueltigeSteuernummer"},
          {"Text", ungueltig}}},
    };
    for (const Fall& fall : faelle) {
        const Antwort antwort = pruefe(fall.anfrage);
        // Findings have a code of their own and, unlike the failures of the request above, come
        // with a document.
        EXPECT_EQ(antwort.code, 610001002) << fall.name << "\n" << antwort.protokoll;
        const std::vector<Fehlerelement> fehler = fehlerelemente(antwort.dokument);
        // Has to stop the test when it fails, as fehler[0] is read next.
        ASSERT_EQ(fehler.size(), 1u) << fall.name << "\n" << antwort.dokument;
        // Rebuilt in document order, so a missing, additional or moved child fails as well as a
        // wrong text.
        std::vector<std::pair<std::string, std::string>> gefunden;
        for (const std::string& name : fehler[0].reihenfolge) gefunden.emplace_back(name, fehler[0].kinder.at(name));
        EXPECT_EQ(gefunden, fall.erwartet) << fall.name;
        EXPECT_EQ(antwort.dokument.find("<Erfolg"), std::string::npos) << fall.name;
    }
}

TEST_F(Modulpruefung, TheErrorLimitKeepsTheFirstFinding) {
    // Set before pruefe is called, because that is where the settings are handed to the host's
    // factories.
    konfiguration.einstellungen["validieren.fehler_max"] = "1";
    // Each of the two changes gives a finding when made alone, 170 for the version and 150 for the
    // kind. With room for one, the version's finding stays.
    const Antwort antwort = pruefe(geaendert({{"version=\"201401\"", "version=\"201402\""}, {"art=\"UStVA\"", "art=\"XYZ\""}}));
    EXPECT_EQ(antwort.code, 610001002);
    const std::vector<Fehlerelement> fehler = fehlerelemente(antwort.dokument);
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].kinder.at("FachlicheFehlerId"), "170");
}

TEST_F(Modulpruefung, AFindingInTheSecondBlockNamesThatBlock) {
    // Box 36 is missing from the copy alone. The finding must carry the copy's ticket and count
    // its block as the second of the request.
    const Antwort antwort = pruefe(bloecke({{TICKET("T2"), {"<Kz36>160.00</Kz36>", ""}}}));
    EXPECT_EQ(antwort.code, 610001002) << antwort.protokoll;
    const std::vector<Fehlerelement> fehler = fehlerelemente(antwort.dokument);
    ASSERT_EQ(fehler.size(), 1u) << antwort.dokument;
    EXPECT_EQ(fehler[0].kinder.at("Nutzdatenticket"), "T2");
    EXPECT_NE(fehler[0].kinder.at("Text").find("/Nutzdatenblock[2]/"), std::string::npos) << fehler[0].kinder.at("Text");
}

TEST_F(Modulpruefung, RequestsTheServiceCannotServe) {
    // Changes the declared encoding and leaves the bytes alone; the declaration is enough for a
    // refusal.
    EXPECT_EQ(pruefe(geaendert({{"encoding=\"ISO-8859-15\"", "encoding=\"UTF-8\""}})).code, 610301006);
    // bearbeiteVorgang without a readNutzdaten before it is answered with a code, so the order of
    // the two calls is part of the contract.
    EXPECT_EQ(pruefe(probe(), false).code, 610001017);
}

TEST_F(Modulpruefung, TransferHeaderFlagsChooseTheCheckAndTheDetails) {
    konfiguration.transfer.detailErfolg1 = true;
    const Antwort detail = pruefe(probe());
    EXPECT_EQ(detail.code, 0);
    // A yes to the first detail flag settles the matter, and the second is not asked.
    EXPECT_EQ(detail.fragenDetail2, 0);

    // Taken back because the next calls use the same settings.
    konfiguration.transfer.detailErfolg1 = false;
    konfiguration.transfer.teilpruefung = true;
    // Box 35 without box 36 breaks a rule in the full check but passes the partial one. Period 13
    // below still fails, as formal checks run in both.
    EXPECT_EQ(pruefe(geaendert({{"<Kz36>160.00</Kz36>", ""}})).code, 0);
    const Antwort formal = pruefe(geaendert({{"<Zeitraum>01</Zeitraum>", "<Zeitraum>13</Zeitraum>"}}));
    EXPECT_EQ(formal.code, 610001002);
    const std::vector<Fehlerelement> fehler = fehlerelemente(formal.dokument);
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].kinder.at("FachlicheFehlerId"), "stringFalschesMuster");
}

TEST_F(Modulpruefung, FailuresInsideTheCheckAnswerInternalErrorAndKeepTheCallersText) {
    // The output argument already holds a document with a foreign root element. The service
    // refuses to work on it and must leave the caller's text as it was.
    const Antwort fremd = pruefe(probe(), true, true, "<Palvex/>");
    EXPECT_EQ(fremd.code, 610001032);
    EXPECT_EQ(fremd.dokument, "<Palvex/>");
    EXPECT_NE(fremd.protokoll.find("FEHLER: Root-Element hat nicht den Tag-Namen"), std::string::npos) << fremd.protokoll;

    // The null provider reaches bearbeiteVorgang, which has to answer with a code and a log line.
    const Antwort ohneDefinitionen = pruefe(geaendert({{"<Empfaenger id=\"F\">9198</Empfaenger>",
                                                        "<Empfaenger id=\"L\">Bayern</Empfaenger>"}}),
                                            true, false);
    EXPECT_EQ(ohneDefinitionen.code, 610001032);
    EXPECT_NE(ohneDefinitionen.protokoll.find("FEHLER: Interner Fehler: Keine Definitionsdaten vorhanden"),
              std::string::npos)
        << ohneDefinitionen.protokoll;
}

TEST_F(Modulpruefung, ABrokenMethodOfTheHostIsAnInternalError) {
    // The settings file refuses such a list; a host may still answer one.
    konfiguration.steuernummern[91].faktoren = {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3};
    // The list set above has eleven factors where the module expects twelve, as the log line says.
    const Antwort antwort = pruefe(probe());
    EXPECT_EQ(antwort.code, 610001032);
    EXPECT_NE(antwort.protokoll.find("nicht die erwartete L\xE4nge 12."), std::string::npos) << antwort.protokoll;
}

TEST_F(Modulpruefung, TheCheckCommandPrintsTheReturnedBytes) {
    // One request that succeeds and one with a finding, so both kinds of document are compared.
    for (const std::string& anfrage : {probe(), geaendert({{"<Kz36>160.00</Kz36>", ""}})}) {
        const std::string pfad = testing::prozessOrdner().pfad("modul_pruefung_anfrage.xml");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the command reads it. The second round overwrites the first one's file.
        std::ofstream(pfad, std::ios::binary) << anfrage;
        std::ostringstream aus;
        std::ostringstream fehler;
        fuehreAus({"check", pfad}, aus, fehler);
        const Antwort antwort = pruefe(anfrage);
        // Without this, two empty outputs would count as equal.
        EXPECT_FALSE(antwort.dokument.empty());
        EXPECT_EQ(aus.str(), antwort.dokument);
    }
}

}  // namespace
}  // namespace kivo::kivohost
