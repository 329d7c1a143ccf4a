/*
 * Checks case mapping on UTF-8 text over several scripts, then the letters that do not map back
 * and forth, and malformed bytes.
 */
#include "engine/core/TextCase.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(TextCaseTest, UpperAndLowerByTheInvariantRules) {
    struct Case {
        const char* lower;
        const char* upper;
    };
    const Case cases[] = {
        {"paris 2", "PARIS 2"}, {"são paulo", "SÃO PAULO"}, {"zürich", "ZÜRICH"}, {"kraków łódź", "KRAKÓW ŁÓDŹ"},
        {"éèêëçœ", "ÉÈÊËÇŒ"},   {"москва", "МОСКВА"},       {"ёжик", "ЁЖИК"},     {"αθήνα", "ΑΘΉΝΑ"},
        {"hà nội", "HÀ NỘI"},   {"ｆｕｌｌ", "ＦＵＬＬ"},   {"日本", "日本"}, // no case
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextCase::ToUpper(c.lower), c.upper) << c.lower;
        EXPECT_EQ(TextCase::ToLower(c.upper), c.lower) << c.upper;
    }
    EXPECT_EQ(TextCase::ToUpper("straße"), "STRAßE"); // no one-letter partner: kept
    // The result can be shorter than the input: these 3 bytes become 2.
    EXPECT_EQ(TextCase::ToUpper("ıi"), "II");
    EXPECT_EQ(TextCase::ToLower("İI"), "ii");
    EXPECT_EQ(TextCase::ToUpper("σς"), "ΣΣ");
    EXPECT_EQ(TextCase::ToLower("ΣΑΣ"), "σασ");
    EXPECT_EQ(TextCase::ToUpper("ÿ"), "Ÿ");
    EXPECT_EQ(TextCase::ToLower("Ÿ"), "ÿ");
}

TEST(TextCaseTest, BrokenUtf8IsCopied) {
    // The literals are split because "\xC3b" would read b as another hex digit. A stray lead byte
    // must not swallow the letter after it.
    const std::string broken = std::string("a\xC3") + "b\xFF" + "c";
    EXPECT_EQ(TextCase::ToUpper(broken), std::string("A\xC3") + "B\xFF" + "C");
    EXPECT_EQ(TextCase::ToUpper(std::string("x\xE2\x82")), std::string("X\xE2\x82")); // cut short
}
