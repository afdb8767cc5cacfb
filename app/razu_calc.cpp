// razu-calc: the window's calculation for scripts and for several bands at
// once. Each frequency text gives one line of four lengths.

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "calcul_longueurs.h"
#include "error_message.h"
#include "regional_settings.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: razu-calc [FREQUENCY_KHZ...]\n"
    "\n"
    "Computes the wire lengths of an NVIS antenna for each frequency in kHz,\n"
    "read from the arguments or, when there are none, one per line from\n"
    "standard input. Each frequency gives one line with four lengths in\n"
    "metres separated by tabs: the lower wire, the spacing between the\n"
    "wires, and the left and right halves of the fed wire. An empty text or\n"
    "0 gives an empty line; a text that is not an integer gives an empty line\n"
    "and a message on standard error.\n"
    "\n"
    "Exit status: 0 when every text converted, 1 when any did not.\n";

class Calculator
{
public:
    explicit Calculator(char decimalSeparator) : m_separator(decimalSeparator) {}

    void Handle(std::string_view frequencyText)
    {
        try {
            if (const auto texts = razu::CalculLongueurs(frequencyText, m_separator)) {
                std::cout << texts->labelLongueurA << '\t' << texts->labelLongueurH << '\t'
                          << texts->labelLongueursBE << '\t' << texts->labelLongueurBE;
            }
            std::cout << '\n';
        } catch (const razu::EConvertError& error) {
            std::cout << '\n' << std::flush;
            std::cerr << razu::WithFullStop(error.Message()) << '\n';
            m_allConverted = false;
        }
    }

    bool AllConverted() const { return m_allConverted; }

private:
    char m_separator;
    bool m_allConverted = true;
};

void HandleStandardInput(Calculator& calculator)
{
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        calculator.Handle(line);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments.front() == "--help") {
        std::cout << kUsage;
        return 0;
    }

    Calculator calculator(razu::RegionalDecimalSeparator());
    if (arguments.empty())
        HandleStandardInput(calculator);
    for (const std::string_view text : arguments)
        calculator.Handle(text);

    std::cout.flush();
    if (!std::cout)
        return 2;
    return calculator.AllConverted() ? 0 : 1;
}
