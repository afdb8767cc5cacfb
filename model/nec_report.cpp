// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "nec_report.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "fixed_decimal.h"

namespace razu::model {

namespace {

// nec2c's mark for a gain of no power at all.
constexpr double kNoGain = -999.99;

// Splits at runs of spaces, tabs and carriage returns, so no field is empty and a report with CRLF
// line ends reads like one with LF. The fields are views into the line: they hold only as long as
// the report's text does.
std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start)
            fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// Asked before Fields(...).front() is taken, which would be undefined on a line without fields.
bool Blank(std::string_view line)
{
    return Fields(line).empty();
}

// One forward pass over the report, with m_line the current line and m_block the index of the
// current frequency. It keeps a view of the report and a reference to the frequencies, so both
// must outlive it. Read() is for one call: position and figures are not reset.
class Reader
{
public:
    Reader(std::string_view report, const std::vector<double>& frequencies, bool withPattern)
        : m_report(report), m_frequencies(frequencies), m_withPattern(withPattern)
    {
    }

    EngineFigures Read()
    {
        // The section readers take further lines through NextLine() themselves, so the loop goes
        // on after the section. Lines that announce none of the three sections are skipped.
        while (NextLine()) {
            if (Contains("FREQUENCY :"))
                Frequency();
            else if (Contains("ANTENNA INPUT PARAMETERS"))
                InputParameters();
            else if (Contains("RADIATION PATTERNS"))
                Pattern();
        }
        // m_block starts at -1, so m_block + 1 counts the blocks seen. Only too few can show here:
        // Frequency() has already refused one too many.
        if (m_block + 1 != static_cast<int>(m_frequencies.size()))
            Fail("it gives " + std::to_string(m_block + 1) + " frequencies of the " +
                 std::to_string(m_frequencies.size()) + " asked");
        // Frequency() checks a block's impedance when the next block starts; the last block has no
        // next, so it is checked here.
        if (!m_impedanceInBlock)
            Fail("its last frequency has no input impedance");
        if (m_withPattern && m_figures.pattern.empty())
            Fail("it has no radiation pattern");
        return m_figures;
    }

private:
    bool NextLine()
    {
        // After a last line without a newline m_next is size + 1, which ends the reading; a text
        // that ends in a newline gives one more, empty line. At the end m_line and m_lineNumber
        // keep the last line.
        if (m_next > m_report.size())
            return false;
        const std::size_t end = m_report.find('\n', m_next);
        const std::size_t stop = end == std::string_view::npos ? m_report.size() : end;
        m_line = m_report.substr(m_next, stop - m_next);
        m_next = stop + 1;
        ++m_lineNumber;
        return true;
    }

    bool Contains(std::string_view text) const { return m_line.find(text) != std::string_view::npos; }

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw ReportError("The NEC-2 engine's report cannot be read: " + what + ".");
    }

    // Names the current line, counted from 1, so it must be called before NextLine() moves on.
    [[noreturn]] void FailHere(const std::string& what) const
    {
        Fail("line " + std::to_string(m_lineNumber) + " " + what);
    }

    double Number(std::string_view text) const
    {
        double value = 0;
        if (!ReadNecNumber(text, value))
            FailHere("holds \"" + std::string(text.substr(0, 40)) + "\" where a number belongs");
        return value;
    }

    // "FREQUENCY : 7.1000E+00 MHz"
    void Frequency()
    {
        // The first block, with m_block still -1, has none before it to check.
        if (m_block >= 0 && !m_impedanceInBlock)
            FailHere("starts a frequency before the last one had its input impedance");
        const auto fields = Fields(m_line.substr(m_line.find(':') + 1));
        if (fields.size() != 2 || fields[1] != "MHz")
            FailHere("is not a frequency in MHz");
        const double mhz = Number(fields[0]);
        ++m_block;
        if (m_block >= static_cast<int>(m_frequencies.size()))
            FailHere("gives a frequency beyond the " + std::to_string(m_frequencies.size()) +
                     " asked");
        // The report has five significant digits.
        const double asked = m_frequencies[static_cast<std::size_t>(m_block)];
        // Rounding to five digits errs by at most 5e-5 of the value: 7.1234567 is printed as
        // 7.1235, off by 0.000043 where 0.00043 is allowed. Written as a negated <= so that a NaN
        // fails too.
        if (!(std::fabs(mhz - asked) <= 6e-5 * asked))
            FailHere("gives " + std::string(fields[0]) + " MHz where " + FixedDecimal(asked, 6) +
                     " MHz was asked");
        m_impedanceInBlock = false;
    }

