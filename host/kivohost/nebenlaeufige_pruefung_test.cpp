// Several threads check requests at once, the way a filing server does: each
// thread with its own service, context, providers and logger. Every answer
// must be the one a single thread gets for the same request.

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "kivohost/modul.h"
#include "plugin2/standin/definition_provider.h"
#include "plugin2/standin/dienste.h"
#include "plugin2/standin/einstellungen.h"
#include "plugin2/standin/einstellungsdatei.h"
#include "plugin2/standin/host_konfiguration.h"
#include "plugin2/standin/logger.h"
#include "plugin2/standin/processing_context.h"

namespace kivo::kivohost {
namespace {

using kivo::plugin2::standin::HostKonfiguration;

std::string leseDatei(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

std::string ersetzt(std::string text, const std::string& alt, const std::string& neu) {
    const std::size_t stelle = text.find(alt);
    EXPECT_NE(stelle, std::string::npos) << alt;
    if (stelle != std::string::npos) text.replace(stelle, alt.size(), neu);
    return text;
}

// The sample's block twice: the first with a wrong check digit and a header
// value that needs decoding, the second (ticket T2) without box 36.
std::string mitFunden(const std::string& probe) {
    const std::size_t anfang = probe.find("    <Nutzdatenblock>");
    const std::size_t ende = probe.find("</Nutzdatenblock>") + std::string("</Nutzdatenblock>\n").size();
    std::string zweiter = probe.substr(anfang, ende - anfang);
    zweiter = ersetzt(zweiter, "<NutzdatenTicket>T1</NutzdatenTicket>", "<NutzdatenTicket>T2</NutzdatenTicket>");
    zweiter = ersetzt(zweiter, "<Kz36>160.00</Kz36>", "");
    std::string text = probe;
    text.insert(ende, zweiter);
    text = ersetzt(text, "9198011310010", "9198011310011");
    return ersetzt(text, "<DatenLieferant>Softwarehaus Beispiel GmbH</DatenLieferant>",
                   "<DatenLieferant>Softwarehaus &amp; Partner M\xFCller</DatenLieferant>");
}

struct Antwort {
    int code = -1;
    std::string dokument;
    std::string protokoll;

    bool operator==(const Antwort& andere) const {
        return code == andere.code && dokument == andere.dokument && protokoll == andere.protokoll;
    }
};

std::ostream& operator<<(std::ostream& aus, const Antwort& antwort) {
    return aus << "Code " << antwort.code << "\n" << antwort.dokument << "\n" << antwort.protokoll;
}

class NebenlaeufigePruefung : public ::testing::Test {
protected:
    static void SetUpTestSuite() { modul = new Modul(KIVOHOST_MODUL); }
    static void TearDownTestSuite() {
        delete modul;
        modul = nullptr;
    }

    NebenlaeufigePruefung() {
        konfiguration.anwenden(kivo::plugin2::standin::leseEinstellungsdatei(KIVOHOST_STANDARD_EINSTELLUNGEN_TEST));
        // The host's factories are process-wide: installed once, before any thread starts.
        kivo::plugin2::standin::installiereFabriken(konfiguration.einstellungen);
    }
    ~NebenlaeufigePruefung() override { kivo::plugin2::standin::entferneFabriken(); }

    // One request through a service of its own: readNutzdaten, then on 0 bearbeiteVorgang.
    Antwort pruefe(const std::string& anfrage) const {
        Antwort antwort;
        std::ostringstream protokoll;
        kivo::plugin2::standin::StreamLogger logger(protokoll, kivo::plugin2::standin::LogStufe::INFO);
        {
            kivo::plugin2::standin::ProcessingContext kontext(anfrage, konfiguration);
            kivo::plugin2::standin::DefinitionProvider definitionen(konfiguration);
            kivo::plugin2::standin::ErrorTextProvider fehlertexte(konfiguration.fehlertexte);
            std::unique_ptr<kivo::plugin2::iface::IPalvexDataProcessingService> dienst(
                modul->dataProcessingFactory(&logger, new kivo::plugin2::standin::Handle));
            antwort.code = dienst->readNutzdaten(&kontext, 0, 0);
            if (antwort.code == 0) {
                antwort.code = dienst->bearbeiteVorgang(&kontext, &definitionen, &fehlertexte, nullptr,
                                                        antwort.dokument);
            }
        }
        antwort.protokoll = protokoll.str();
        return antwort;
    }

    HostKonfiguration konfiguration;
    static Modul* modul;
};

Modul* NebenlaeufigePruefung::modul = nullptr;

// The threads start together on a module nothing has used yet, so that
// whatever is built on first use is built while they race; the single-thread
// answers are taken afterwards.
TEST_F(NebenlaeufigePruefung, EightThreadsAnswerEachRequestAsOneThreadDoes) {
    const std::string probe = leseDatei(KIVOHOST_PROBE);
    const std::vector<std::string> anfragen = {probe, mitFunden(probe)};
    constexpr int anzahlThreads = 8;
    constexpr int pruefungenJeThread = 1000;
    struct Verlauf {
        std::vector<Antwort> erste;  // the thread's first answer to each request
        int abweichungen = 0;        // later answers that differed from the first
        Antwort ersteAbweichung;
    };
    std::vector<Verlauf> verlaeufe(anzahlThreads);
    std::atomic<int> bereit{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < anzahlThreads; ++t) {
        threads.emplace_back([&, t] {
            Verlauf& verlauf = verlaeufe[t];
            ++bereit;
            while (bereit < anzahlThreads) std::this_thread::yield();
            for (int i = 0; i < pruefungenJeThread; ++i) {
                // Threads start on different requests, so both kinds run at the same time.
                const std::size_t welche = static_cast<std::size_t>(i + t) % anfragen.size();
                Antwort antwort = pruefe(anfragen[welche]);
                if (verlauf.erste.size() <= welche) verlauf.erste.resize(welche + 1);
                if (verlauf.erste[welche].code == -1) {
                    verlauf.erste[welche] = std::move(antwort);
                } else if (!(antwort == verlauf.erste[welche]) && verlauf.abweichungen++ == 0) {
                    verlauf.ersteAbweichung = std::move(antwort);
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();

    std::vector<Antwort> erwartet;
    for (const std::string& anfrage : anfragen) erwartet.push_back(pruefe(anfrage));
    ASSERT_EQ(erwartet[0].code, 0) << erwartet[0];
    ASSERT_EQ(erwartet[1].code, 610001002) << erwartet[1];
    ASSERT_NE(erwartet[1].dokument.find("ungueltigeSteuernummer"), std::string::npos) << erwartet[1];
    ASSERT_NE(erwartet[1].dokument.find("UStVA_Kz35_36_Gemeinsam"), std::string::npos) << erwartet[1];
    for (int t = 0; t < anzahlThreads; ++t) {
        for (std::size_t welche = 0; welche < anfragen.size(); ++welche) {
            EXPECT_EQ(verlaeufe[t].erste.at(welche), erwartet[welche]) << "thread " << t << ", request " << welche;
        }
        EXPECT_EQ(verlaeufe[t].abweichungen, 0) << "thread " << t << ", first differing answer:\n"
                                                << verlaeufe[t].ersteAbweichung;
    }
}

}  // namespace
}  // namespace kivo::kivohost
