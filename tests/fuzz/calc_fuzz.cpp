// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// Arbitrary bytes through the conversion and the calculation, each answer
// checked against the independent model in reference.cpp. The first byte is
// the decimal separator, the rest the field's text, which razu-calc's
// reading (units) takes too; the lengths are checked in metres and in feet
// and inches, and the text's first eight bytes, as a double, in feet and
// inches as well. Any disagreement aborts with both answers, so libFuzzer
// keeps the input that shows it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "calcul_longueurs.h"
#include "format_feet_inches.h"
#include "frequency_with_unit.h"
#include "portable_extended.h"
#include "full_stop.h"
#include "reference.h"

namespace {

struct NoTexts
{
};

struct ConvertError
{
    std::string message;
};

using Outcome = std::variant<NoTexts, ConvertError, razu::LongueurTexts>;

template <class Ext>
Outcome Program(std::string_view text, char separator)
{
    try {
        const auto texts = razu::CalculLongueursWith<Ext>(text, separator);
        if (!texts)
            return NoTexts{};
        return *texts;
    } catch (const razu::EConvertError& error) {
        return ConvertError{error.Message()};
    }
}

Outcome Reference(std::string_view text, const std::optional<std::int32_t>& frequency,
                  const std::optional<reference::Stored>& quantities, char separator)
{
    if (text.empty())
        return NoTexts{};
    if (!frequency)
        return ConvertError{"''" + std::string(text) + "'' n'est pas une valeur entière valide"};
    if (!quantities)
        return NoTexts{};
    const reference::Stored& q = *quantities;
    const std::string half = reference::Length(q.s, separator);
    return razu::LongueurTexts{reference::Length(q.a, separator),
                               reference::Length(q.h, separator), half, half};
}

std::string Describe(const Outcome& outcome)
{
    if (std::holds_alternative<NoTexts>(outcome))
        return "no texts";
    if (const auto* error = std::get_if<ConvertError>(&outcome))
        return "EConvertError \"" + error->message + "\"";
    const auto& texts = std::get<razu::LongueurTexts>(outcome);
    std::string described;
    for (const razu::Longueur longueur : razu::kLongueurs)
        described += (described.empty() ? "" : " ") + texts[longueur];
    return described;
}

bool Same(const Outcome& x, const Outcome& y)
{
    if (x.index() != y.index())
        return false;
    if (const auto* e = std::get_if<ConvertError>(&x))
        return e->message == std::get<ConvertError>(y).message;
    if (const auto* t = std::get_if<razu::LongueurTexts>(&x))
        return *t == std::get<razu::LongueurTexts>(y);
    return true;
}

// The text with its unprintable bytes escaped, cut after 200 bytes.
std::string Printable(std::string_view text)
{
    std::string out;
    for (const char c : text.substr(0, 200)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            out += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        }
    }
    return text.size() > 200 ? out + "..." : out;
}

[[noreturn]] void Disagree(const char* what, std::string_view text, const std::string& program,
                           const std::string& expected)
{
    std::fprintf(stderr,
                 "%s disagrees for the text \"%s\" (%zu bytes)\n  program:   %s\n  reference: %s\n",
                 what, Printable(text).c_str(), text.size(), Printable(program).c_str(),
                 Printable(expected).c_str());
    std::abort();
}

bool SameDouble(double x, double y)
{
    return std::memcmp(&x, &y, sizeof x) == 0;
}

std::string Describe(const reference::FrequencyReading& reading)
{
    if (reading.kHz)
        return std::to_string(*reading.kHz) + " kHz";
    return "EConvertError \"" + reading.message + "\"";
}

