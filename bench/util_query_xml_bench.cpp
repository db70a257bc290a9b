// queryXml over a generated submission of 1, 100 and 10,000 blocks, beside a
// bare Xerces SAX2 parse of the same bytes: the ratio of the two times is the
// cost of the path matching on top of the parser.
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
#include "util/xml/query_xml.h"
#include "util/xml/str_x.h"
#include "util/xml/x_str.h"

namespace {

using kivo::bench::BareSax2Parse;

using kivo::util::xml::XPathQuery;

std::string submission(int blocks) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n"
        "<Palvex xmlns=\"http://www.example.org/palvex\" version=\"11\">\n"
        "<TransferHeader version=\"11\"><Verfahren>PalvexAnmeldung</Verfahren></TransferHeader>\n"
        "<DatenTeil>\n";
    for (int i = 0; i < blocks; ++i) {
        const std::string n = std::to_string(i);
        xml += "<Nutzdatenblock>\n"
               "<NutzdatenHeader version=\"11\">\n"
               "<NutzdatenTicket>" + n + "</NutzdatenTicket>\n"
               "<Empfaenger id=\"F\">2801</Empfaenger>\n"
               "<Hersteller><ProduktName>Pr\xFC" "fer &amp; Co</ProduktName><ProduktVersion>1.0</ProduktVersion></Hersteller>\n"
               "<DatenLieferant>Muster GmbH, Stra\xDF" "e 1, 12345 Ort</DatenLieferant>\n"
               "</NutzdatenHeader>\n"
               "<Nutzdaten><Anmeldungssteuern art=\"UStVA\" version=\"201401\">"
               "<DatenLieferant><Name>Muster</Name><Strasse>Weg 1</Strasse><PLZ>12345</PLZ><Ort>Ort</Ort></DatenLieferant>"
               "<Erstellungsdatum>20141215</Erstellungsdatum>"
               "<Steuerfall><Umsatzsteuervoranmeldung><Jahr>2014</Jahr><Zeitraum>01</Zeitraum>"
               "<Steuernummer>2893081508152</Steuernummer><Kz09>74931*Muster*</Kz09>"
               "<Kz81>1000</Kz81><Kz86>500</Kz86><Kz66>190,00</Kz66><Kz83>" + n + ",00</Kz83>"
               "</Umsatzsteuervoranmeldung></Steuerfall></Anmeldungssteuern></Nutzdaten>\n"
               "</Nutzdatenblock>\n";
    }
    xml += "</DatenTeil>\n</Palvex>\n";
    return xml;
}

// The shape of the payload reader's query: blocks with their header values
// and the raw content, and the data part itself.
XPathQuery payloadQuery() {
    XPathQuery header("NutzdatenHeader", XPathQuery::UNLIMITED);
    header.addPath(XPathQuery("@version", XPathQuery::UNLIMITED));
    header.addPath(XPathQuery("NutzdatenTicket", XPathQuery::UNLIMITED));
    header.addPath(XPathQuery("Empfaenger[1]", XPathQuery::UNLIMITED));
    header.addPath(XPathQuery("Empfaenger[1]/@id", XPathQuery::UNLIMITED));
    header.addPath(XPathQuery("Hersteller/ProduktName", XPathQuery::UNLIMITED));
    header.addPath(XPathQuery("DatenLieferant", XPathQuery::UNLIMITED));
    XPathQuery block("/Palvex[1]/DatenTeil[1]/Nutzdatenblock", XPathQuery::UNLIMITED);
    block.addPath(header);
    block.addPath(XPathQuery("Nutzdaten", XPathQuery::UNLIMITED));
    XPathQuery root;
    root.addPath(block);
    root.addPath(XPathQuery("/Palvex[1]/DatenTeil[1]", XPathQuery::UNLIMITED));
    return root;
}

void BM_QueryXml(benchmark::State& state) {
    const std::string xml = submission(static_cast<int>(state.range(0)));
    const XPathQuery root = payloadQuery();
    for (auto _ : state) {
        const kivo::util::xml::XmlQueryResult result =
            kivo::util::xml::queryXml(xml.data(), static_cast<std::uint32_t>(xml.size()), root,
                                      "", nullptr, "ISO-8859-15");
        if (result.hasError()) {
            state.SkipWithError(result.getFehlertext().c_str());
            break;
        }
        benchmark::DoNotOptimize(result.getMatchCount(std::size_t{0}));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(xml.size()));
}

// The same bytes through a SAX2 reader with the same features and a handler
// that does nothing.
void BM_BareSax2Parse(benchmark::State& state) {
    const std::string xml = submission(static_cast<int>(state.range(0)));
    BareSax2Parse sax2("ISO-8859-15");
    for (auto _ : state) sax2.parse(xml);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(xml.size()));
}

BENCHMARK(BM_QueryXml)->Arg(1)->Arg(100)->Arg(10000)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSax2Parse)
    ->Arg(1)
    ->Arg(100)
    ->Arg(10000)
    ->Iterations(200)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
