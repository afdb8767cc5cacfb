// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// razu-window-picture: the window as the user sees it after "Calcul" with
// the frequency it starts with, drawn offscreen into a PNG (the README's
// picture). With --print it then presses "Print" too, which puts that
// window on the default printer through the printout module beside this
// program, as in razu itself.
//
//   razu-window-picture [--print] PICTURE.png

#include <QApplication>
#include <QCoreApplication>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cstdio>
#include <exception>

#include "razu.h"

int main(int argc, char** argv)
{
    // The picture is the same wherever it is made: no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool print = arguments.removeAll(QStringLiteral("--print")) > 0;
    if (arguments.size() != 1) {
        std::fputs("usage: razu-window-picture [--print] PICTURE.png\n", stderr);
        return 2;
    }

    try {
        razu::TForm1 form1;
        form1.show();
        // A click, as the user makes it in the active window: "Calcul"
        // takes the focus, the field gives up its selection, and the
        // lengths appear.
        if (!QTest::qWaitForWindowActive(&form1)) {
            std::fputs("razu-window-picture: the window did not become active\n", stderr);
            return 1;
        }
        QTest::mouseClick(form1.Button(razu::Role::Calcul), Qt::LeftButton);
        QCoreApplication::processEvents();
        if (!form1.grab().save(arguments.front(), "PNG")) {
            std::fprintf(stderr, "razu-window-picture: cannot write %s\n", qPrintable(arguments.front()));
            return 1;
        }
        // The handler itself, so that a printer error comes back here
        // rather than in a box that no one can close.
        if (print)
            form1.Print();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "razu-window-picture: %s\n", error.what());
        return 1;
    }
    return 0;
}
