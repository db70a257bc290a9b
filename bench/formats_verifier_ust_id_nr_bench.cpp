// Throughput of the VAT identification number check over valid and invalid
// numbers of all 28 countries.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "rules/formats/verifiers/ust_id_nr_verifier.h"

namespace {

// The list is a function-local static, built on the first call and then handed out by reference.
// Besides near pairs that differ only in their last digit, such as ATU12345675 and ATU12345676, it
// holds shapes that take other paths: a space after the prefix, a lower-case prefix, the prefix
// XX, and numbers that are very short or very long.
const std::vector<std::string>& nummern() {
    static const std::vector<std::string> liste = {
        "ATU12345675",     "ATU12345676",    "BE0234567873",   "BE1234567873",
        "BG123456786",     "BG7523160008",   "BG123456787",    "CY01234567U",
        "CY12345678A",     "CZ12345679",     "CZ7103190006",   "CZ612345670",
        "DE123456788",     "DE123456789",    "DK12345674",     "DK12345675",
        "EE101234500",     "EE111234500",    "EL123456783",    "EL123456784",
        "ES A12345674",    "ESA12345674",    "ESX1234567L",    "ES12345678Z",
        "FI12345671",      "FI12345672",     "FR11123456782",  "FR6A123456782",
        "GB123456782",     "GBGD123",        "GB123456782001", "HR12345678903",
        "HR12345678904",   "HU12345676",     "HU12345677",     "IE1234567T",
        "IE1234567w",      "IT12345670017",  "IT12345671015",  "LT123456715",
        "LT123456710",     "LU12345613",     "LU12345614",     "LV40000000000",
        "LV01017099999",   "MT12345634",     "MT10000036",     "NL123456782B01",
        "NL123456782B00",  "PL1234567802",   "PL1234567890",   "PT123456789",
        "PT123456788",     "RO1234567897",   "RO12340",        "SE123456789701",
        "SE123456789795",  "SI12345679",     "SI10000021",     "SK1230000002",
        "SK1200000009",    "de123456789",    "FR1234",         "NL1234567890123",
        "GR123456789",     "XX12345",
    };
    return liste;
}

void BM_UStIdNrVerifierPruefe(benchmark::State& state) {
    const palvexrules_21_0::UStIdNrVerifier* verifier = palvexrules_21_0::UStIdNrVerifier::getInstance();
    // Fetched before the loop, so that building the strings stays out of the timing.
    const std::vector<std::string>& liste = nummern();
    for (auto _ : state) {
        for (const std::string& nummer : liste) {
            // The result is otherwise unused; DoNotOptimize keeps the compiler from dropping the
            // call.
            benchmark::DoNotOptimize(verifier->pruefe(nummer, nullptr));
        }
    }
    // One iteration walks the whole list of 66 numbers, so 1000 iterations count as 66,000 items
    // and the reported rate is per number.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(liste.size()));
}
BENCHMARK(BM_UStIdNrVerifierPruefe);

}  // namespace
