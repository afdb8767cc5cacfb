// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

namespace razu {

// Whether visual themes are in effect for this program: a theme is active,
// the program is themed, and it runs on version 6 or later of the common
// controls (which its manifest asks for).
bool VisualThemesInEffect();

} // namespace razu
