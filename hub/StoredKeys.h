#pragma once
// Every settings key the system stores itself. Keys that come from outside
// (the promotion list's records) must not name one of these.
#include <string>
#include <string_view>

namespace hub {

// True for a key the system owns (hub, frameworks and games).
bool IsReservedKey(std::string_view key);

} // namespace hub
