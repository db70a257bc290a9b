// The data-processing service's readNutzdaten over a generated submission of
// 1 and 1,000 blocks, beside a bare Xerces SAX2 parse of the same bytes: the
// ratio of the two times is the cost of the block reading (header values,
// one N-XML read per block, the block objects) on top of the parser.
//
// The bare parse is timed in a benchmark of its own, at least 200 parses a
// repetition, never call by call right after the measured code: a parse run
// just after other code starts with the caches and predictors that code left
// and costs 1.5 to 1.7 times its warm cost, which would flatter the ratio.
// Ratios are of the medians of three repetitions.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bare_sax2_parse.h"
#include "kivoyel2/testing/einfacher_kontext.h"
#include "plugins/vat_advance_return/common/ustva_data_processing_service.h"
#include "util/xml/str_x.h"
#include "util/xml/x_str.h"

namespace {

using kivo::bench::BareSax2Parse;

std::string submission(int bloecke) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n"
        "<Palvex version=\"11\">\n"
        "<TransferHeader version=\"11\"><Verfahren>PalvexAnmeldung</Verfahren></TransferHeader>\n"
        "<DatenTeil>\n";
    for (int i = 0; i < bloecke; ++i) {
        const std::string n = std::to_string(i);
        xml += "<Nutzdatenblock>\n"
               "<NutzdatenHeader version=\"11\">\n"
               "<NutzdatenTicket>" + n + "</NutzdatenTicket>\n"
               "<Empfaenger id=\"F\">2801</Empfaenger>\n"
               "<Hersteller><ProduktName>Pr\xFC" "fer &amp; Co</ProduktName><ProduktVersion>1.0</ProduktVersion>"
               "</Hersteller>\n"
               "<DatenLieferant>Muster GmbH, Stra\xDF" "e 1, 12345 Ort</DatenLieferant>\n"
               "</NutzdatenHeader>\n"
               "<Nutzdaten><Anmeldungssteuern art=\"UStVA\" version=\"201401\">"
               "<DatenLieferant><Name>Muster</Name><Strasse>Weg 1</Strasse><PLZ>12345</PLZ><Ort>Ort</Ort>"
               "</DatenLieferant><Erstellungsdatum>20141215</Erstellungsdatum>"
               "<Steuerfall><Umsatzsteuervoranmeldung><Jahr>2014</Jahr><Zeitraum>01</Zeitraum>"
               "<Steuernummer>2893081508152</Steuernummer><Kz09>74931</Kz09>"
               "<Kz81>1000</Kz81><Kz86>500</Kz86><Kz66>190,00</Kz66><Kz83>" + n + ",00</Kz83>"
               "</Umsatzsteuervoranmeldung></Steuerfall></Anmeldungssteuern></Nutzdaten>\n"
               "</Nutzdatenblock>\n";
    }
    return xml + "</DatenTeil>\n</Palvex>\n";
}

void BM_ReadNutzdaten(benchmark::State& state) {
    kivo::yel2::testing::EinfacherKontext kontext(submission(static_cast<int>(state.range(0))));
    // Reading needs neither the validator nor a logger.
    kivo::ustva::UStVADataProcessingService dienst(nullptr, nullptr, 0, nullptr, nullptr, nullptr);
    for (auto _ : state) {
        const int code = dienst.readNutzdaten(&kontext, 0, 0);
        if (code != 0) {
            state.SkipWithError("readNutzdaten failed");
            break;
        }
        benchmark::DoNotOptimize(kontext.nutzdaten.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(kontext.xml.size()));
}

// The same bytes through a SAX2 reader with namespaces on, validation off and
// a handler that does nothing.
void BM_BareSax2Parse(benchmark::State& state) {
    const std::string xml = submission(static_cast<int>(state.range(0)));
    BareSax2Parse sax2("ISO-8859-15");
    for (auto _ : state) sax2.parse(xml);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(xml.size()));
}

BENCHMARK(BM_ReadNutzdaten)->Arg(1)->Arg(1000)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSax2Parse)
    ->Arg(1)
    ->Arg(1000)
    ->Iterations(200)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
