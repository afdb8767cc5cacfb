// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// What the error texts need to know of Unicode, from the browser's (or
// Node's) own tables: its regular expressions' script property, its
// grapheme segmenter and its case mapping.

#include "text_properties.h"

namespace razu {

class WebTextProperties final : public TextProperties {
public:
    bool IsRightToLeft(char32_t c) const override;
    bool IsGraphemeBoundary(std::u16string_view text, std::size_t position) const override;
    std::u16string ToLower(std::u16string_view text) const override;
};

} // namespace razu
