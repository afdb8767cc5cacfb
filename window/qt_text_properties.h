// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include "text_properties.h"

namespace razu {

// Unicode as Qt knows it.
class QtTextProperties final : public TextProperties {
public:
    bool IsRightToLeft(char32_t c) const override;
    bool IsGraphemeBoundary(std::u16string_view text, std::size_t position) const override;
    std::u16string ToLower(std::u16string_view text) const override;
};

} // namespace razu
