// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include "printer_object.h"
#include "window_printout.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstring>
#include <initializer_list>
#include <optional>

// The error of type Error a print at 96 pixels per inch ends with; none
// when it succeeds. Other errors pass through.
template <typename Error>
std::optional<Error> PrintFails(razu::Printer& printer, QWidget& window)
{
    try {
        razu::PrintWindow(printer, window, 96);
    } catch (const Error& error) {
        return error;
    }
    return std::nullopt;
}

// The texts the operating system gives, in the user's language, for these
// error numbers.
inline QStringList SystemTexts(std::initializer_list<int> errorNumbers)
{
    QStringList texts;
    for (const int errorNumber : errorNumbers)
        texts << QString::fromLocal8Bit(std::strerror(errorNumber));
    return texts;
}

// What keeps a message from being the system error with this code followed
// by one of `texts`, the texts the printing system or the operating system
// gives for the fault; empty when nothing does. The error box ends a text
// with a full stop when it has none.
inline QString SystemErrorFault(const QString& message, int code, const QStringList& texts)
{
    const QString head = QStringLiteral("Erreur système.  Code : %1.\n").arg(code);
    if (!message.startsWith(head))
        return QStringLiteral("not the system error %1: %2").arg(code).arg(message);
    const QString text = message.mid(head.size());
    for (const QString& expected : texts)
        if (text == expected || text == expected + QLatin1Char('.'))
            return {};
    return QStringLiteral("the system's text \"%1\" does not tell the fault's cause (%2)")
        .arg(text, texts.join(QStringLiteral(" or ")));
}
