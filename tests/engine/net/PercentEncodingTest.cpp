/*
 * Checks PercentEncoding::Encode byte by byte: letters and -._~ pass unchanged, other bytes become
 * % and two upper-case hex digits, so a two-byte UTF-8 letter gives two such groups.
 */
#include "engine/net/PercentEncoding.h"

#include <gtest/gtest.h>

TEST(PercentEncodingTest, KeepsUnreservedAndEncodesEverythingElse) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"Minigames Collection", "Minigames%20Collection"},
                 {"a-b.c_d~e", "a-b.c_d~e"},
                 {"x&y=z?#/", "x%26y%3Dz%3F%23%2F"},
                 {"caf\xC3\xA9", "caf%C3%A9"},
                 {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(engine::PercentEncoding::Encode(c.in), c.out) << c.in;
}
