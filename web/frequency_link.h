// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace razu {

// A frequency in a link to the page (`.../#7100`): the text after the "#"
// names one only when it is written exactly as the page writes a frequency
// there, FrequencyLinkText's form. Anything else (a blank, a sign other
// than a leading minus, a leading zero, hexadecimal, a percent escape, a
// number out of range, 0) names none, and the link opens the page as it
// always starts.
std::optional<std::int32_t> LinkedFrequency(std::string_view text);

// A frequency as a link writes it: its decimal digits, after a minus when it
// is negative. The window gives lengths for negative frequencies too.
std::string FrequencyLinkText(std::int32_t frequencyKHz);

} // namespace razu
