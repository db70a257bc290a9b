// Cost of the exact decimals that every rule computes with: reading field
// texts, adding and multiplying, rounding and printing.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "rules/engine/rational_number.h"

namespace {

using palvexrules_21_0::RationalNumber;

// Built on the first call and shared afterwards. BM_ParseText fetches it before its loop, so
// building the list is not timed.
const std::vector<std::string>& feldWerte() {
    static const std::vector<std::string> werte{"12,50", "-0,5", "1234567,89", "0,00", "42", "99999999,99"};
    return werte;
}

void BM_ParseText(benchmark::State& state) {
    const std::vector<std::string>& werte = feldWerte();
    std::size_t i = 0;
    for (auto _ : state) {
        // Walks through the six texts in turn, so the reported time is a mean over short, long,
        // negative and whole numbers. With i = 7 the index is 1, which is "-0,5".
        RationalNumber zahl(werte[i++ % werte.size()]);
        benchmark::DoNotOptimize(zahl);
    }
}
BENCHMARK(BM_ParseText);

// A third has no finite decimal form, so the sum must be kept as a fraction: ten steps lead from
// 1234567,89 to 370371367/300. The sum starts afresh in each iteration, so parsing its text is
// timed too.
void BM_AddMixedDenominators(benchmark::State& state) {
    const RationalNumber summand(1, 3);
    for (auto _ : state) {
        RationalNumber summe("1234567,89");
        for (int i = 0; i < 10; ++i) {
            summe += summand;
        }
        benchmark::DoNotOptimize(summe);
    }
}
BENCHMARK(BM_AddMixedDenominators);

// The product is formed in place, so each iteration needs its own copy of betrag; without it the
// value would shrink by the factor 0,19 each time.
void BM_Multiply(benchmark::State& state) {
    const RationalNumber steuersatz("0,19");
    const RationalNumber betrag("1234567,89");
    for (auto _ : state) {
        RationalNumber produkt(betrag);
        produkt *= steuersatz;
        benchmark::DoNotOptimize(produkt);
    }
}
BENCHMARK(BM_Multiply);

// The operands lie only 1/30000 apart (20000/30000 against 20001/30000), so the comparison cannot
// be settled by the leading digits.
void BM_Compare(benchmark::State& state) {
    const RationalNumber a(2, 3);
    const RationalNumber b("0,6667");
    for (auto _ : state) {
        benchmark::DoNotOptimize(a < b);
        benchmark::DoNotOptimize(a == b);
    }
}
BENCHMARK(BM_Compare);

void BM_RoundAllModes(benchmark::State& state) {
    const RationalNumber wert("-1234,5678");
    for (auto _ : state) {
        for (int modus = 0; modus < 3; ++modus) {
            // Rounding changes the number in place, so each mode gets an unrounded copy. One
            // iteration covers three copies and three roundings.
            RationalNumber kopie(wert);
            kopie.runde(2, modus);
            benchmark::DoNotOptimize(kopie);
        }
    }
}
BENCHMARK(BM_RoundAllModes);

void BM_ToStringRounded(benchmark::State& state) {
    const RationalNumber wert(2, 3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(wert.toString(2, 0));
    }
}
BENCHMARK(BM_ToStringRounded);

}  // namespace
