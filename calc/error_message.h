#pragma once

#include <string>
#include <string_view>

namespace razu {

// An error message as the user is shown it: a full stop is added when the
// message does not already end in punctuation, that is when its last
// character's code is above that of ".".
std::string WithFullStop(std::string_view message);

} // namespace razu
