// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// razu: the window program. One window, Form1; closing it ends the program.

#include <QApplication>
#include <QString>

#include <cstdio>
#include <exception>
#include <optional>

#include "no_display.h"
#include "razu.h"

int main(int argc, char** argv)
{
    std::optional<QApplication> application;
    {
        const razu::NoDisplayExit noDisplay;
        application.emplace(argc, argv);
    }
    // The window carries the program's own taskbar entry: it is a top-level
    // window of its own, and naming the desktop entry lets the taskbar show
    // it with the program's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(RAZU_APP_ID));

    try {
        razu::TForm1 form1;
        QApplication::setWindowIcon(form1.windowIcon());
        form1.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        // Only building the window can get here: click handlers show their
        // own errors and the window goes on.
        std::fprintf(stderr, "razu: %s\n", error.what());
        return 1;
    }
}
