// Cost of reading payloads of one shape at growing depth and breadth: nested
// 1,000, 10,000 and 100,000 deep with one leaf at the bottom, and 1,000
// levels holding 10,000 leaves. Reading must cost no more per element
// whatever the shape; the counters give the time per element of each shape
// and each one over that of the 1,000-deep payload. Payloads deeper than the
// reader's limit end at the limit with a parse error, so their elements
// beyond it cost nothing.
//
// The reader alone hands its fields to data that only count them. A field
// is named by its whole path, so data that store it pay for a key as long as
// its depth: the second benchmark shows that with the engine's map-backed
// data.

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "thread_cpu_time.h"

#include "rules/engine/daten_impl.h"
#include "rules/engine/exceptions.h"
#include "rules/engine/logger_impl.h"
#include "rules/engine/reader/nxml_reader.h"
#include "rules/engine/reader/steuerungs_information.h"

namespace {

using namespace palvexrules_21_0;

struct Form {
    std::string name;
    std::string text;
    std::size_t elemente;
};

// The root, then levels - 2 containers, then the leaves on the last level.
Form payload(const std::string& name, std::size_t ebenen, std::size_t blaetter) {
    std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><Anmeldungssteuern art=\"UStVA\" version=\"201401\">";
    for (std::size_t i = 2; i < ebenen; ++i) {
        text += "<e>";
    }
    for (std::size_t i = 0; i < blaetter; ++i) {
        text += "<f>1</f>";
    }
    for (std::size_t i = 2; i < ebenen; ++i) {
        text += "</e>";
    }
    text += "</Anmeldungssteuern>";
    return {name, text, ebenen - 1 + blaetter};
}

const std::vector<Form>& formen() {
    static const std::vector<Form> alle{
        payload("tiefe_1000", 1000, 1),
        payload("tiefe_10000", 10000, 1),
        payload("tiefe_100000", 100000, 1),
        payload("ebenen_1000_blaetter_10000", 1000, 10000),
    };
    return alle;
}

// Field data that keep nothing but a count.
class ZaehlendeDaten : public IDaten {
public:
    std::string getWert(const IIdentifier*) override { return std::string(); }
    std::string getZusatzdatenWert(const IIdentifier*) override { return std::string(); }
    IDatenIterator* createIterator() override { return nullptr; }
    void setWert(const IIdentifier* id, std::string wert) override {
        ++felder;
        benchmark::DoNotOptimize(id->getName().size() + wert.size());
    }
    std::size_t felder = 0;
};

template <class Daten>
void lies(const std::string& text) {
    Daten daten;
    SteuerungsInformation steuerung;
    std::map<std::string, std::string> zusatzdaten;
    NXMLReaderKontext kontext{&steuerung, &daten, &zusatzdaten};
    std::vector<Einlesefehler> fehler;
    LoggerImpl logger;
    try {
        NXMLReader().read(text, kontext, {}, &logger, fehler);
    } catch (const XMLException&) {
        // Deeper than the reader's limit.
    }
    benchmark::DoNotOptimize(daten);
}

template <class Daten>
void lesenNachForm(benchmark::State& state) {
    // As in the plug-in, the parser platform stays initialised between reads.
    const NXMLReader plattform;
    const std::vector<Form>& alle = formen();
    std::vector<double> sekunden(alle.size(), 0.0);
    for (auto _ : state) {
        for (std::size_t i = 0; i < alle.size(); ++i) {
            const double anfang = kivo::bench::threadCpuSeconds();
            lies<Daten>(alle[i].text);
            sekunden[i] += kivo::bench::threadCpuSeconds() - anfang;
        }
    }
    const double bezug = sekunden[0] / static_cast<double>(alle[0].elemente);
    double groessterAnteil = 0.0;
    for (std::size_t i = 0; i < alle.size(); ++i) {
        const double proElement = sekunden[i] / static_cast<double>(alle[i].elemente);
        state.counters["ns_pro_element_" + alle[i].name] = proElement * 1e9 / static_cast<double>(state.iterations());
        state.counters["anteil_" + alle[i].name] = proElement / bezug;
        groessterAnteil = std::max(groessterAnteil, proElement / bezug);
    }
    state.counters["groesster_anteil"] = groessterAnteil;
}

void BM_LesenNachForm(benchmark::State& state) { lesenNachForm<ZaehlendeDaten>(state); }
BENCHMARK(BM_LesenNachForm)->Unit(benchmark::kMillisecond);

void BM_LesenInDatenImplNachForm(benchmark::State& state) { lesenNachForm<DatenImpl>(state); }
BENCHMARK(BM_LesenInDatenImplNachForm)->Unit(benchmark::kMillisecond);

}  // namespace
