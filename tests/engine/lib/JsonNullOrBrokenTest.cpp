/*
 * Checks that TryFromJson tells three outcomes apart: a value that was read, an empty or null
 * text, and a broken one, with the target left at its defaults in the last two.
 */
#include "engine/lib/JsonUtility.h"

#include <gtest/gtest.h>

namespace {

// The defaults are not zero, so a member that was wrongly cleared would show.
struct Pair {
    int a = 1;
    int b = 2;
};
void from_json(const nlohmann::ordered_json& j, Pair& p) {
    // Valid JSON of the wrong shape must fail as well: this throw is what turns "[1]" into Broken.
    if (!j.is_object())
        throw nlohmann::json::type_error::create(302, "not an object", &j);
    engine::JsonUtility::Read(j, "a", p.a);
    engine::JsonUtility::Read(j, "b", p.b);
}

TEST(JsonNullOrBrokenTest, NullIsToldFromBrokenText) {
    using engine::JsonReadResult;
    struct Case {
        const char* text;
        JsonReadResult result;
        int a;
    };
    for (Case c : {Case{"{\"a\":5}", JsonReadResult::Read, 5}, Case{"null", JsonReadResult::Null, 1},
                   Case{"  \r\n", JsonReadResult::Null, 1}, Case{"{\"a\":", JsonReadResult::Broken, 1},
                   Case{"[1]", JsonReadResult::Broken, 1}, Case{"nul", JsonReadResult::Broken, 1}}) {
        Pair p;
        std::string error;
        EXPECT_EQ(engine::JsonUtility::TryFromJson(c.text, p, &error), c.result) << c.text;
        EXPECT_EQ(p.a, c.a) << c.text;
        EXPECT_EQ(p.b, 2) << c.text;
        // The message is filled in for broken text only, so null and blank input do not look like
        // errors.
        EXPECT_EQ(error.empty(), c.result != JsonReadResult::Broken) << c.text;
    }
}

} // namespace
