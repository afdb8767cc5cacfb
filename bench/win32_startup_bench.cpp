// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// razu-win32-startup-bench: start-up of whole Windows processes, run in
// turn, each from its creation to its first painted frame (which it
// signals); the median wall time of each and their ratio. Run under Wine,
// all in one Wine session, so that Wine's own start is the same for both.
//
//     razu-win32-startup-bench RUNS FLOOR.EXE PROGRAM.EXE

#include "windows_api.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

double Milliseconds(const std::wstring& program)
{
    const wchar_t* const eventName = L"razu-startup-first-frame";
    SetEnvironmentVariableW(L"RAZU_FIRST_FRAME_EVENT", eventName);
    HANDLE painted = CreateEventW(nullptr, TRUE, FALSE, eventName);
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + program + L"\"";
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        CloseHandle(painted);
        return -1;
    }
    const HANDLE either[] = {painted, process.hProcess};
    const bool framePainted = WaitForMultipleObjects(2, either, FALSE, INFINITE) == WAIT_OBJECT_0;
    QueryPerformanceCounter(&end);
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    CloseHandle(painted);
    if (!framePainted)
        return -1;
    return 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4) {
        std::fputs("usage: razu-win32-startup-bench RUNS FLOOR.EXE PROGRAM.EXE\n", stderr);
        return 2;
    }
    const int runs = std::max(1, _wtoi(argv[1]));
    // One of each first, not counted: the files come into the cache.
    Milliseconds(argv[2]);
    Milliseconds(argv[3]);
    std::vector<double> floor, program;
    for (int i = 0; i < runs; ++i) {
        floor.push_back(Milliseconds(argv[2]));
        program.push_back(Milliseconds(argv[3]));
        if (floor.back() < 0 || program.back() < 0) {
            std::fputs("razu-win32-startup-bench: a program did not start\n", stderr);
            return 1;
        }
    }
    const double f = Median(floor);
    const double p = Median(program);
    std::printf("  floor (a bare Windows-API window)  %8.1f ms\n", f);
    std::printf("  razu.exe                           %8.1f ms  %.2fx the floor\n", p, p / f);
    return 0;
}
