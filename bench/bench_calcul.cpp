// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// CalculLongueurs per call on each arithmetic path, beside the cost of
// formatting three doubles with snprintf("%.2f"), in one run.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "calcul_longueurs.h"
#include "portable_extended.h"

namespace {

// Frequencies across the HF range, so no single path through the
// arithmetic is measured alone.
const std::array<std::string, 8> kFrequencies = {"1850", "3600", "5350", "7100",
                                                  "10125", "14200", "18100", "28500"};

template <class Ext>
void BM_CalculLongueurs(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        auto texts = razu::CalculLongueursWith<Ext>(kFrequencies[i++ % kFrequencies.size()], '.');
        benchmark::DoNotOptimize(texts);
    }
}

// The arithmetic alone, without the conversion and the formatting: the cost
// that the exhaustive agreement sweep (razu-sweep) pays per input and path.
template <class Ext>
void BM_ComputeQuantities(benchmark::State& state)
{
    std::int32_t frequency = 1850;
    for (auto _ : state) {
        auto quantities = razu::ComputeQuantities<Ext>(frequency);
        benchmark::DoNotOptimize(quantities);
        frequency = frequency % 30000 + 7;
    }
}

void BM_SnprintfThreeDoubles(benchmark::State& state)
{
    std::array<double, 8> values = {20.1204, 39.63, 17.86, 14.30, 6.338, 12.5, 5.625, 10.0352};
    std::size_t i = 0;
    for (auto _ : state) {
        std::array<char, 32> a{}, h{}, s{};
        const double v = values[i++ % values.size()];
        std::snprintf(a.data(), a.size(), "%.2f", v + 0.05);
        std::snprintf(h.data(), h.size(), "%.2f", v * 0.3);
        std::snprintf(s.data(), s.size(), "%.2f", v / 2);
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(h);
        benchmark::DoNotOptimize(s);
    }
}

} // namespace

BENCHMARK(BM_SnprintfThreeDoubles);
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
BENCHMARK(BM_CalculLongueurs<long double>)->Name("BM_CalculLongueurs/hardware");
#endif
BENCHMARK(BM_CalculLongueurs<razu::PortableExtended>)->Name("BM_CalculLongueurs/portable");
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
BENCHMARK(BM_ComputeQuantities<long double>)->Name("BM_ComputeQuantities/hardware");
#endif
BENCHMARK(BM_ComputeQuantities<razu::PortableExtended>)->Name("BM_ComputeQuantities/portable");
