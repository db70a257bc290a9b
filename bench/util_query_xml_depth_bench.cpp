// Cost of queryXml on documents of one shape at growing depth and breadth:
// nested 1,000, 10,000 and 100,000 deep with one leaf at the bottom, and
// 1,000 levels holding 10,000 leaves. The path reader must cost no more per
// element whatever the shape; the counters give the time per element of each
// shape and each one over that of the 1,000-deep document. Documents deeper
// than the reader's limit end at the limit with a syntax error, so their
// elements beyond it cost nothing.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "thread_cpu_time.h"

#include "util/xml/query_xml.h"

namespace {

using kivo::util::xml::XPathQuery;

struct Form {
    std::string name;
    std::string text;
    std::size_t elemente;
};

// levels - 1 nested elements, then the leaves on the last level.
Form dokument(const std::string& name, std::size_t ebenen, std::size_t blaetter) {
    std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>";
    for (std::size_t i = 1; i < ebenen; ++i) {
        text += "<e>";
    }
    for (std::size_t i = 0; i < blaetter; ++i) {
        text += "<f>1</f>";
    }
    for (std::size_t i = 1; i < ebenen; ++i) {
        text += "</e>";
    }
    return {name, text, ebenen - 1 + blaetter};
}

void BM_QueryXmlNachForm(benchmark::State& state) {
    static const std::vector<Form> alle{
        dokument("tiefe_1000", 1000, 1),
        dokument("tiefe_10000", 10000, 1),
        dokument("tiefe_100000", 100000, 1),
        dokument("ebenen_1000_blaetter_10000", 1000, 10000),
    };
    // The shape of the payload reader's queries: an unlimited path with a child.
    XPathQuery oben("e/e", XPathQuery::UNLIMITED);
    oben.addPath(XPathQuery("e/f", XPathQuery::UNLIMITED));
    const XPathQuery root = XPathQuery::rootWith(oben);
    std::vector<double> sekunden(alle.size(), 0.0);
    for (auto _ : state) {
        for (std::size_t i = 0; i < alle.size(); ++i) {
            const double anfang = kivo::bench::threadCpuSeconds();
            const kivo::util::xml::XmlQueryResult ergebnis = kivo::util::xml::queryXml(
                alle[i].text.data(), static_cast<std::uint32_t>(alle[i].text.size()), root, "", nullptr, "");
            benchmark::DoNotOptimize(ergebnis.getMatchCount(std::size_t{0}));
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
BENCHMARK(BM_QueryXmlNachForm)->Unit(benchmark::kMillisecond);

}  // namespace
