#pragma once
// Reading the cross-promotion list: a pure function from the downloaded text
// to the records it keeps and the two ad delays it carries, plus the rules
// for the addresses the list names.
//
// Format: the text is split at every '*'. Part 0 is a header and ignored;
// every further part is one record of ','-separated fields:
//   0 ignored, 1 settings key, 2 name, 3 store link, 4 package name,
//   5 whole number, 6 icon address, 7 description; later fields are ignored.
// Fields 1 to 5 are used as they are (field 5 may carry white space around
// its digits); fields 6 and 7 are trimmed and "=s144" in field 6 becomes
// "=s256". Field 5 of records 0 and 1 sets the first and later delay of the
// ad policy, in seconds.
//
// Addresses: the store link must use one of the allowed schemes, and the icon
// address, once resolved against the list's own address (see
// ResolveIconAddress), must be fetchable (see IsIconAddressAllowed); records
// that fail either are skipped too, so every record kept can be shown and
// opened.
#include "hub/ClassMyAds.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hub {

// Where the list came from and which link schemes may be opened.
struct ListRules {
    std::string listAddress;
    std::vector<std::string> linkSchemes = {"http", "https"}; // lower case
};

struct PromotionList {
    static constexpr std::size_t MAX_RECORDS = 1000;

    std::vector<ClassMyAds> records;   // the records kept, in list order
    std::optional<int> firstDelay;     // from record 0, when it was kept
    std::optional<int> laterDelay;     // from record 1, when it was kept
    std::vector<std::string> problems; // one line per record skipped
};

// Never fails: a record that is empty, lacks one of the eight fields, has no
// integer in field 5, names an empty or reserved settings key, or has a link
// (the rules' schemes, and one the URL opener accepts) or icon address the
// rules refuse is skipped with a line in `problems` (list text in it has its
// control characters escaped);
// records past MAX_RECORDS are dropped the same way. A kept record's icon
// address is the resolved one. A negative number in records 0 and 1 keeps the
// record but not the delay.
PromotionList ParsePromotionList(std::string_view text, const ListRules& rules);

// The record to show from `k` on, skipping installed apps: past the end it
// wraps to 0, an installed last record wraps to 0, and when no record from k
// on is free the answer is 0 (even if record 0 is installed).
int NextNotInstalled(int k, const std::vector<bool>& installed);

// The scheme of an address in lower case ("https"), or "" when it has none.
std::string SchemeOf(std::string_view address);

// Icon addresses: an address with a scheme is used as it is; a relative name
// ("icons/a.png") is resolved against the folder of the list's own address.
// Relative names that start with '/' or climb with ".." (percent-encoded dots
// included) answer "".
std::string ResolveIconAddress(std::string_view listAddress, std::string_view icon);
// Icons are fetched over http or https, or from file:// when the list itself
// came from file://.
bool IsIconAddressAllowed(std::string_view listAddress, std::string_view iconAddress);

} // namespace hub
