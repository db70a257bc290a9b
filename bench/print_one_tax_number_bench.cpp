// Printing many blocks of one tax number into a folder through the plug-in's
// print service and the print stand-in: every block wants the same file name
// and gets the next "_N". The time per block must stay the same from 1,000
// to 10,000 blocks (linear in the blocks; the fitted complexity says so).
// Wall time, since the files are written; each size is run three times.

#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <boost/shared_ptr.hpp>

#include "kivoyel2/print/testing/druck_testdaten.h"
#include "kivoyel2/testing/host_doubles.h"
#include "kivoyel2/yel_nutzdaten_liste.h"
#include "plugins/vat_advance_return/common/druckvorlage_block.h"
#include "plugins/vat_advance_return/common/plugin_identitaet.h"
#include "plugins/vat_advance_return/common/testing/ustva_druck_block.h"
#include "plugins/vat_advance_return/common/ustva_data_processing_service.h"
#include "plugins/vat_advance_return/generated/zr_validator_kivo_ustva_2014.h"
#include "print2/print_engine.h"

namespace {

// A fresh folder of its own, removed with everything in it.
class Ordner {
public:
    Ordner() {
        char muster[] = "/tmp/kivo_print_bench-XXXXXX";
        if (::mkdtemp(muster) != nullptr) pfad = muster;
    }
    ~Ordner() {
        if (!pfad.empty()) std::system(("rm -rf '" + pfad + "'").c_str());
    }
    Ordner(const Ordner&) = delete;
    Ordner& operator=(const Ordner&) = delete;
    std::string pfad;
};

void BM_PrintBlocksOfOneTaxNumber(benchmark::State& state) {
    static kivo_ustva_2014::ZRValidator_kivo_ustva_2014 validator;
    const auto bloecke = static_cast<std::size_t>(state.range(0));
    kivo::yel2::testing::ProcessingContextDouble kontext;
    kontext.leereListe();
    const boost::shared_ptr<kivo::yel2::YELDaten> block(
        kivo::ustva::testing::leseBlock(kivo::ustva::testing::januar2014()).release());
    for (std::size_t i = 0; i < bloecke; ++i) {
        kontext.liste().add(block);
    }
    kivo::print2::testing::TestDefinitionProvider provider;
    provider.steuernummern["9198012345678"] = "9198012345678";
    provider.aemter["9198"] = {"Musterstadt", ""};
    kivo::ustva::UStVADataProcessingService dienst(&validator, kivo::ustva::DRUCKVORLAGE_BLOCK,
                                                   kivo::ustva::DRUCKVORLAGE_BLOCK_LAENGE,
                                                   &kivo::ustva::druckvorlagenbeschreibung(), nullptr, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        auto ordner = std::make_unique<Ordner>();
        kivo::print2::PrintEngine engine(nullptr, 1, "2", kivo::print2::PrintEngine::Ausgabe::Ordner, ordner->pfad);
        state.ResumeTiming();

        if (dienst.drucke(&kontext, &provider, &engine, 0) != 0 || engine.getErzeugtePdfs().size() != bloecke) {
            state.SkipWithError("the print failed");
            break;
        }

        state.PauseTiming();
        ordner.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.counters["per_block"] = benchmark::Counter(static_cast<double>(bloecke),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_PrintBlocksOfOneTaxNumber)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