// razu-calc's reading of the text, then the lengths of what it read in feet
// and inches.
void CheckReadingWithUnit(std::string_view text, const std::optional<std::int32_t>& plainFrequency,
                          const std::optional<reference::Stored>& plainQuantities)
{
    const reference::FrequencyReading expected = reference::ReadFrequencyWithUnit(text);
    reference::FrequencyReading program;
    try {
        program.kHz = razu::ReadFrequencyWithUnit(text);
    } catch (const razu::EConvertError& error) {
        program.message = error.Message();
    }
    if (program.kHz != expected.kHz || program.message != expected.message)
        Disagree("razu-calc's reading", text, Describe(program), Describe(expected));
    if (!expected.kHz || *expected.kHz == 0)
        return;

    const reference::Stored q = expected.kHz == plainFrequency ? *plainQuantities
                                                               : reference::Quantities(*expected.kHz);
    const std::string half = reference::FeetInches(q.s);
    const razu::LongueurTexts feet{reference::FeetInches(q.a), reference::FeetInches(q.h), half, half};
    const razu::LongueurTexts programFeet =
        razu::FormatQuantitiesInFeet(razu::ComputeQuantities<razu::Extended>(*expected.kHz));
    if (programFeet != feet)
        Disagree("the lengths in feet", text, Describe(Outcome(programFeet)), Describe(Outcome(feet)));
}

// Any double, from subnormals to the largest, NaN and infinities.
void CheckFeetOfBytes(std::string_view text)
{
    double metres = 0;
    if (text.size() < sizeof metres)
        return;
    std::memcpy(&metres, text.data(), sizeof metres);
    const std::string program = razu::FormatFeetInches(metres);
    const std::string expected = reference::FeetInches(metres);
    if (program != expected)
        Disagree("feet and inches of the first eight bytes", text, program, expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char separator = static_cast<char>(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    const std::optional<std::int32_t> frequency = reference::ReadInteger(text);
    std::optional<reference::Stored> quantities;
    if (frequency && *frequency != 0)
        quantities = reference::Quantities(*frequency);

    // The program's own entry, with the arithmetic it was built with, on
    // every input; the other path where there is something to compute. (A
    // conversion error is the same code on both paths, and thrown under
    // AddressSanitizer it costs more than all the rest of a run.)
    const Outcome expected = Reference(text, frequency, quantities, separator);
    Outcome program;
    try {
        const auto texts = razu::CalculLongueurs(text, separator);
        program = texts ? Outcome(*texts) : Outcome(NoTexts{});
    } catch (const razu::EConvertError& error) {
        program = ConvertError{error.Message()};
    }
    if (!Same(program, expected))
        Disagree("the program", text, Describe(program), Describe(expected));
    if (quantities) {
        const Outcome portable = Program<razu::PortableExtended>(text, separator);
        if (!Same(portable, expected))
            Disagree("the software arithmetic path", text, Describe(portable), Describe(expected));
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
        const Outcome hardware = Program<long double>(text, separator);
        if (!Same(hardware, expected))
            Disagree("the long double path", text, Describe(hardware), Describe(expected));
#endif
    }

    // The stored doubles themselves, not only their two decimals.
    if (quantities) {
        const auto check = [&](const char* path, const razu::Quantities& q) {
            const reference::Stored& r = *quantities;
            if (!SameDouble(q.f, r.f) || !SameDouble(q.d, r.d) || !SameDouble(q.a, r.a) ||
                !SameDouble(q.h, r.h) || !SameDouble(q.s, r.s))
                Disagree(path, text, "stored doubles", "other stored doubles");
        };
        check("the software path's stored quantities",
              razu::ComputeQuantities<razu::PortableExtended>(*frequency));
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
        check("the long double path's stored quantities",
              razu::ComputeQuantities<long double>(*frequency));
#endif
    }

    CheckReadingWithUnit(text, frequency, quantities);
    CheckFeetOfBytes(text);

    // The error box's full stop: added after any last byte above ".".
    const std::string boxed = razu::WithFullStop(text);
    const bool wantsStop = !text.empty() && static_cast<unsigned char>(text.back()) > '.';
    if (boxed != std::string(text) + (wantsStop ? "." : ""))
        Disagree("the full-stop rule", text, boxed, "");
    return 0;
}
