// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "printer_errors.h"

namespace razu {

EOSError::EOSError(int code, const std::string& systemText)
    : std::runtime_error("Erreur système.  Code : " + std::to_string(code) + ".\n" + systemText),
      m_code(code), m_systemText(systemText)
{
}

} // namespace razu
