#include "printer_errors.h"

namespace razu {

EOSError::EOSError(int code, const std::string& systemText)
    : std::runtime_error("Erreur système.  Code : " + std::to_string(code) + ".\n" + systemText),
      m_code(code), m_systemText(systemText)
{
}

} // namespace razu
