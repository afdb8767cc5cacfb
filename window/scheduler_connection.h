// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include "printer_errors.h"

#include <cups/cups.h>

namespace razu {

// A connection of the printer's own to the printing system's scheduler, the
// one libcups would reach for its shared connection (CUPS_SERVER, the
// client settings, or the system's socket).
//
// The shared connection loses why it failed: libcups reports every address
// that refused at once as "host is down", and the clean-up after the failed
// connection then leaves "bad file descriptor" in errno, which becomes the
// text of the failure. With a connection of its own, the printer can tell
// the user the reason the system gave, at the moment it gave it.
class SchedulerConnection {
public:
    // Connects. Throws EOSError with the printing system's "service
    // unavailable" and the system's reason when the scheduler cannot be
    // reached.
    SchedulerConnection();
    ~SchedulerConnection();
    SchedulerConnection(const SchedulerConnection&) = delete;
    SchedulerConnection& operator=(const SchedulerConnection&) = delete;

    http_t* Http() const noexcept { return m_http; }

    // Why the request just made on this connection failed: when the
    // connection broke, "service unavailable" with the reason the system
    // gave when it broke; otherwise the printing system's answer, its code
    // and its message. Valid until the next request.
    EOSError RequestFailure() const;

private:
    http_t* m_http;
};

} // namespace razu
