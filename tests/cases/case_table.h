// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The table of cases that every suite reads (cases.json beside this file):
// the worked frequencies with their texts, the texts that change nothing,
// the bad texts with their messages, and the results that widen and narrow
// a label. The expected texts are the table's, written out there: no
// suite computes them.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "longueur_texts.h"

namespace razu::cases {

// A frequency text and the four lengths it gives, in the order of
// longueur_texts.h. Texts are UTF-8.
struct CalculCase {
    std::string name;
    std::string text;
    char separator = '.';
    std::int32_t frequencyKHz = 0;
    LongueurTexts metres;
    // Written out for some rows only; feet and inches take no separator.
    std::optional<LongueurTexts> feet;
};

// A text after which "Calcul" leaves the earlier results and shows no box.
struct NoChangeCase {
    std::string name;
    std::string text;
};

// A text that shows the error box, with the box's message; razu-calc's
// message where it differs (its own reading of decimals, no direction
// marks in a terminal), otherwise the box's.
struct BadTextCase {
    std::string name;
    std::string text;
    std::string message;
    std::string terminalMessage;
};

struct CaseTable {
    std::vector<CalculCase> calcul;
    std::vector<NoChangeCase> noChange;
    std::vector<BadTextCase> badText;
    // Rows of calcul: a longer result, then a shorter one in the same label.
    std::string wide;
    std::string narrow;

    // The calcul row of that name; throws when there is none.
    const CalculCase& Calcul(std::string_view name) const;
};

// Throw std::runtime_error, saying what is wrong, for a text or a file that
// is not such a table, one with an empty section or a field missing.
CaseTable ParseCaseTable(std::string_view json);
CaseTable ReadCaseTable(const std::string& path);

// The project's table, read once. A suite that cannot read it must not
// pass by testing nothing: the program says why on standard error and
// ends with status 1.
const CaseTable& Cases();

// A failing row shows by its name.
inline void PrintTo(const CalculCase& row, std::ostream* out) { *out << row.name; }
inline void PrintTo(const NoChangeCase& row, std::ostream* out) { *out << row.name; }
inline void PrintTo(const BadTextCase& row, std::ostream* out) { *out << row.name; }

// A row's name as GoogleTest takes it in a test's name: letters, digits
// and underscores.
std::string TestName(std::string_view name);

} // namespace razu::cases