    // Two lines of headings, then one line for the one source: tag,
    // segment, voltage, current, impedance (real, imaginary), ...
    void InputParameters()
    {
        if (m_block < 0)
            FailHere("gives an input impedance before any frequency");
        if (m_impedanceInBlock)
            FailHere("gives a second input impedance for one frequency");
        // A line that starts with "1" is taken for the source's own line come too early, and is
        // refused rather than skipped as a heading.
        for (int heading = 0; heading < 2; ++heading)
            if (!NextLine() || Blank(m_line) || Fields(m_line).front() == "1")
                FailHere("is not a heading of the input parameters");
        if (!NextLine())
            Fail("it ends before the input impedance");
        const auto fields = Fields(m_line);
        // Tag 1 is the fed wire's, as NecDeck numbers its GW cards.
        if (fields.size() != 11 || fields[0] != "1")
            FailHere("is not the input parameters of the fed wire's source");
        // Only two fields are kept, but all must be numbers, so that a garbled line is refused.
        for (const std::string_view field : fields)
            Number(field);
        // The frequency stored is the one asked, not the report's rounded one.
        m_figures.impedances.push_back(ImpedancePoint{
            m_frequencies[static_cast<std::size_t>(m_block)], {Number(fields[6]), Number(fields[7])}});
        if (NextLine() && !Blank(m_line))
            FailHere("gives a second source where the deck has one");
        m_impedanceInBlock = true;
    }

    // Headings, then one line per direction: theta, phi, vertical,
    // horizontal and total gain (dBi), then polarisation and fields.
    void Pattern()
    {
        // NecDeck asks for the pattern with the first frequency, block 0.
        if (!m_withPattern || m_block != 0)
            FailHere("gives a pattern where none was asked");
        if (!m_figures.pattern.empty())
            FailHere("gives a second pattern");
        bool found = false;
        // The first line to open with a number ends the headings; it is already the first
        // direction, hence the do loop below.
        while (!found && NextLine())
            found = !Blank(m_line) && ReadNecNumber(Fields(m_line).front(), m_unused);
        if (!found)
            Fail("it ends before the pattern's directions");
        do {
            // Twelve fields, the polarisation's sense (LINEAR, RIGHT,
            // LEFT) the eighth; eleven where there is no sense to give.
            const auto fields = Fields(m_line);
            const bool sense = fields.size() == 12;
            if (!sense && fields.size() != 11)
                FailHere("is not a direction of the pattern");
            for (std::size_t i = 0; i < fields.size(); ++i) {
                double unused = 0;
                // Of twelve fields the eighth must not read as a number, and the others must.
                if (sense && i == 7 ? ReadNecNumber(fields[i], unused) : !ReadNecNumber(fields[i], unused))
                    FailHere("is not a direction of the pattern");
            }
            const double vertical = Number(fields[2]), horizontal = Number(fields[3]);
            const double total = Number(fields[4]);
            std::optional<double> dbi;
            // An exact comparison holds: "-999.99" is read as 99999 / 100, rounded once to the
            // same double as the constant.
            if (total != kNoGain) {
                if (!(total > -300 && total < 100))
                    FailHere("gives a gain of " + std::string(fields[4]) + " dBi");
                // The total is the sum of the two polarisations' powers:
                // no less than the larger, at most 3 dB more.
                const double larger = std::max(vertical, horizontal);
                // Two equal powers add 3.01 dB; the rest of the margins is for rounded figures. A
                // total beside two polarisations of -999.99 fails here as well.
                if (!(total >= larger - 0.011 && total <= larger + 3.02))
                    FailHere("gives a total gain that is not its polarisations' sum");
                dbi = total;
            } else if (vertical != kNoGain || horizontal != kNoGain) {
                FailHere("gives no total gain where a polarisation has some");
            }
            m_figures.pattern.push_back(PatternPoint{Number(fields[0]), Number(fields[1]), dbi});
        } while (NextLine() && !Blank(m_line));
        if (m_figures.pattern.size() != 2 * static_cast<std::size_t>(kPatternPoints))
            Fail("its pattern has " + std::to_string(m_figures.pattern.size()) + " directions of the " +
                 std::to_string(2 * kPatternPoints) + " asked");
        // Theta runs through its 31 steps at phi 0, then again at phi 90: point 33 has n = 2, so
        // theta 6 and phi 90. Whole degrees are read exactly, so they can be compared with !=.
        for (std::size_t i = 0; i < m_figures.pattern.size(); ++i) {
            const PatternPoint& point = m_figures.pattern[i];
            const auto n = static_cast<int>(i) % kPatternPoints;
            if (point.thetaDegrees != n * kPatternStepDegrees ||
                point.phiDegrees != (static_cast<int>(i) < kPatternPoints ? 0 : 90))
                Fail("its pattern is not in the directions asked");
        }
    }

