// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// What a front end supplies to the core: a few primitives over its
// components, each reached by its role. The buttons' handlers
// (handlers.h) are written once over them, so that a front end holds no
// logic of its own about what a click does.

#include <exception>
#include <string>
#include <string_view>

#include "form_description.h"

namespace razu {

// What the Calcul handler asks of a front end.
class FrontEnd {
public:
    // The text the component of `role` holds now, in WTF-8: the field's
    // text as typed, unpaired surrogates kept, so that a message quotes it
    // whole.
    virtual std::string Text(Role role) const = 0;

    // Shows `text` (UTF-8) in the component of `role`, unchanged.
    virtual void SetText(Role role, std::string_view text) = 0;

    // The user's decimal separator now: RegionalDecimalSeparator, or the
    // front end's copy of it, kept up to date.
    virtual char DecimalSeparator() const = 0;

    // Shows an error to the user in the error box, with the core's caption
    // and message (error_text.h). The front end goes on afterwards.
    virtual void ShowError(const std::exception& error) = 0;

protected:
    ~FrontEnd() = default;
};

// What a window asks besides: printing itself.
class WindowFrontEnd : public FrontEnd {
public:
    // Prints the window on one page of the run's printer (printer.h), as it
    // looks now. Throws EPrinter or EOSError (printer_errors.h).
    virtual void Print() = 0;

protected:
    ~WindowFrontEnd() = default;
};

} // namespace razu
