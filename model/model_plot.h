// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <string>

#include "antenna_model.h"

namespace razu::model {

// The model's figures drawn as one SVG picture: the elevation pattern
// across and along the wire, with and without the lower wire, and the SWR
// around the frequency with the 2:1 line; its title, description and a
// table of the figures for screen readers.
std::string ModelSvg(const ModelResult& result, const std::string& engine);

} // namespace razu::model
