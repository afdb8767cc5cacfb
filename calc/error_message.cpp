#include "error_message.h"

namespace razu {

std::string WithFullStop(std::string_view message)
{
    std::string text(message);
    // Bytes of a multi-byte UTF-8 character are all above "." too, as is
    // every character they can encode.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

} // namespace razu
