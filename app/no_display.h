// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// Qt ends a program with an abort when it finds no window system to connect
// to. While one of these lives (around building the application object), a
// run without a display ends instead with one line on standard error naming
// razu-calc, and exit status 1. Qt's other messages of that time are held
// back and passed on when it ends, so a run that reaches a display loses
// none of them.

namespace razu {

class NoDisplayExit
{
public:
    NoDisplayExit();
    ~NoDisplayExit();

    NoDisplayExit(const NoDisplayExit&) = delete;
    NoDisplayExit& operator=(const NoDisplayExit&) = delete;
};

} // namespace razu
