// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The window program's start-up as razu does it: the window built from its
// description with the diagram decoded, shown, first frame painted, then
// quit.

#include <QApplication>

#include "first_frame.h"
#include "razu.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(RAZU_APP_ID));
    razu::TForm1 form1;
    QApplication::setWindowIcon(form1.windowIcon());
    const QuitAfterFirstFrame quit(form1);
    form1.show();
    return QApplication::exec();
}
