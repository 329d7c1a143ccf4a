/*
 * Checks how promotion list text becomes records: splitting, trimming, dropping bad parts, picking
 * the two delays, resolving icon addresses and choosing the next record to show. Most tests pass
 * text through a small wrapper that supplies one fixed set of rules, then compare the records,
 * delays and problems of the returned list. The rules with many cases sit in tables, one input and
 * its expected result per row, so a new case is usually a new row. The tests share only constants
 * and can run in any order.
 */
#include "hub/PromotionList.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

const hub::ListRules RULES{"https://h.example/promo/list.txt", {"http", "https", "market"}};

// Binds RULES so that a test varies only the text. A test that needs another base address or other
// schemes calls the hub function directly, as the bundled list test does.
hub::PromotionList ParsePromotionList(std::string_view text) {
    return hub::ParsePromotionList(text, RULES);
}

TEST(PromotionListTest, HeaderAndTwoRecordsGiveDelaysAndTheLargerIcon) {
    // Text before the first star is the header, and each star opens a record. Counted from 0, its
    // comma-separated fields are a number, key, name, link, package, delay, icon and description,
    // so 60 is field 5 of the first record.
    const auto list = ParsePromotionList("promotion list v1*"
                                         "0,key_a,App A,https://s/a,com.a,60, https://i/a=s144 , Nice game \n*"
                                         "1,key_b,App B,https://s/b,com.b,30,https://i/b,Other,extra,fields");
    ASSERT_EQ(list.records.size(), 2u);
    EXPECT_EQ(list.firstDelay, 60);
    EXPECT_EQ(list.laterDelay, 30);
    const hub::ClassMyAds& a = list.records[0];
    EXPECT_EQ(a._dbName, "key_a");
    EXPECT_EQ(a._Name, "App A");
    EXPECT_EQ(a._link, "https://s/a");
    EXPECT_EQ(a._PackName, "com.a");
    EXPECT_EQ(a.Bonus, 60);
    EXPECT_EQ(a._LinkImage, "https://i/a=s256"); // trimmed, then replaced
    EXPECT_EQ(a._des, "Nice game");
    EXPECT_EQ(list.records[1]._des, "Other"); // fields after 7 are ignored
    EXPECT_TRUE(list.problems.empty());
}

TEST(PromotionListTest, OnlyFieldsSixAndSevenAreTrimmed) {
    const auto list = ParsePromotionList("h*0, spaced key , Name ,https://l,pack, 7 ,icon,des");
    ASSERT_EQ(list.records.size(), 1u);
    EXPECT_EQ(list.records[0]._dbName, " spaced key ");
    EXPECT_EQ(list.records[0]._Name, " Name ");
    // The delay is read in spite of the spaces around it, while the key and the name above keep
    // theirs.
    EXPECT_EQ(list.records[0].Bonus, 7);
    EXPECT_EQ(list.records[0]._LinkImage, "https://h.example/promo/icon"); // resolved against the list
}

TEST(PromotionListTest, TheBundledListIsReadInFull) {
    // The build must define MINIGAMES_SOURCE_DIR as a string literal, since the list is read from
    // the source tree.
    std::ifstream file(std::string(MINIGAMES_SOURCE_DIR) + "/assets/promotion/list.txt");
    ASSERT_TRUE(file) << "bundled list missing";
    std::stringstream text;
    text << file.rdbuf();
    // The base address differs from the path the text was read from, so the loop below shows that
    // icons resolve against the address given here. With https as the sole link scheme, a bundled
    // record with a market link would be reported as a problem.
    const auto list = hub::ParsePromotionList(text.str(), {"file:///opt/mg/assets/promotion/list.txt", {"https"}});
    // googletest evaluates the streamed part only when the check fails, that is when there is a
    // problem, so front() is not called on an empty list.
    EXPECT_TRUE(list.problems.empty()) << list.problems.front();
    ASSERT_EQ(list.records.size(), 4u);
    EXPECT_EQ(list.firstDelay, 60);
    EXPECT_EQ(list.laterDelay, 35);
    // rfind with position 0 can match only at the very start, so a result of 0 means the address
    // begins with the icon folder.
    for (const auto& record : list.records)
        EXPECT_EQ(record._LinkImage.rfind("file:///opt/mg/assets/promotion/icons/", 0), 0u);
}

// One row of the table. An empty optional means that no delay was set, which is not the same as a
// delay of 0: the row with -5 expects 0.
struct MalformedCase {
    const char* label;
    const char* text;
    std::size_t kept;
    std::optional<int> firstDelay;
    std::optional<int> laterDelay;
};

// googletest finds this overload through the argument's namespace and prints the label in messages
// instead of the raw bytes of the struct.
void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << c.label;
}

class PromotionListMalformed : public testing::TestWithParam<MalformedCase> {};

