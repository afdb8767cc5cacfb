// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "frequency_link.h"

#include <charconv>

namespace razu {

std::optional<std::int32_t> LinkedFrequency(std::string_view text)
{
    std::int32_t frequency = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, frequency);
    // Read back and written again, the text must come out the same: that
    // leaves out leading zeros and "-0", which from_chars takes.
    if (error != std::errc() || stop != end || frequency == 0 || FrequencyLinkText(frequency) != text)
        return std::nullopt;
    return frequency;
}

std::string FrequencyLinkText(std::int32_t frequencyKHz)
{
    return std::to_string(frequencyKHz);
}

} // namespace razu
