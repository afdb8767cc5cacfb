// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// razu-sweep: runs every non-zero 32-bit frequency through both arithmetic
// paths of the calculation, the processor's long double and the software
// type, and counts the frequencies whose stored doubles differ in any bit.
//
//   razu-sweep [--threads N] [--from A --to B]
//
// Without --from/--to it covers all 4,294,967,295 non-zero inputs, split in
// small blocks that the threads take in turn, so a thread slowed down by
// other work on the machine does not hold up the end. Progress goes to
// standard error; the result, to standard output. Exit status 0 when the
// paths agree everywhere, 1 when they do not, 2 on bad arguments.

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

struct Sweep
{
    std::int64_t from = 0; // first frequency, included
    std::int64_t to = 0;   // last frequency, included
    std::atomic<std::int64_t> nextBlock{0};
    std::atomic<std::uint64_t> done{0};
    std::atomic<std::uint64_t> differences{0};
    std::mutex firstMutex;
    std::vector<std::int32_t> firstDifferences; // a few, for the report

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
            std::uint64_t different = 0;
            for (std::int64_t value = begin; value <= end; ++value) {
                const auto frequency = static_cast<std::int32_t>(value);
                if (frequency == 0)
                    continue; // the calculation screens zero out before dividing
                ++count;
                if (!SameBits(razu::ComputeQuantities<long double>(frequency),
                              razu::ComputeQuantities<razu::PortableExtended>(frequency))) {
                    ++different;
                    std::lock_guard lock(firstMutex);
                    if (firstDifferences.size() < 10)
                        firstDifferences.push_back(frequency);
                }
            }
            done += count;
            differences += different;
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
            std::fprintf(stderr, "%s%5.1f %%  %s elapsed  %s left  %" PRIu64 " differences%s",
                         terminal ? "\r" : "", 100 * fraction, Duration(elapsed, a).data(),
                         fraction > 0 ? Duration(elapsed / fraction - elapsed, b).data() : "?",
                         sweep.differences.load(), terminal ? "  " : "\n");
        }
    });
    for (std::thread& worker : workers)
        worker.join();
    progress.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (terminal)
        std::fputs("\n", stderr);

    std::printf("inputs:      %" PRIu64 "\n", sweep.done.load());
    std::printf("differences: %" PRIu64 "\n", sweep.differences.load());
    for (const std::int32_t frequency : sweep.firstDifferences)
        std::printf("  differs at %" PRId32 " kHz\n", frequency);
    // Processor time as well: on a shared machine the wall time says more
    // about the other work than about the sweep.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    const double inputs = std::max(1.0, static_cast<double>(sweep.done.load()));
    std::printf("time:        %.1f s wall, %.1f s processor (%.1f ns per input on one core)\n",
                seconds, cpu, cpu * 1e9 / inputs);
    return sweep.differences.load() == 0 && sweep.done.load() == total ? 0 : 1;
#else
    (void)argc;
    (void)argv;
    std::fputs("razu-sweep: long double has no 64-bit significand here, so the software\n"
               "path is the only one: there is nothing to compare.\n",
               stderr);
    return 2;
#endif
}
