// The module's answers held fast: every submission of the tree (the sample,
// the sample with 1, 10 and 100 blocks, the submissions of the module's fuzz
// corpora and each payload of the engine's corpus inside the sample's
// envelope) goes through readNutzdaten and bearbeiteVorgang, and the code,
// the result document and every log line at debug level must equal the
// reference recorded in host/kivohost/antworten/.
//
// The module's classes are linked in rather than loaded, so that the test
// can fix the module's clock (durations in the log lines then read 0).
// Addresses in log lines differ from run to run and are masked as "0x#".
//
// After a change that alters an answer on purpose, write the references anew
// and review the diff:
//     KIVO_ANTWORTEN_NEU=1 build/host/kivohost/kivohost_antworten_tests

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "plugin2/standin/definition_provider.h"
#include "plugin2/standin/dienste.h"
#include "plugin2/standin/einstellungen.h"
#include "plugin2/standin/einstellungsdatei.h"
#include "plugin2/standin/host_konfiguration.h"
#include "plugin2/standin/logger.h"
#include "plugin2/standin/plugin_host.h"
#include "plugin2/standin/processing_context.h"
#include "plugins/vat_advance_return/common/exports.h"
#include "util/clock.h"

namespace kivo::kivohost {
namespace {

namespace fs = std::filesystem;
using kivo::plugin2::standin::HostKonfiguration;

const char* const NEU_SCHREIBEN = "KIVO_ANTWORTEN_NEU";

// A log longer than this is held as its line count and digest, so that no
// reference grows beyond what a reviewer reads in a diff.
constexpr std::size_t GROESSTES_VOLLES_PROTOKOLL = 400 * 1024;

std::string leseDatei(const fs::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

struct Fall {
    std::string name;
    std::string anfrage;
};

// The sample with its block repeated, ticket i in block i.
std::string probeMitBloecken(const std::string& probe, int bloecke) {
    const std::string endeBlock = "</Nutzdatenblock>\n";
    const std::size_t anfang = probe.find("    <Nutzdatenblock>");
    const std::size_t ende = probe.find(endeBlock) + endeBlock.size();
    const std::string block = probe.substr(anfang, ende - anfang);
    const std::string ticket = "<NutzdatenTicket>T1</NutzdatenTicket>";
    std::string alle;
    for (int i = 0; i < bloecke; ++i) {
        std::string neu = block;
        neu.replace(neu.find(ticket), ticket.size(), "<NutzdatenTicket>T" + std::to_string(i + 1) + "</NutzdatenTicket>");
        alle += neu;
    }
    return probe.substr(0, anfang) + alle + probe.substr(ende);
}

// The sample's envelope around another payload (its XML declaration dropped).
std::string probeMitNutzdaten(const std::string& probe, std::string nutzdaten) {
    if (nutzdaten.rfind("<?xml", 0) == 0) nutzdaten.erase(0, nutzdaten.find("?>") + 2);
    const std::size_t anfang = probe.find("<Anmeldungssteuern");
    const std::string endeTag = "</Anmeldungssteuern>";
    const std::size_t ende = probe.find(endeTag) + endeTag.size();
    return probe.substr(0, anfang) + nutzdaten + probe.substr(ende);
}

std::vector<fs::path> xmlDateien(const fs::path& ordner) {
    std::vector<fs::path> dateien;
    for (const auto& eintrag : fs::directory_iterator(ordner)) {
        if (eintrag.path().extension() == ".xml") dateien.push_back(eintrag.path());
    }
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

std::vector<Fall> alleFaelle() {
    const fs::path wurzel = KIVO_QUELLEN;
    const std::string probe = leseDatei(wurzel / "samples/ustva_2014_januar.xml");
    std::vector<Fall> faelle;
    for (const fs::path& datei : xmlDateien(wurzel / "samples")) {
        faelle.push_back({"samples_" + datei.stem().string(), leseDatei(datei)});
    }
    for (int bloecke : {1, 10, 100}) {
        faelle.push_back({"probe_" + std::to_string(bloecke) + "_bloecke", probeMitBloecken(probe, bloecke)});
    }
    for (const char* korpus : {"ustva_bearbeite_vorgang_fuzz", "ustva_read_nutzdaten_fuzz"}) {
        for (const fs::path& datei : xmlDateien(wurzel / "fuzz/corpus" / korpus)) {
            faelle.push_back({std::string(korpus) + "_" + datei.stem().string(), leseDatei(datei)});
        }
    }
    for (const fs::path& datei : xmlDateien(wurzel / "fuzz/corpus/generated_nxml_check_all_fuzz")) {
        faelle.push_back({"nutzdaten_" + datei.stem().string(), probeMitNutzdaten(probe, leseDatei(datei))});
    }
    return faelle;
}

std::uint64_t fnv1a64(const std::string& text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char zeichen : text) {
        hash ^= zeichen;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// Code, document and log of one request, as the reference file holds them.
std::string antwortText(int code, const std::string& dokument, std::string protokoll) {
    protokoll = std::regex_replace(protokoll, std::regex("0x[0-9a-fA-F]+"), "0x#");
    std::ostringstream text;
    text << "Code: " << code << "\n--- Dokument\n" << dokument << "\n--- Protokoll";
    if (protokoll.size() > GROESSTES_VOLLES_PROTOKOLL) {
        char digest[17];
        std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(fnv1a64(protokoll)));
        const auto zeilen = std::count(protokoll.begin(), protokoll.end(), '\n');
        text << " (" << zeilen << " Zeilen, " << protokoll.size() << " Bytes, FNV-1a " << digest << ")\n";
    } else {
        text << "\n" << protokoll;
    }
    return text.str();
}

// The first line where two texts differ, with its number, for the message.
std::string ersteAbweichung(const std::string& erwartet, const std::string& ist) {
    std::istringstream a(erwartet);
    std::istringstream b(ist);
    std::string zeileA;
    std::string zeileB;
    for (int nummer = 1;; ++nummer) {
        const bool habeA = static_cast<bool>(std::getline(a, zeileA));
        const bool habeB = static_cast<bool>(std::getline(b, zeileB));
        if (!habeA && !habeB) return "(gleich)";
        if (!habeA || !habeB || zeileA != zeileB) {
            return "line " + std::to_string(nummer) + "\n  reference: " + (habeA ? zeileA : "(end)") +
                   "\n  now:       " + (habeB ? zeileB : "(end)");
        }
    }
}

class Antworten : public ::testing::Test {
protected:
    void SetUp() override {
        konfiguration.anwenden(kivo::plugin2::standin::leseEinstellungsdatei(KIVO_EINSTELLUNGEN));
        kivo::plugin2::standin::installiereFabriken(konfiguration.einstellungen);
        ASSERT_TRUE(kivo_plugin2_initialize(&pluginHost));
    }
    void TearDown() override { kivo::plugin2::standin::entferneFabriken(); }

    // One request through a new service.
    std::string antwort(const std::string& anfrage) {
        std::ostringstream protokoll;
        kivo::plugin2::standin::StreamLogger logger(protokoll, kivo::plugin2::standin::LogStufe::DEBUG);
        std::unique_ptr<kivo::plugin2::iface::IPalvexDataProcessingService> dienst(
            kivo_plugin_get_dataprocessing_service_ustva(&logger, new kivo::plugin2::standin::Handle));
        return dienst == nullptr ? "kein Dienst" : antwort(*dienst, anfrage, protokoll);
    }

    // One request through a service that may have answered others before;
    // protokoll is where the service's logger writes.
    std::string antwort(kivo::plugin2::iface::IPalvexDataProcessingService& dienst, const std::string& anfrage,
                        std::ostringstream& protokoll) {
        protokoll.str("");
        std::string dokument;
        kivo::plugin2::standin::ProcessingContext kontext(anfrage, konfiguration);
        kivo::plugin2::standin::DefinitionProvider definitionen(konfiguration);
        kivo::plugin2::standin::ErrorTextProvider fehlertexte(konfiguration.fehlertexte);
        int code = dienst.readNutzdaten(&kontext, 0, 0);
        if (code == 0) code = dienst.bearbeiteVorgang(&kontext, &definitionen, &fehlertexte, nullptr, dokument);
        return antwortText(code, dokument, protokoll.str());
    }

    HostKonfiguration konfiguration;
    kivo::plugin2::standin::AufzeichnenderPluginHost pluginHost;
};

TEST_F(Antworten, EverySubmissionAnswersAsRecorded) {
    const kivo::util::ScopedClock fest(kivo::util::FixedClock(2014, 3, 5, 10, 30, 0));
    const fs::path ordner = KIVO_ANTWORTEN;
    const bool neuSchreiben = std::getenv(NEU_SCHREIBEN) != nullptr;
    std::set<std::string> referenzen;
    for (const auto& eintrag : fs::directory_iterator(ordner)) referenzen.insert(eintrag.path().filename().string());

    for (const Fall& fall : alleFaelle()) {
        const std::string datei = fall.name + ".txt";
        const std::string ist = antwort(fall.anfrage);
        referenzen.erase(datei);
        if (neuSchreiben) {
            std::ofstream(ordner / datei, std::ios::binary) << ist;
            continue;
        }
        if (!fs::exists(ordner / datei)) {
            ADD_FAILURE() << "no reference " << (ordner / datei) << " for " << fall.name << "; record it with "
                          << NEU_SCHREIBEN << "=1";
            continue;
        }
        const std::string erwartet = leseDatei(ordner / datei);
        EXPECT_TRUE(ist == erwartet) << fall.name << " answers otherwise than " << (ordner / datei) << ", first at "
                                     << ersteAbweichung(erwartet, ist) << "\nIf the change is meant, run the test with "
                                     << NEU_SCHREIBEN << "=1 to write the references anew and review their diff.";
    }
    for (const std::string& uebrig : referenzen) {
        if (neuSchreiben) {
            fs::remove(ordner / uebrig);
        } else {
            ADD_FAILURE() << "reference " << uebrig << " belongs to no submission of the tree; remove it or run with "
                          << NEU_SCHREIBEN << "=1";
        }
    }
}

// A service keeps what it may from one request to the next; every request
// of one service, in any order, answers as through a new service.
TEST_F(Antworten, OneServiceAnswersEverySubmissionAsANewOne) {
    const kivo::util::ScopedClock fest(kivo::util::FixedClock(2014, 3, 5, 10, 30, 0));
    std::ostringstream protokoll;
    kivo::plugin2::standin::StreamLogger logger(protokoll, kivo::plugin2::standin::LogStufe::DEBUG);
    std::unique_ptr<kivo::plugin2::iface::IPalvexDataProcessingService> dienst(
        kivo_plugin_get_dataprocessing_service_ustva(&logger, new kivo::plugin2::standin::Handle));
    ASSERT_NE(dienst, nullptr);
    std::vector<Fall> faelle = alleFaelle();
    std::reverse(faelle.begin(), faelle.end());
    for (const Fall& fall : faelle) {
        const std::string erwartet = antwort(fall.anfrage);
        const std::string ist = antwort(*dienst, fall.anfrage, protokoll);
        EXPECT_TRUE(ist == erwartet) << fall.name << " answers otherwise through a service used before, first at "
                                     << ersteAbweichung(erwartet, ist);
    }
}

}  // namespace
}  // namespace kivo::kivohost
