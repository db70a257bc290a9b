// Building a form meta model from generated-style tables, and the lookups a
// check run makes through the validator's view.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "rules/formats/iface/format_records.h"
#include "rules/formats/iface/validator_feld_data.h"
#include "rules/meta/meta_data_validierung_intern.h"
#include "rules/meta/meta_datenart_vz_app.h"

namespace {

using namespace palvexrules_21_0;

const DatenartDeskriptor deskriptor = {
    "UStVA", "UStVA", 2014, 2014, "", "kivo", "1.2.2.6.1", "", "21.1.0", false, true, '.', -1,
    "Servlet", "Host", false, false, false, false};

const FormatRecordString textFormat = {-1, 40, 1, 40, "", "", false};
// The table is handed over without a length, so the Ende row with its null record marks where it
// stops.
const FormatTabellenZeile formatTabelle[] = {{FormatArt::String, &textFormat}, {FormatArt::Ende, nullptr}};

// A form of the 2014 return's size: one page, eight sections, 112 fields.
struct Formular {
    // The rows in container and felder hold bare c_str() pointers into these string vectors, so
    // the strings must neither change nor move once the rows exist. A copied Formular would still
    // point into the one it was copied from.
    std::vector<std::string> containerPfade;
    std::vector<ContainerZeile> container;
    std::vector<std::string> namen;
    std::vector<std::string> pfade;
    std::vector<FeldTabellenZeile> felder;
    // The second entry stays null and closes the list of field tables.
    const FeldTabellenZeile* feldTabellen[2] = {nullptr, nullptr};

    Formular() {
        containerPfade.push_back("/Anmeldungssteuern");
        for (int abschnitt = 0; abschnitt < 8; ++abschnitt) {
            containerPfade.push_back("/Anmeldungssteuern/Abschnitt" + std::to_string(abschnitt));
        }
        for (const std::string& pfad : containerPfade) container.push_back({pfad.c_str(), 1, -1, ""});
        container.push_back({nullptr, -1, -1, nullptr});
        // All names and paths are finished before the next loop takes pointers to them: a growing
        // vector moves its strings, and short ones such as "Kz0" can keep their characters inside
        // the moved object.
        for (int i = 0; i < 112; ++i) {
            namen.push_back("Kz" + std::to_string(i));
            // Index 0 is the root, so fields go round the eight sections from index 1: for i = 81,
            // 81 % 8 = 1 picks entry 2, giving "/Anmeldungssteuern/Abschnitt1/Kz81".
            pfade.push_back(containerPfade[1 + i % 8] + "/Kz" + std::to_string(i));
        }
        for (int i = 0; i < 112; ++i) {
            felder.push_back({i, namen[i].c_str(), pfade[i].c_str(), 1, i < 5, i < 5 ? "0" : "",
                              i < 5 ? "0" : "", ' ', 1, &textFormat, nullptr, "", "", 0, "", ""});
        }
        felder.push_back({0, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, 9, nullptr, nullptr, nullptr,
                          nullptr, 0, nullptr, nullptr});
        // Taken only after the closing row is in, since a later push_back could move the rows and
        // leave this pointer dangling.
        feldTabellen[0] = felder.data();
    }
};

const char* const leer[] = {nullptr};
const boost::gregorian::date datum(2014, 1, 1);

// The model receives the address of feldData, so callers declare feldData first and it is
// destroyed after the model.
std::unique_ptr<MetaDatenartVZApp> baue(const Formular& formular, ValidatorFeldData& feldData) {
    return std::make_unique<MetaDatenartVZApp>(deskriptor, formatTabelle, formular.feldTabellen, nullptr,
                                               formular.container.data(), leer, &feldData, leer, false,
                                               &datum, false, false);
}

void BM_ModellAufbauen(benchmark::State& state) {
    const Formular formular;
    for (auto _ : state) {
        // Built anew each round, so its construction and the destruction of both objects count in
        // the time, while the tables made above the loop do not.
        ValidatorFeldData feldData(formatTabelle, formular.feldTabellen);
        auto modell = baue(formular, feldData);
        benchmark::DoNotOptimize(modell.get());
    }
}
BENCHMARK(BM_ModellAufbauen);

void BM_FeldnummerUeberSicht(benchmark::State& state) {
    const Formular formular;
    ValidatorFeldData feldData(formatTabelle, formular.feldTabellen);
    auto modell = baue(formular, feldData);
    const IMetaDataValidierung& sicht = *modell->getMetaDataValidierung();
    // Made outside the loop to keep building the string out of the lookup's time.
    const std::string name = "Kz81";
    for (auto _ : state) benchmark::DoNotOptimize(sicht.getValidierung(name));
}
BENCHMARK(BM_FeldnummerUeberSicht);

void BM_FeldUeberPfad(benchmark::State& state) {
    const Formular formular;
    ValidatorFeldData feldData(formatTabelle, formular.feldTabellen);
    auto modell = baue(formular, feldData);
    const IMetaDataValidierung& sicht = *modell->getMetaDataValidierung();
    const std::string pfad = formular.pfade[81];
    for (auto _ : state) benchmark::DoNotOptimize(sicht.getUniqueName(pfad));
}
BENCHMARK(BM_FeldUeberPfad);

}  // namespace
