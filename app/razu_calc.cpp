// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// razu-calc: the window's calculation for scripts and for several bands at
// once. Each frequency text gives one line of four lengths, in metres or in
// feet and inches; a frequency may also be written with its unit.

#include <cstdio>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include "calcul_longueurs.h"
#include "format_feet_inches.h"
#include "frequency_with_unit.h"
#include "engine.h"
#include "full_stop.h"
#include "model_command.h"
#include "razu_version.h"
#include "regional_settings.h"

namespace {

// Both entry points gather the arguments, without the program's name, into narrow strings and pass
// them to Run, which picks the mode from the first argument alone. Outside the help, version and
// model modes, one Calculator takes the texts in order, from the arguments or else from standard
// input. It writes results to standard output and messages to standard error, and remembers
// whether a text failed to convert. Run makes the exit status from that memory and from the state
// of standard output.
constexpr std::string_view kUsage =
    "Usage: razu-calc [--feet] [FREQUENCY...]\n"
    "       razu-calc --model [OPTION...] FREQUENCY...\n"
    "       razu-calc --help | --version\n"
    "\n"
    "Computes the wire lengths of an NVIS antenna for each frequency, read\n"
    "from the arguments or, when there are none, one per line from standard\n"
    "input. Each frequency gives one line with four lengths separated by\n"
    "tabs: the lower wire, the spacing between the wires, and the left and\n"
    "right halves of the fed wire.\n"
    "\n"
    "A frequency is an integer in kHz, decimal or hexadecimal after $, x or\n"
    "0x, or a decimal number ending in kHz or MHz, with a full stop or a\n"
    "comma before its decimals: 7100, 7100kHz, 7.1MHz and 7,1MHz are the\n"
    "same. An empty text or 0 gives an empty line; any other text gives an\n"
    "empty line and a message on standard error.\n"
    "\n"
    "  --feet   the lengths in feet and inches to the nearest 1/8 inch, as\n"
    "           66' 0 1/8\", in place of metres with two decimals. Only as\n"
    "           the first argument: the frequencies follow it, or come from\n"
    "           standard input when none does.\n"
    "\n"
    "Exit status: 0 when every text converted, 1 when any did not.\n"
    "\n"
    "--model, as the first argument, models the wires of each frequency with\n"
    "the NEC-2 engine nec2c (Debian's package nec2c; RAZU_NEC2C=PROGRAM names\n"
    "another): the antenna with its lower wire, and its fed wire alone, side\n"
    "by side. For each: the feed impedance and the SWR on 50 ohms at the\n"
    "frequency, the resonance (reactance zero) and the resistance there, the\n"
    "2:1 SWR band, and the gain in dBi at zenith and at 45 and 30 degrees of\n"
    "elevation across and along the wire. Copper wire, flat uniform ground.\n"
    "\n"
    "  --ground free|poor|average|good|sea\n"
    "           the ground under the antenna (average unless told): free\n"
    "           space, or relative permittivity and conductivity 5 and\n"
    "           0.001 S/m, 13 and 0.005, 20 and 0.03, 80 and 5 (sea water)\n"
    "  --lower-wire-height METRES\n"
    "           the lower wire's height above the ground, 0.1 to 100 (1\n"
    "           unless told); the fed wire is the spacing above it\n"
    "  --wire-diameter MM\n"
    "           the copper wire's diameter, 0.1 to 100 (2 unless told)\n"
    "  --format text|json|nec\n"
    "           text for a person (the default); json, one object per line\n"
    "           for each frequency; nec, the two NEC-2 decks of each\n"
    "           frequency, without running the engine\n"
    "  --plot FILE.svg\n"
    "           also draws the elevation pattern and the SWR curve of the\n"
    "           one frequency given, as SVG\n"
    "\n"
    "A value may follow its option or an = sign. A bad option or value, or a\n"
    "frequency NEC-2 cannot model, gives a message and exit status 1 before\n"
    "the engine runs; so does a missing or failing engine.\n"
    "See man razu-calc.\n";

// How the lengths are written: in metres with the user's decimal separator,
// or in feet and inches.
class Calculator
{
public:
    Calculator(char decimalSeparator, bool feet) : m_separator(decimalSeparator), m_feet(feet) {}