// Delays go by a record's place in the text, not among the kept records. In the "seven fields" row
// record 0 is dropped, so firstDelay stays empty, and record 1, the only one kept, still sets
// laterDelay to 30.
TEST_P(PromotionListMalformed, KeepsOnlyCompleteRecords) {
    const MalformedCase& c = GetParam();
    const auto list = ParsePromotionList(c.text);
    EXPECT_EQ(list.records.size(), c.kept);
    EXPECT_EQ(list.firstDelay, c.firstDelay);
    EXPECT_EQ(list.laterDelay, c.laterDelay);
    for (const auto& record : list.records) {
        EXPECT_FALSE(record._dbName.empty());
        EXPECT_FALSE(record._LinkImage.empty());
    }
}

// Has all eight fields but no star, so whoever joins copies of it must add the separator.
constexpr const char* GOOD = "0,k,N,https://l,p,5,https://i,d";

// In "empty part between" the two stars enclose an empty part that still takes place 0, so the
// record after it sets laterDelay. In field 5, -5 keeps the record, while a word, a decimal or
// 99999999999, too large for a 32-bit int, drops it. In the last row all three records are kept,
// but the third one's delay of 3 is used for neither value.
INSTANTIATE_TEST_SUITE_P(
    Cases, PromotionListMalformed,
    testing::Values(
        MalformedCase{"empty text", "", 0, {}, {}},
        MalformedCase{"no star", "0,k,N,https://l,p,60,https://i,d", 0, {}, {}},
        MalformedCase{"only a header", "header*", 0, {}, {}},
        MalformedCase{"trailing star", "h*0,k,N,https://l,p,60,https://i,d*", 1, 60, {}},
        MalformedCase{"trailing star and newline", "h*0,k,N,https://l,p,60,https://i,d*\n", 1, 60, {}},
        MalformedCase{"seven fields", "h*0,k,N,https://l,p,60,https://i*0,k2,N,https://l,p,30,i,d", 1, {}, 30},
        MalformedCase{"word in field 5", "h*0,k,N,https://l,p,sixty,i,d*0,k2,N,https://l,p,30,i,d", 1, {}, 30},
        MalformedCase{"decimal in field 5", "h*0,k,N,https://l,p,6.5,i,d", 0, {}, {}},
        MalformedCase{"overflow in field 5", "h*0,k,N,https://l,p,99999999999,i,d", 0, {}, {}},
        MalformedCase{"negative delay means none", "h*0,k,N,https://l,p,-5,i,d", 1, 0, {}},
        MalformedCase{"empty part between", "h**0,k,N,https://l,p,30,i,d", 1, {}, 30},
        MalformedCase{"empty key", "h*0,,N,https://l,p,30,i,d", 0, {}, {}},
        MalformedCase{"reserved key", "h*0,FIRSTTIMETOPLAYZZZ,N,https://l,p,0,i,d*0,k,N,https://l,p,9,i,d", 1, {}, 9},
        MalformedCase{"javascript link", "h*0,k,N,javascript:alert(1),p,60,i,d", 0, {}, {}},
        MalformedCase{"file link", "h*0,k,N,file:///etc/passwd,p,60,i,d", 0, {}, {}},
        MalformedCase{"link without scheme", "h*0,k,N,store/app,p,60,i,d", 0, {}, {}},
        MalformedCase{"link the opener refuses", "h*0,k,N,https:,p,60,i,d*0,k2,N,https://,p,30,i,d", 0, {}, {}},
        MalformedCase{"store scheme link", "h*0,k,N,market://details?id=p,p,60,i,d", 1, 60, {}},
        MalformedCase{"file icon from a web list", "h*0,k,N,https://l,p,60,file:///etc/passwd,d", 0, {}, {}},
        MalformedCase{"climbing icon", "h*0,k,N,https://l,p,60,../../x.png,d", 0, {}, {}},
        MalformedCase{"delay only from the first two",
                      "h*0,a,N,https://l,p,1,i,d*0,b,N,https://l,p,2,i,d*0,c,N,https://l,p,3,i,d", 3, 1, 2}),
    [](const testing::TestParamInfo<MalformedCase>& info) {
        // Test names may hold only letters, digits and underscores, so "no star" becomes
        // "no_star". Labels must still differ after this change, because googletest rejects
        // duplicate names. The cast matters because isalnum is undefined for negative char values.
        std::string name;
        for (const char* c = info.param.label; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(PromotionListTest, SkippedRecordsAreReported) {
    // Place 0 holds the short part "0,k", place 1 the good record and place 2 a reserved key. That
    // gives one record and two problems, reported in text order.
    const auto list =
        ParsePromotionList(std::string("h*0,k*") + GOOD + "*0,AdsManager_FirstInterstitial8,N,https://l,p,1,i,d");
    EXPECT_EQ(list.records.size(), 1u);
    ASSERT_EQ(list.problems.size(), 2u);
    EXPECT_NE(list.problems[0].find("record 0"), std::string::npos);
    EXPECT_NE(list.problems[1].find("AdsManager_FirstInterstitial8"), std::string::npos);

    // List text is quoted with its control characters escaped.
    const auto hostile = ParsePromotionList("h*0,k,N,https://l/\x1b[2J\nfake log line,p,1,i,d");
    ASSERT_EQ(hostile.problems.size(), 1u);
    // The pattern holds a written-out backslash, x, 1, b and a written-out backslash, n. The check
    // after it makes sure that no real line break is left, so one problem stays one line in a log.
    EXPECT_NE(hostile.problems[0].find("\\x1b[2J\\nfake"), std::string::npos) << hostile.problems[0];
    EXPECT_EQ(hostile.problems[0].find('\n'), std::string::npos);
}

TEST(PromotionListTest, AHugeListKeepsAtMostTheCap) {
    // 5000 must stay above MAX_RECORDS, or nothing is cut off and both checks fail. The copies
    // share one key, so the test also relies on repeated keys being kept.
    std::string text = "h";
    for (int i = 0; i < 5000; ++i)
        text += std::string("*") + GOOD;
    const auto list = ParsePromotionList(text);
    EXPECT_EQ(list.records.size(), hub::PromotionList::MAX_RECORDS);
    EXPECT_FALSE(list.problems.empty());
}

// The search starts at k, goes upwards and wraps to 0 at the end. With {true, false, true} and k =
// 2, record 2 is installed, record 0 after the wrap is too, and the result is 1. An empty list
// also gives 0, which is no valid index there, so a caller has to check for records first.
TEST(PromotionListTest, NextNotInstalledTable) {
    struct Case {
        std::vector<bool> installed;
        int k;
        int expected;
    };
    const Case cases[] = {
        {{}, 0, 0},                     // no list
        {{false, false, false}, 0, 0},  // first call
        {{false, false, false}, 2, 2},  // last record
        {{false, false, false}, 3, 0},  // past the end wraps
        {{false, false, false}, -4, 0}, // below the start
        {{false, true, false}, 1, 2},   // skips an installed record
        {{false, true, false}, 3, 0},   //
        {{false, false, true}, 2, 0},   // installed last record wraps
        {{true, true, true}, 1, 0},     // all installed: record 0 anyway
        {{true, false, true}, 2, 1},    // installed last wraps, then skips record 0
        {{false, true, true}, 1, 0},    // none free from k on
    };
    for (const Case& c : cases) {
        // Adds k and the list size to a failure inside the loop body; without it the message would
        // not tell which row failed.
        SCOPED_TRACE(testing::Message() << "k=" << c.k << " n=" << c.installed.size());
        EXPECT_EQ(hub::NextNotInstalled(c.k, c.installed), c.expected);
    }
}

TEST(PromotionListTest, IconAddressesResolveAgainstTheListFolder) {
    struct Case {
        const char* list;
        const char* icon;
        const char* resolved;
    };
    // The base is the list address up to its last slash, without the query. An empty result means
    // refusal: for an empty icon, a leading slash or a two-dot segment, also when its dots are
    // written as %2e. "icons/.%2e/x.png" is refused although it would only lead back to the list's
    // own folder, while a single "%2e" passes unchanged.
    const Case cases[] = {
        {"file:///opt/mg/assets/promotion/list.txt", "icons/a.png", "file:///opt/mg/assets/promotion/icons/a.png"},
        {"https://h.example/promo/list.txt?v=2", "a.png", "https://h.example/promo/a.png"},
        {"https://h.example", "a.png", "https://h.example/a.png"},
        {"https://h.example/list.txt", "https://cdn.example/a.png", "https://cdn.example/a.png"},
        {"https://h.example/list.txt", "/etc/passwd", ""},
        {"file:///opt/list.txt", "../../etc/passwd", ""},
        {"file:///opt/list.txt", "icons/../../x.png", ""},
        {"file:///opt/list.txt", "%2e%2e/%2E%2e/etc/passwd", ""},
        {"file:///opt/list.txt", "icons/.%2e/x.png", ""},
        {"file:///opt/list.txt", "icons/%2e/a.png", "file:///opt/icons/%2e/a.png"},
        {"file:///opt/list.txt", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hub::ResolveIconAddress(c.list, c.icon), c.resolved) << c.icon;
}

TEST(PromotionListTest, IconSchemesDependOnWhereTheListCameFrom) {
    struct Case {
        const char* list;
        const char* icon;
        bool allowed;
    };
    // A web list may name only http and https icons; a list read from a file may name file icons
    // as well. Letter case does not matter, as "HTTP" shows. A relative address has no scheme and
    // is refused, so it has to go through ResolveIconAddress first.
    const Case cases[] = {
        {"https://h/list.txt", "https://i/a.png", true},     {"https://h/list.txt", "HTTP://i/a.png", true},
        {"https://h/list.txt", "file:///etc/passwd", false}, {"file:///a/list.txt", "file:///a/icons/a.png", true},
        {"file:///a/list.txt", "http://i/a.png", true},      {"https://h/list.txt", "javascript:alert(1)", false},
        {"https://h/list.txt", "ftp://i/a.png", false},      {"https://h/list.txt", "icons/a.png", false}, // unresolved
    };
    for (const Case& c : cases)
        EXPECT_EQ(hub::IsIconAddressAllowed(c.list, c.icon), c.allowed) << c.icon;
}

} // namespace
