#pragma once

#include "printer_object.h"
#include "window_printout.h"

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
