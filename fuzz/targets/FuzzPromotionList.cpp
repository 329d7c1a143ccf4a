/*
 * Parses the text under rules picked by the first byte, then checks the kept records, the delays
 * and the problem messages against those same rules.
 */
#include "fuzz/targets/FuzzTargets.h"

#include "hub/PromotionList.h"
#include "hub/StoredKeys.h"

#include "engine/services/UrlOpener.h"

#include <string>

namespace fuzz {

// Byte 0 picks where the list came from; the rest is the list text.
int FuzzPromotionList(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    // The first byte is read below, so an empty input has to stop here.
    if (size == 0)
        return 0;
    static const char* const ADDRESSES[] = {"https://h.example/promo/list.txt", "file:///opt/mg/promotion/list.txt",
                                            "http://h.example", "file:///list.txt"};
    hub::ListRules rules;
    // The remainder picks the address and the top bit adds a scheme: 0x81 gives the second address
    // with market links allowed.
    rules.listAddress = ADDRESSES[data[0] % 4];
    if (data[0] & 0x80)
        rules.linkSchemes.push_back("market");
    // The view points into the input buffer and is empty when the input is one byte long.
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const hub::PromotionList list = hub::ParsePromotionList(text, rules);

    Check(list.records.size() <= hub::PromotionList::MAX_RECORDS, "at most MAX_RECORDS records are kept");
    for (const hub::ClassMyAds& record : list.records) {
        Check(!record._dbName.empty() && !hub::IsReservedKey(record._dbName), "a kept key is free", record._dbName);
        Check(engine::UrlOpener::IsAllowed(record._link), "a kept link is openable", record._link);
        Check(hub::IsIconAddressAllowed(rules.listAddress, record._LinkImage), "a kept icon may be fetched",
              record._LinkImage);
    }
    // A delay the list did not set passes; only a present one is compared.
    Check(!list.firstDelay || *list.firstDelay >= 0, "delays are never negative");
    Check(!list.laterDelay || *list.laterDelay >= 0, "delays are never negative");
    // The characters are read as unsigned, so bytes from 0x80 up count as large values and pass.
    for (const std::string& problem : list.problems)
        for (unsigned char c : problem)
            Check(c >= 0x20 && c != 0x7f, "problem lines hold no control characters", problem);
    return 0;
}

} // namespace fuzz
