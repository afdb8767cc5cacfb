// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// razu-sweep: runs every non-zero 32-bit frequency through both arithmetic
// paths of the calculation, the processor's long double and the software
// type, and counts the frequencies whose stored doubles differ in any bit.
// It also holds the feet-and-inches texts of each frequency's lengths to
// the exact model of the tests, and reads the frequency back from its texts
// with a unit (MHz with three decimals, kHz).
//
//   razu-sweep [--threads N] [--from A --to B]
//
// Without --from/--to it covers all 4,294,967,295 non-zero inputs, split in
// small blocks that the threads take in turn, so a thread slowed down by
// other work on the machine does not hold up the end. Progress goes to
// standard error; the result, to standard output. Exit status 0 when the
// paths agree everywhere and every text is right, 1 when not, 2 on bad
// arguments.

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "calcul_longueurs.h"
#include "feet_inches_model.h"
#include "format_feet_inches.h"
#include "frequency_with_unit.h"
#include "portable_extended.h"

namespace {

#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64

using Clock = std::chrono::steady_clock;

constexpr std::int64_t kBlock = std::int64_t{1} << 20;

bool SameBits(const razu::Quantities& x, const razu::Quantities& y)
{
    const double a[] = {x.f, x.d, x.a, x.h, x.s};
    const double b[] = {y.f, y.d, y.a, y.h, y.s};
    for (int i = 0; i < 5; ++i)
        if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i]))
            return false;
    return true;
}

// Whether the three lengths' feet texts agree with the exact model.
bool FeetTextsExact(const razu::Quantities& q)
{
    for (const double metres : {q.a, q.h, q.s})
        if (!feet_inches_model::Agrees(metres, razu::FormatFeetInches(metres)))
            return false;
    return true;
}

// Whether razu-calc reads the frequency back from its texts with a unit:
// in MHz with three decimals (a full stop or a comma, upper or lower case
// by turns) and in kHz.
bool UnitTextsReadBack(std::int32_t frequency)
{
    const std::uint32_t magnitude =
        frequency < 0 ? 0u - static_cast<std::uint32_t>(frequency) : static_cast<std::uint32_t>(frequency);
    const bool odd = (magnitude & 1) != 0;
    char text[32];
    std::snprintf(text, sizeof text, "%s%" PRIu32 "%c%03" PRIu32 "%s", frequency < 0 ? "-" : "",
                  magnitude / 1000, odd ? ',' : '.', magnitude % 1000, odd ? "mhz" : "MHz");
    char kHz[32];
    std::snprintf(kHz, sizeof kHz, "%" PRId32 "kHz", frequency);
    try {
        return razu::ReadFrequencyWithUnit(text) == frequency &&
               razu::ReadFrequencyWithUnit(kHz) == frequency;
    } catch (const razu::EConvertError&) {
        return false;
    }
}

// A count of faults and the first few frequencies that show them.
struct Faults
{
    std::atomic<std::uint64_t> count{0};
    std::mutex mutex;
    std::vector<std::int32_t> first;

    void Add(std::int32_t frequency)
    {
        ++count;
        std::lock_guard lock(mutex);
        if (first.size() < 10)
            first.push_back(frequency);
    }

    void Print(const char* name, const char* what)
    {
        std::printf("%-13s%" PRIu64 "\n", name, count.load());
        for (const std::int32_t frequency : first)
            std::printf("  %s at %" PRId32 " kHz\n", what, frequency);
    }
};

struct Sweep
{
    std::int64_t from = 0; // first frequency, included
    std::int64_t to = 0;   // last frequency, included
    std::atomic<std::int64_t> nextBlock{0};
    std::atomic<std::uint64_t> done{0};
    Faults differences;     // stored doubles of the two paths
    Faults feetTexts;       // feet and inches not as the exact model has them
    Faults unitTexts;       // texts with a unit not read back

    std::int64_t Blocks() const { return (to - from) / kBlock + 1; }

    void Work()
    {
        for (;;) {
            const std::int64_t block = nextBlock.fetch_add(1);
            if (block >= Blocks())
                return;
            const std::int64_t begin = from + block * kBlock;
            const std::int64_t end = std::min(begin + kBlock - 1, to);
            std::uint64_t count = 0;
            for (std::int64_t value = begin; value <= end; ++value) {
                const auto frequency = static_cast<std::int32_t>(value);
                if (frequency == 0)
                    continue; // the calculation screens zero out before dividing
                ++count;
                const razu::Quantities hardware = razu::ComputeQuantities<long double>(frequency);
                if (!SameBits(hardware, razu::ComputeQuantities<razu::PortableExtended>(frequency)))
                    differences.Add(frequency);
                if (!FeetTextsExact(hardware))
                    feetTexts.Add(frequency);
                if (!UnitTextsReadBack(frequency))
                    unitTexts.Add(frequency);
            }
            done += count;
        }
    }
};

