// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <optional>
#include <string>

#include "antenna_model.h"

namespace razu::model {

// The figures as written, rounded from the computed values, an exact half
// away from zero: ohms whole, SWR and dBi to one decimal, kHz whole,
// metres to two decimals.
std::string Ohms(double value);
std::string Impedance(std::complex<double> ohms); // "48 - j35"
std::string SwrText(double swr);
std::string Dbi(const std::optional<double>& dbi); // "none" where nothing radiates
std::string KHz(double khz);
std::string MetresText(double metres);
// The 2:1 band, "7104 - 7314", "below 6035 - 7314" or "none".
std::string SwrBandText(const Figures& figures);

// The model of one frequency for a person: the settings, then the two
// antennas side by side, then what was assumed, the engine named.
std::string ModelText(const ModelResult& result, const std::string& engine);

// The model of one frequency as one line of JSON for scripts (the fields
// are described in docs/model.md).
std::string ModelJson(const ModelResult& result, const std::string& engine);

} // namespace razu::model