    // Writes exactly one output line for each text, so line n of the output answers text n of the
    // input even when some texts give nothing. The lengths are all formatted before the first is
    // written, so an EConvertError from reading or formatting cannot leave half a line behind.
    void Handle(std::string_view frequencyText)
    {
        try {
            // Passing ReadFrequencyWithUnit as the reader is what admits 7.1MHz here beside 7100.
            const auto quantities =
                razu::CalculQuantities(frequencyText, razu::ReadFrequencyWithUnit);
            if (quantities) {
                const razu::LongueurTexts texts =
                    m_feet ? razu::FormatQuantitiesInFeet(*quantities)
                           : razu::FormatQuantities(*quantities, m_separator);
                // The exchange yields the empty text for the first length and a tab from then on,
                // so tabs stand only between lengths and none ends the line.
                const char* separator = "";
                for (const razu::Longueur longueur : razu::kLongueurs)
                    std::cout << std::exchange(separator, "\t") << texts[longueur];
            }
            std::cout << '\n';
        } catch (const razu::EConvertError& error) {
            // The empty line keeps the failed text's place. It is flushed before the message is
            // written, so on a terminal showing both streams the two appear in that order.
            std::cout << '\n' << std::flush;
            std::cerr << razu::WithFullStop(error.Message()) << '\n';
            // Nothing sets this back to true: one bad text decides the exit status, though the
            // texts after it are still handled.
            m_allConverted = false;
        }
    }

    bool AllConverted() const { return m_allConverted; }

private:
    char m_separator;
    bool m_feet;
    // Starts true, so an input without a single line counts as success.
    bool m_allConverted = true;
};

void HandleStandardInput(Calculator& calculator)
{
    std::string line;
    // An empty line is handled too and gives its own empty output line; a last line without a line
    // feed is still read.
    while (std::getline(std::cin, line)) {
        // Input with "\r\n" line ends leaves a carriage return on the text, so "7100\r" becomes
        // "7100". The emptiness test must come first, since back() is undefined on an empty
        // string.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        calculator.Handle(line);
    }
}

// Who holds the copyright and on what terms it is passed on, as GNU programs
// say it after their version.
constexpr const char* kCopying =
    "Copyright (C) 2026 The RAZU developers\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// Options count only in first place: after --feet, a --help is handled as a frequency text. Status
// 2 means that standard output failed, and in the model and calculation modes it takes precedence
// over 0 or 1.
int Run(const std::vector<std::string>& arguments)
{
    if (!arguments.empty() && arguments.front() == "--help") {
        std::cout << kUsage;
        return 0;
    }
    if (!arguments.empty() && arguments.front() == "--version") {
        std::cout << "razu-calc " RAZU_VERSION_STRING "\n" << kCopying;
        return 0;
    }

    if (!arguments.empty() && arguments.front() == "--model") {
        // The command gets the arguments after --model, along with the streams and the engine
        // functions it is to use.
        const int status = razu::model::RunModelCommand(
            std::span(arguments).subspan(1), std::cout, std::cerr,
            {razu::model::RunEngine, razu::model::EngineVersion});
        std::cout.flush();
        return std::cout ? status : 2;
    }

    const bool feet = !arguments.empty() && arguments.front() == "--feet";
    // A view into the arguments, not a copy, so they must outlive it. "--feet 7100" leaves one
    // text; "--feet" alone leaves none, and standard input is read.
    const auto frequencies = std::span(arguments).subspan(feet ? 1 : 0);
    // The decimal separator is fetched once, so every line of a run uses the same one.
    Calculator calculator(razu::RegionalDecimalSeparator(), feet);
    if (frequencies.empty())
        HandleStandardInput(calculator);
    for (const std::string& text : frequencies)
        calculator.Handle(text);

    // Output may still sit in the buffer, and a full disk may show only when it is written out, so
    // the flush has to precede the test of the stream.
    std::cout.flush();
    if (!std::cout)
        return 2;
    return calculator.AllConverted() ? 0 : 1;
}

#if defined(_WIN32)

std::string Utf8(const wchar_t* text)
{
    // With a length of -1 the text is read up to its null, and the size returned counts that null:
    // "7100" gives 5. This first call only measures.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // A size of 0 means the conversion failed and 1 means an empty text; both return an empty
    // string.
    if (size <= 1)
        return {};
    // The buffer needs room for the null that the second call also writes; for "7100" it holds 5
    // bytes, and 4 once the null is dropped.
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back(); // the terminating null
    return utf8;
}

#endif

} // namespace

#if defined(_WIN32)

// The wide entry point: the narrow arguments would be in the ANSI code page,
// which cannot hold every text a user may type.
int wmain(int argc, wchar_t* argv[])
{
    // The same bytes as on every other system: text mode would end each line
    // in "\r\n" and take a Ctrl-Z byte on standard input for its end.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);

    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(Utf8(argv[i]));
    return Run(arguments);
}

#else

int main(int argc, char* argv[])
{
    // The arguments are passed on byte for byte, with no conversion such as the wide entry point
    // needs.
    return Run(std::vector<std::string>(argv + 1, argv + argc));
}

#endif
