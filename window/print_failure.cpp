// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "print_failure.h"

#include "printer_errors.h"

#include <stdexcept>

namespace razu {

void ThrowReported(const PrintFailure& failure)
{
    switch (failure.kind) {
    case PrintFailure::Kind::None:
        return;
    case PrintFailure::Kind::Printer:
        throw EPrinter(failure.text);
    case PrintFailure::Kind::System:
        throw EOSError(failure.code, failure.text);
    case PrintFailure::Kind::Other:
        break;
    }
    // Other ends here, and so would a value outside the enum: None is the one kind that lets the
    // caller carry on.
    throw std::runtime_error(failure.text);
}

} // namespace razu
