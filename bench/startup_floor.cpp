// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The floor of the start-up benchmark: the least a Qt Widgets program does
// to show something. One label, shown, first frame painted, then quit.

#include <QApplication>
#include <QLabel>

#include "first_frame.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("7100"));
    const QuitAfterFirstFrame quit(label);
    label.show();
    return QApplication::exec();
}
