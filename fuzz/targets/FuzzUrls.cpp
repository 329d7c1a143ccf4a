/*
 * Splits the input into a list address, an icon and a link, then checks the link rules, the
 * resolving of the icon against the list, and the schemes allowed for icons. Plain and ClimbsOut
 * restate two of the rules on their own, so the hub code is not checked against itself.
 */
#include "fuzz/targets/FuzzTargets.h"

#include "hub/PromotionList.h"

#include "engine/services/UrlOpener.h"

#include <string>

namespace fuzz {
namespace {

// Refuses the space along with the control characters; read as unsigned, bytes from 0x80 up pass.
bool Plain(std::string_view text) {
    for (unsigned char c : text)
        if (c <= 0x20 || c == 0x7f)
            return false;
    return true;
}

// ".." also spelt with encoded dots.
bool ClimbsOut(std::string_view path) {
    std::string decoded;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Decodes %2e in either case and nothing else, so "%2E./x" becomes "../x".
        if (path[i] == '%' && i + 2 < path.size() && path[i + 1] == '2' && (path[i + 2] == 'e' || path[i + 2] == 'E')) {
            decoded += '.';
            // With the loop's own step this passes all three characters.
            i += 2;
        } else {
            decoded += path[i];
        }
    }
    std::size_t begin = 0;
    // Compares whole segments, so "a/../b" climbs but "a..b" does not. begin may equal the size,
    // which covers an empty last segment, and then moves past it to end the loop.
    while (begin <= decoded.size()) {
        std::size_t end = decoded.find('/', begin);
        if (end == std::string::npos)
            end = decoded.size();
        if (decoded.compare(begin, end - begin, "..") == 0)
            return true;
        begin = end + 1;
    }
    return false;
}

} // namespace

// The input is "list address\nicon name\nlink".
int FuzzUrls(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t a = text.find('\n');
    const std::string list = text.substr(0, a);
    const std::string rest = a == std::string::npos ? "" : text.substr(a + 1);
    const std::size_t b = rest.find('\n');
    const std::string icon = rest.substr(0, b);
    // Without a second newline the same text serves as both icon and link.
    const std::string link = b == std::string::npos ? rest : rest.substr(b + 1);

    if (engine::UrlOpener::IsAllowed(link)) {
        const std::string scheme = hub::SchemeOf(link);
        Check(scheme == "http" || scheme == "https" || scheme == "market", "only known schemes open", link);
        Check(Plain(link), "an opened link holds no space or control character", link);
    }
    const std::string resolved = hub::ResolveIconAddress(list, icon);
    // Limited to icons without a scheme of their own that were resolved; an empty result is a
    // refusal.
    if (hub::SchemeOf(icon).empty() && !resolved.empty()) {
        Check(!ClimbsOut(icon), "a relative icon never climbs out of the list's folder", icon);
        Check(icon.front() != '/' && icon.front() != '\\', "a relative icon is not absolute", icon);
    }
    if (hub::IsIconAddressAllowed(list, resolved)) {
        const std::string scheme = hub::SchemeOf(resolved);
        // A file icon needs a file list, so a list from the web cannot point at local files.
        Check(scheme == "http" || scheme == "https" || (scheme == "file" && hub::SchemeOf(list) == "file"),
              "icons come over the web, or from files for a file list", resolved);
    }
    return 0;
}

} // namespace fuzz
