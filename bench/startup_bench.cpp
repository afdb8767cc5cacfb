// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// razu-startup-bench: start-up time and peak memory of whole processes, a
// floor program beside the program measured, alternating runs.
//
//   razu-startup-bench RUNS FLOOR PROGRAM
//
// Each run is timed from just before the process is spawned to its exit;
// its peak resident set comes from the kernel's account of the ended
// process. Two unmeasured runs of each warm the caches first. Prints the
// medians and their ratios; exit status 1 when a run fails.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

struct Run
{
    double milliseconds = 0;
    double processorMilliseconds = 0; // user and system
    double megabytes = 0;             // peak resident set
};

bool Measure(const char* program, Run& run)
{
    char* argv[] = {const_cast<char*>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        std::perror(program);
        return false;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return false;
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", program, status);
        return false;
    }
    run.milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    run.processorMilliseconds = ms(usage.ru_utime) + ms(usage.ru_stime);
    run.megabytes = static_cast<double>(usage.ru_maxrss) / 1024.0; // kB on Linux
    return true;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || std::atoi(argv[1]) < 1) {
        std::fputs("usage: razu-startup-bench RUNS FLOOR PROGRAM\n", stderr);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const char* floor = argv[2];
    const char* program = argv[3];

    Run run;
    for (int i = 0; i < 2; ++i)
        if (!Measure(floor, run) || !Measure(program, run))
            return 1;

    std::vector<double> floorTimes, floorMemory, programTimes, programMemory;
    std::vector<double> floorProcessor, programProcessor;
    for (int i = 0; i < runs; ++i) {
        // Alternate which goes first, so that neither always follows the
        // other's effect on the caches.
        for (const bool isFloor : {i % 2 == 0, i % 2 != 0}) {
            if (!Measure(isFloor ? floor : program, run))
                return 1;
            (isFloor ? floorTimes : programTimes).push_back(run.milliseconds);
            (isFloor ? floorMemory : programMemory).push_back(run.megabytes);
            (isFloor ? floorProcessor : programProcessor).push_back(run.processorMilliseconds);
        }
    }
    // Wall time: the median, and the fastest run, which other work on a
    // shared machine disturbs least. Processor time (user and system) is
    // what the process itself spent, whatever else the machine did.
    const double ft = Median(floorTimes), fm = Median(floorMemory);
    const double pt = Median(programTimes), pm = Median(programMemory);
    const double fp = Median(floorProcessor), pp = Median(programProcessor);
    const double ftMin = *std::min_element(floorTimes.begin(), floorTimes.end());
    const double ptMin = *std::min_element(programTimes.begin(), programTimes.end());
    std::printf("           wall median  wall fastest  processor  peak memory\n");
    std::printf("  floor    %8.1f ms  %8.1f ms  %7.1f ms  %7.1f MB\n", ft, ftMin, fp, fm);
    std::printf("  program  %8.1f ms  %8.1f ms  %7.1f ms  %7.1f MB\n", pt, ptMin, pp, pm);
    std::printf("  ratio    %8.2fx    %8.2fx    %7.2fx    %7.2fx   (medians of %d runs each)\n",
                pt / ft, ptMin / ftMin, pp / fp, pm / fm, runs);
    return 0;
}
