// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "no_display.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace razu {

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage> g_held;
QtMessageHandler g_previous = nullptr;

QByteArray Copy(const char* text)
{
    return text == nullptr ? QByteArray() : QByteArray(text);
}

const char* Pointer(const QByteArray& text)
{
    return text.isNull() ? nullptr : text.constData();
}

// While the application object is built, a fatal message can only be Qt's
// that no platform plugin could start: there is no display to reach.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs("razu: cannot open a window: no display could be reached; "
                   "on a terminal, razu-calc FREQUENCY gives the lengths\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
    g_held.push_back({type, Copy(context.file), context.line, Copy(context.function),
                      Copy(context.category), text});
}

} // namespace

NoDisplayExit::NoDisplayExit()
{
    g_previous = qInstallMessageHandler(HoldMessage);
}

NoDisplayExit::~NoDisplayExit()
{
    qInstallMessageHandler(g_previous);
    for (const HeldMessage& message : g_held) {
        const QMessageLogContext context(Pointer(message.file), message.line,
                                         Pointer(message.function), Pointer(message.category));
        qt_message_output(message.type, context, message.text);
    }
    g_held.clear();
}

} // namespace razu
