/*
 * Turns list text into checked records. ParsePromotionList splits the text at '*' and hands each
 * part to ReadRecord, which splits it at ',' and returns a reason when a field fails; that reason
 * becomes a line in problems and the loop goes on. SchemeOf, ResolveIconAddress and
 * IsIconAddressAllowed decide which addresses pass. NextNotInstalled stands apart and picks an
 * index from a vector of installed flags.
 */
#include "hub/PromotionList.h"

#include "hub/StoredKeys.h"

#include "engine/core/Log.h"
#include "engine/core/LogText.h"
#include "engine/services/UrlOpener.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace hub {
namespace {

using engine::EscapeForLog;
using engine::Str;

constexpr std::size_t FIELD_COUNT = 8;
constexpr std::size_t FIELD_DBNAME = 1, FIELD_NAME = 2, FIELD_LINK = 3, FIELD_PACK = 4, FIELD_BONUS = 5,
                      FIELD_LINKIMAGE = 6, FIELD_DES = 7;

// Keeps empty parts, so "a,,b" gives three and field numbers stay fixed. Even an empty text gives
// one part. The parts are views into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t at = text.find(separator, begin);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(begin));
            return parts;
        }
        parts.push_back(text.substr(begin, at - begin));
        begin = at + 1;
    }
}

bool IsSpace(char c) {
    // The cast matters: std::isspace is undefined for a negative char, which bytes above 127 can
    // be.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// A decimal 32-bit integer with an optional sign and surrounding white space.
std::optional<int> ParseWholeNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a minus sign but not a plus, so the plus is dropped here.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping before the end refuses "12x"; a number too large for int comes back as an error and
    // is refused too.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement is not scanned again. The
    // pattern from must not be empty, or it would match at every position.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// "..", also spelt with percent-encoded dots ("%2e%2e", ".%2E"), which a file
// path or a server may decode.
bool IsParentSegment(std::string_view segment) {
    int dots = 0;
    // Each pass consumes one dot in either spelling, and anything else ends the check. ".%2e"
    // counts two and matches; "..." counts three and does not.
    for (std::size_t i = 0; i < segment.size(); ++dots) {
        if (segment[i] == '.') {
            ++i;
        } else if (segment.size() - i >= 3 && segment[i] == '%' && segment[i + 1] == '2' &&
                   (segment[i + 2] == 'e' || segment[i + 2] == 'E')) {
            i += 3;
        } else {
            return false;
        }
    }
    return dots == 2;
}

// Reads one record; answers why it was refused, or an empty string.
std::string ReadRecord(std::string_view part, const ListRules& rules, ClassMyAds& record) {
    if (Trim(part).empty())
        return "is empty";
    const std::vector<std::string_view> fields = Split(part, ',');
    if (fields.size() < FIELD_COUNT)
        return Str("has ", fields.size(), " fields of ", FIELD_COUNT);
    const std::optional<int> bonus = ParseWholeNumber(fields[FIELD_BONUS]);
    if (!bonus)
        return "has no whole number in field 5";
    const std::string_view key = fields[FIELD_DBNAME];
    if (key.empty())
        return "has an empty settings key";
    if (IsReservedKey(key))
        return Str("names the system's own key \"", EscapeForLog(key), "\"");
    const std::string_view link = fields[FIELD_LINK];
    const std::string linkScheme = SchemeOf(link);
    const bool schemeAllowed = !linkScheme.empty() && std::find(rules.linkSchemes.begin(), rules.linkSchemes.end(),
                                                                linkScheme) != rules.linkSchemes.end();
    // Field 3 is not trimmed, so one trailing space or line break is enough to refuse the record.
    const bool plain = std::none_of(link.begin(), link.end(), [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c));
    });
    // The opener's own rule too, so every link kept can be opened.
    if (!schemeAllowed || !plain || !engine::UrlOpener::IsAllowed(std::string(link)))
        return Str("has a link that may not be opened: \"", EscapeForLog(link), "\"");
    std::string icon = ReplaceAll(std::string(Trim(fields[FIELD_LINKIMAGE])), "=s144", "=s256");
    // A relative name that is refused resolves to an empty string, which has no scheme and fails
    // the next check, so one test covers both cases. The message quotes the name from the list
    // because the resolved one may be empty.
    const std::string resolved = ResolveIconAddress(rules.listAddress, icon);
    if (!IsIconAddressAllowed(rules.listAddress, resolved))
        return Str("has an icon address that may not be fetched: \"", EscapeForLog(icon), "\"");

    // The record is written only after every check has passed, so a refusal leaves it untouched.
    record._dbName = std::string(key);
    record._Name = std::string(fields[FIELD_NAME]);
    record._link = std::string(link);
    record._PackName = std::string(fields[FIELD_PACK]);
    record.Bonus = *bonus;
    record._LinkImage = resolved;
    record._des = std::string(Trim(fields[FIELD_DES]));
    return {};
}

} // namespace

