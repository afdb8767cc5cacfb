// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// What a screen reader reads for a control beyond what the system finds by
// itself: a name for what the control does, and a description of what a
// result measures.

#include <string>

#include "windows_api.h"

namespace razu {

// Once for a control: from then on, its object in the accessibility layer
// (its client area, as a screen reader asks for it) has that name and that
// description; an empty one leaves the system's own (a STATIC's text, a
// button's caption). Everything else of the object is the system's. The
// accessibility modules are loaded at the first question, so a session
// without a screen reader never loads them.
void SetAccessibleTexts(HWND control, const std::wstring& name, const std::wstring& description);

} // namespace razu