bool ParseNumber(const char* text, std::int64_t& value)
{
    const std::string_view s(text);
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    return result.ec == std::errc() && result.ptr == s.data() + s.size();
}

int Usage()
{
    std::fputs("Usage: razu-sweep [--threads N] [--from FREQUENCY --to FREQUENCY]\n"
               "Frequencies are signed 32-bit kHz; --from -2147483648 --to 2147483647 is\n"
               "the default. Zero is skipped.\n",
               stderr);
    return 2;
}

std::string_view Duration(double seconds, char (&buffer)[32])
{
    const auto whole = static_cast<long>(seconds + 0.5);
    std::snprintf(buffer, sizeof buffer, "%ld:%02ld", whole / 60, whole % 60);
    return buffer;
}

#endif

} // namespace

int main(int argc, char** argv)
{
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::int64_t from = INT32_MIN;
    std::int64_t to = INT32_MAX;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        std::int64_t value = 0;
        if (i + 1 >= argc || !ParseNumber(argv[i + 1], value))
            return Usage();
        ++i;
        if (option == "--threads" && value >= 1 && value <= 256)
            threads = static_cast<unsigned>(value);
        else if (option == "--from" && value >= INT32_MIN && value <= INT32_MAX)
            from = value;
        else if (option == "--to" && value >= INT32_MIN && value <= INT32_MAX)
            to = value;
        else
            return Usage();
    }
    if (from > to)
        return Usage();

    Sweep sweep;
    sweep.from = from;
    sweep.to = to;
    const auto total = static_cast<std::uint64_t>(to - from + 1 - (from <= 0 && to >= 0 ? 1 : 0));

    std::printf("razu-sweep: %" PRIu64 " frequencies from %" PRId64 " to %" PRId64
                " kHz, %u threads\n",
                total, from, to, threads);
    std::fflush(stdout);

    const auto start = Clock::now();
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&sweep] { sweep.Work(); });

    // Progress: redrawn in place on a terminal, a line every 30 s otherwise.
    const bool terminal = isatty(STDERR_FILENO) != 0;
    const auto period = terminal ? std::chrono::seconds(1) : std::chrono::seconds(30);
    std::thread progress([&] {
        auto next = Clock::now() + period;
        while (sweep.done.load() < total) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (Clock::now() < next)
                continue;
            next += period;
            const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
            const double fraction = static_cast<double>(sweep.done.load()) / static_cast<double>(total);
            char a[32], b[32];
            std::fprintf(stderr, "%s%5.1f %%  %s elapsed  %s left  %" PRIu64 " faults%s",
                         terminal ? "\r" : "", 100 * fraction, Duration(elapsed, a).data(),
                         fraction > 0 ? Duration(elapsed / fraction - elapsed, b).data() : "?",
                         sweep.differences.count.load() + sweep.feetTexts.count.load() +
                             sweep.unitTexts.count.load(),
                         terminal ? "  " : "\n");
        }
    });
    for (std::thread& worker : workers)
        worker.join();
    progress.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (terminal)
        std::fputs("\n", stderr);

    std::printf("inputs:      %" PRIu64 "\n", sweep.done.load());
    sweep.differences.Print("differences:", "differs");
    sweep.feetTexts.Print("feet texts:", "a feet text is wrong");
    sweep.unitTexts.Print("unit texts:", "a text with a unit is misread");
    // Processor time as well: on a shared machine the wall time says more
    // about the other work than about the sweep.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    const double inputs = std::max(1.0, static_cast<double>(sweep.done.load()));
    std::printf("time:        %.1f s wall, %.1f s processor (%.1f ns per input on one core)\n",
                seconds, cpu, cpu * 1e9 / inputs);
    const bool right = sweep.differences.count == 0 && sweep.feetTexts.count == 0 &&
                       sweep.unitTexts.count == 0;
    return right && sweep.done.load() == total ? 0 : 1;
#else
    (void)argc;
    (void)argv;
    std::fputs("razu-sweep: long double has no 64-bit significand here, so the software\n"
               "path is the only one: there is nothing to compare.\n",
               stderr);
    return 2;
#endif
}
