// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "error_text.h"

#include "convert_integer.h"
#include "full_stop.h"
#include "wide_text.h"

namespace razu {

namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xd800 && unit <= 0xdbff; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xdc00 && unit <= 0xdfff; }

// The controls that open or close a run of another direction.
bool IsDirectionControl(char32_t c)
{
    return (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

// Where a cut may fall near `position`: a grapheme boundary within a few
// units, so that no letter loses its accents and no surrogate pair is
// split; failing that (a run of combining marks longer than the search),
// anywhere but inside a surrogate pair.
std::size_t CutNear(std::u16string_view text, std::size_t position, bool searchBackwards,
                    const TextProperties& properties)
{
    constexpr std::size_t kSearch = 32;
    const std::size_t from = position > kSearch ? position - kSearch : 0;
    const std::u16string_view around = text.substr(from, 2 * kSearch);
    const std::size_t at = position - from;
    if (properties.IsGraphemeBoundary(around, at))
        return position;
    // The ends of the excerpt are boundaries of the excerpt only.
    if (searchBackwards) {
        for (std::size_t k = at - 1; k > 0; --k)
            if (properties.IsGraphemeBoundary(around, k))
                return from + k;
    } else {
        for (std::size_t k = at + 1; k < around.size(); ++k)
            if (properties.IsGraphemeBoundary(around, k))
                return from + k;
    }
    if (position > 0 && position < text.size() && IsLowSurrogate(text[position]))
        return searchBackwards ? position - 1 : position + 1;
    return position;
}

const EConvertError* AsConversionError(const std::exception& error)
{
    return dynamic_cast<const EConvertError*>(&error);
}

} // namespace

std::u16string ApplicationTitleFor(std::u16string_view programFileName,
                                   const TextProperties& properties)
{
    const std::u16string_view name = programFileName.substr(0, programFileName.find(u'.'));
    if (name.empty())
        return {};
    const std::size_t first = name.size() > 1 && IsHighSurrogate(name[0]) && IsLowSurrogate(name[1]) ? 2 : 1;
    return std::u16string(name.substr(0, first)) + properties.ToLower(name.substr(first));
}

std::u16string ErrorText(const std::exception& error)
{
    // A conversion error quotes the typed text whole, which may hold a NUL
    // where what() would stop.
    const EConvertError* conversion = AsConversionError(error);
    return WithFullStop(Utf16FromWtf8(conversion ? conversion->Message() : error.what()));
}

std::u16string ShownErrorText(std::u16string_view text, const TextProperties& properties)
{
    if (text.size() <= kLongestShownError)
        return std::u16string(text);
    const std::size_t kept = (kLongestShownError - 1) / 2;
    const std::size_t headEnd = CutNear(text, kept, true, properties);
    const std::size_t tailStart = CutNear(text, text.size() - kept, false, properties);
    return std::u16string(text.substr(0, headEnd)) + u'\u2026' + std::u16string(text.substr(tailStart));
}

bool SetsDirection(std::u16string_view text, const TextProperties& properties)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            c = 0x10000 + ((c - 0xd800) << 10) + (text[i + 1] - 0xdc00);
            ++i;
        }
        if (IsDirectionControl(c) || properties.IsRightToLeft(c))
            return true;
    }
    return false;
}

std::u16string ErrorBoxText(const std::exception& error, const TextProperties& properties)
{
    std::u16string text = ErrorText(error);
    // The typed text, quoted in a French message, is set apart as a
    // directional isolate when it could reorder what stands around it: a
    // right-to-left word would otherwise turn the whole message round, and
    // a direction override would run on into it. The isolate shows it as the
    // field does; the left-to-right mark in front keeps the message's own
    // direction, which a box would otherwise take from inside the isolate.
    if (const EConvertError* conversion = AsConversionError(error)) {
        const std::u16string typed = Utf16FromWtf8(conversion->Text());
        const std::u16string quoted = u"''" + typed;
        if (SetsDirection(typed, properties) && text.starts_with(quoted))
            text = u"\u200e''\u2068" + typed + u'\u2069' + text.substr(quoted.size());
    }
    return ShownErrorText(text, properties);
}

} // namespace razu
