// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <string_view>
#include <vector>

#include "engine.h"
#include "figures.h"

namespace razu::model {

// Raised on a report the reader does not understand: the message says
// where and what, so that nothing unread is ever taken for a figure.
class ReportError : public EngineError
{
public:
    using EngineError::EngineError;
};

// Reads nec2c's report of a deck written by NecDeck: one frequency block
// for each frequency of `frequenciesMHz`, in that order (the pattern's
// first, then the sweeps'), each with the source's input impedance, and
// when `withPattern` the first with the pattern of kPatternPoints
// directions across and along the wire. ReportError on anything else: a missing or extra block, a
// frequency other than the one asked, a line that is not what its place
// calls for, a number it cannot read.
EngineFigures ReadNecReport(std::string_view report, const std::vector<double>& frequenciesMHz,
                            bool withPattern);

// Reads a number as nec2c writes it ("-1.2659E+01", "4.41", "-999.99"):
// the same double on every platform, whatever the locale. False for any
// other text.
bool ReadNecNumber(std::string_view text, double& value);

} // namespace razu::model