PromotionList ParsePromotionList(std::string_view text, const ListRules& rules) {
    PromotionList list;
    const std::vector<std::string_view> parts = Split(text, '*');
    // Record k is part k + 1, since part 0 is the header: "h*a*b" holds records 0 and 1. A text
    // without '*' has only a header and gives no records and no problems.
    for (std::size_t k = 0; k + 1 < parts.size(); ++k) {
        // The limit counts records kept, not k, so skipped ones use up no room. One line reports
        // all that remain.
        if (list.records.size() == PromotionList::MAX_RECORDS) {
            list.problems.push_back(
                Str("records from ", k, " on are dropped: the list keeps at most ", PromotionList::MAX_RECORDS));
            break;
        }
        ClassMyAds record;
        if (std::string why = ReadRecord(parts[k + 1], rules, record); !why.empty()) {
            list.problems.push_back(Str("record ", k, " skipped: it ", why));
            continue;
        }
        // k is the position in the text. If record 0 is skipped, record 1 still sets only
        // laterDelay and firstDelay stays empty.
        if (k < 2) {
            std::optional<int>& delay = k == 0 ? list.firstDelay : list.laterDelay;
            // A negative delay means no delay at all.
            delay = record.Bonus < 0 ? 0 : record.Bonus;
        }
        list.records.push_back(std::move(record));
    }
    return list;
}

// With installed = {no, yes, no, yes}, k = 1 gives 2, while k = 3 wraps and gives 0. An empty
// vector also gives 0, so the caller must check that there is a record before using the index.
int NextNotInstalled(int k, const std::vector<bool>& installed) {
    const int n = static_cast<int>(installed.size());
    if (k >= n || k < 0)
        k = 0;
    // For an empty vector n - 1 is -1, which k cannot equal here, so installed[0] is not read.
    if (k == n - 1 && installed[k])
        k = 0;
    for (int i = k; i < n; ++i)
        if (!installed[i])
            return i;
    return 0;
}

std::string SchemeOf(std::string_view address) {
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return {};
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(address[i]);
        // A scheme starts with a letter. A slash before the colon is not valid in one, so a
        // relative name such as "icons/a:b.png" has no scheme.
        const bool valid = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!valid)
            return {};
        scheme.push_back(static_cast<char>(std::tolower(c)));
    }
    return scheme;
}

std::string ResolveIconAddress(std::string_view listAddress, std::string_view icon) {
    if (!SchemeOf(icon).empty())
        return std::string(icon);
    if (icon.empty() || icon.front() == '/' || icon.front() == '\\')
        return {};
    for (std::string_view segment : Split(icon, '/'))
        if (IsParentSegment(segment))
            return {};

    // The query and fragment go first, because a slash inside them would be taken for the end of
    // the folder. For example, "a/b/list.txt?v=1/2" with "x.png" gives "a/b/x.png".
    std::string_view base = listAddress.substr(0, listAddress.find_first_of("?#"));
    const std::size_t authority = base.find("://");
    // The search starts behind "://" so that its slashes do not count as the path.
    const std::size_t pathStart = authority == std::string_view::npos ? 0 : base.find('/', authority + 3);
    // The list address is a bare host. Without this case rfind would stop at the slashes of "://"
    // and the icon name would take the host's place.
    if (pathStart == std::string_view::npos)
        return Str(base, "/", icon);
    // With no slash at all, rfind gives npos and adding 1 wraps to 0, so the base becomes empty
    // and the name is used alone.
    base = base.substr(0, base.rfind('/') + 1);
    return Str(base, icon);
}

bool IsIconAddressAllowed(std::string_view listAddress, std::string_view iconAddress) {
    const std::string scheme = SchemeOf(iconAddress);
    if (scheme == "http" || scheme == "https")
        return true;
    return scheme == "file" && SchemeOf(listAddress) == "file";
}

} // namespace hub
