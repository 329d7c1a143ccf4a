#pragma once
// Percent-encoding of a part of a link (RFC 3986): letters, digits and
// "-._~" stay, every other byte becomes %XX (upper-case hex), so a name
// with spaces or '&' cannot change the link it is put into.
#include <string>
#include <string_view>

namespace engine {

class PercentEncoding {
public:
    static std::string Encode(std::string_view text);
};

} // namespace engine
