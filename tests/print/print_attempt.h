#pragma once

#include "printer_object.h"
#include "window_printout.h"

#include <QString>
#include <QWidget>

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

// What keeps a message from being the system error with this code followed
// by the printing system's text for it; empty when nothing does.
inline QString SystemErrorFault(const QString& message, int code)
{
    const QString head = QStringLiteral("Erreur système.  Code : %1.\n").arg(code);
    if (!message.startsWith(head))
        return QStringLiteral("not the system error %1: %2").arg(code).arg(message);
    if (message.size() == head.size())
        return QStringLiteral("the printing system's text is missing");
    return {};
}
