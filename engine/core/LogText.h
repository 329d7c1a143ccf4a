#pragma once
// Outside text (a list, a script line) made safe to quote in a log line:
// control characters and backslashes are escaped ("\n", "\x01", "\\"), and the
// text is cut after `maxBytes` of the original with "..." added.
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace engine {

std::string EscapeForLog(std::string_view text, std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

} // namespace engine