    std::string_view m_report;
    const std::vector<double>& m_frequencies;
    std::string_view m_line;
    std::size_t m_next = 0;
    int m_lineNumber = 0;
    // -1 until the first frequency is read.
    int m_block = -1;
    bool m_withPattern = false;
    bool m_impedanceInBlock = false;
    double m_unused = 0;
    EngineFigures m_figures;
};

} // namespace

// Sets `value` only when it returns true.
bool ReadNecNumber(std::string_view text, double& value)
{
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    // The digits are gathered as a whole number and the point goes into the exponent:
    // "-1.2659E+01" gives 12659 and -4, then -4 + 1 = -3, so 12659 / 1000 = 12.659, negated at the
    // end.
    std::uint64_t significand = 0;
    int digits = 0, exponent = 0;
    bool point = false, anyDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            // 15 digits stay exact in a double.
            if (significand != 0 && ++digits > 15)
                return false;
            significand = significand * 10 + static_cast<std::uint64_t>(c - '0');
            exponent -= point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        const bool negativePower = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        int power = 0;
        const std::size_t start = i;
        // At most three digits are taken, which keeps `power` small; a fourth is left over and
        // fails the check for the text's end.
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && i - start < 3; ++i)
            power = power * 10 + (text[i] - '0');
        if (i == start)
            return false;
        exponent += negativePower ? -power : power;
    }
    // Text left over, such as a second point or a letter, makes it no number.
    if (i != text.size() || exponent < -300 || exponent > 300)
        return false;
    // 10^0 to 10^22 are exact doubles: each step is one correctly rounded
    // operation, the same on every platform; most numbers take one.
    double magnitude = static_cast<double>(significand);
    while (exponent != 0) {
        // An exponent of -30 takes two steps, -22 and then -8. Negative ones divide, since 10^22
        // is exact as a double and 10^-22 is not.
        const int step = std::clamp(exponent, -22, 22);
        double scale = 1;
        for (int n = 0; n < std::abs(step); ++n)
            scale *= 10;
        magnitude = step < 0 ? magnitude / scale : magnitude * scale;
        exponent -= step;
    }
    value = magnitude;
    if (negative)
        value = -value;
    return true;
}

EngineFigures ReadNecReport(std::string_view report, const std::vector<double>& frequenciesMHz,
                            bool withPattern)
{
    return Reader(report, frequenciesMHz, withPattern).Read();
}

} // namespace razu::model
