// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <stdexcept>
#include <string>

namespace razu {

// What a printer error tells the user, in the printing system's own words.
inline constexpr char kNoDefaultPrinter[] = "Aucune imprimante par défaut sélectionnée";
inline constexpr char kJobUnderWay[] = "Impression en cours";
inline constexpr char kBadPrinter[] = "Imprimante sélectionnée incorrecte";

// A printer error the user is told about in its own words: no default
// printer, a print begun while a job is under way, a printer that cannot be
// opened. what() is the message, UTF-8.
class EPrinter : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The printing system could not be asked, or refused a job. what() is
// "Erreur système.  Code : <code>." followed by a line break and the
// system's text for that code, UTF-8.
class EOSError : public std::runtime_error {
public:
    EOSError(int code, const std::string& systemText);

    int Code() const noexcept { return m_code; }
    const std::string& SystemText() const noexcept { return m_systemText; }

private:
    int m_code;
    std::string m_systemText;
};

} // namespace razu
