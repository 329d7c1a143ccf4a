/*
 * Checks the helper functions one by one: number and text conversion, random picks, the mixer
 * switch, and routines that run over several frames. The plain functions need no scene, while the
 * tweens and delayed calls run on a component in a loaded scene and advance only as frames are
 * stepped. Random results are made repeatable by seeding either the shared generator or one passed
 * in. Functions that can fail on their input answer with a default, a log line or an exception,
 * and the tests fix which.
 */
#include "HelpersFixture.h"

#include "helpers/EDirection.h"
#include "helpers/Extensions.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Behaviour.h"

#include <map>
#include <memory>
#include <vector>

namespace {

using helpers::Extensions;

// The range is 0 to 3999. Zero gives an empty text, and numbers outside the range give "0". 1994
// is built from M, CM, XC and IV.
TEST(ExtensionsTest, ToRomanTable) {
    struct Case {
        int number;
        const char* roman;
    };
    for (const Case& c :
         {Case{0, ""}, Case{1, "I"}, Case{4, "IV"}, Case{9, "IX"}, Case{14, "XIV"}, Case{40, "XL"}, Case{90, "XC"},
          Case{400, "CD"}, Case{1994, "MCMXCIV"}, Case{3999, "MMMCMXCIX"}, Case{4000, "0"}, Case{-1, "0"}})
        EXPECT_EQ(Extensions::ToRoman(c.number), c.roman) << c.number;
}

// The shuffle makes one single cycle, so two elements always swap. Three elements can only become
// 2, 3, 1 or 3, 1, 2, and never keep their order. Code that needs every order to be possible
// cannot use it.
TEST(ExtensionsTest, ShuffleAlwaysMovesTheLastElement) {
    for (int seed = 0; seed < 200; ++seed) {
        engine::Random::InitState(seed);
        std::vector<int> two{1, 2};
        Extensions::Shuffle(two);
        EXPECT_EQ(two, (std::vector<int>{2, 1}));
        std::vector<int> three{1, 2, 3};
        Extensions::Shuffle(three);
        EXPECT_NE(three[2], 3) << seed;
        EXPECT_NE(three[0], 1) << seed; // cyclic: no element stays
    }
    std::vector<int> empty, one{7};
    Extensions::Shuffle(empty);
    Extensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
}

// A seed whose first draw over 0..99 is `draw`.
int SeedDrawing(int draw) {
    // The loop has no upper bound and ends only when a seed fits, so the draw asked for must lie
    // in 0 to 99.
    for (int seed = 0;; ++seed)
        if (engine::Random(seed).NextRange(0, 100) == draw)
            return seed;
}

TEST(ExtensionsTest, NextBoolSplitsAtFifty) {
    // Each generator is built anew from the seed found, so that the draw inside NextBool is its
    // first and has the known value. Draws of 0 to 49 mean false, 50 to 99 true.
    engine::Random at49(SeedDrawing(49)), at50(SeedDrawing(50)), at0(SeedDrawing(0)), at99(SeedDrawing(99));
    EXPECT_FALSE(Extensions::NextBool(at49));
    EXPECT_TRUE(Extensions::NextBool(at50));
    EXPECT_FALSE(Extensions::NextBool(at0));
    EXPECT_TRUE(Extensions::NextBool(at99));
}

TEST(ExtensionsTest, RandomPicksAndEmptyCollections) {
    engine::Random::InitState(3);
    const std::vector<int> list{4, 5, 6};
    for (int i = 0; i < 20; ++i) {
        const int pick = Extensions::GetRandomElement(list);
        EXPECT_TRUE(pick >= 4 && pick <= 6);
    }
    engine::Random generator(9);
    const std::array<int, 2> array{1, 2};
    const int fromArray = Extensions::GetRandomElement(array, generator);
    EXPECT_TRUE(fromArray == 1 || fromArray == 2);
    const std::map<std::string, int> dictionary{{"a", 1}};
    EXPECT_EQ(Extensions::GetRandomElement(dictionary), (std::pair<std::string, int>{"a", 1}));

    engine::LogCapture log;
    const std::vector<std::shared_ptr<int>> none;
    // An empty collection gives a default value and one log line for each call, not an exception.
    // A caller that stores pointers has to check for null.
    EXPECT_EQ(Extensions::GetRandomElement(none), nullptr);
    EXPECT_EQ(Extensions::GetRandomElement(std::map<int, int>{}), (std::pair<int, int>{}));
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(ExtensionsTest, ToEnumIgnoresCaseAndRefusesUnknownNames) {
    EXPECT_EQ(Extensions::ToEnum<helpers::EDirection>("left"), helpers::EDirection::Left);
    EXPECT_EQ(Extensions::ToEnum<helpers::EDirection>("NONE"), helpers::EDirection::None);
    EXPECT_THROW(Extensions::ToEnum<helpers::EDirection>("Sideways"), std::invalid_argument);
}

TEST(ExtensionsTest, TextsAndTimes) {
    EXPECT_EQ(Extensions::ColorRed("hit"), "<color=red>hit</color>");
    // Each part is cut towards zero before it is used: 1 hour, 2 minutes and -3 seconds make 3717.
    EXPECT_DOUBLE_EQ(Extensions::ToSecondsFrom_HourMinutesSeconds({1.9f, 2.5f, -3.7f}), 3600.0 + 120.0 - 3.0);
    engine::Engine engine;
    // The clock is replaced by a fixed one, so 1000.5 s becomes exactly 1000500 ms.
    engine.SetWallClock([] { return 1000.5; });
    const auto longAgo = Extensions::DateTime{};
    EXPECT_EQ(Extensions::GetUnixMillisecond(longAgo), 1000500); // the date does not enter
    EXPECT_EQ(Extensions::GetTimeFromNow(longAgo).count(), 1000500);
    EXPECT_EQ(Extensions::GetTimeToNow(longAgo).count(), -1000500);
}

TEST(ExtensionsTest, EnableAudioSwitchesTheMixerParameter) {
    engine::AudioMixer mixer;
    mixer.ExposeVolume("SoundVolume", mixer.AddGroup("Sound"));
    // The start value is neither of the expected ones, so the first check cannot pass unless the
    // mixer really wrote to it.
    float value = 1.0f;
    Extensions::EnableAudio(&mixer, "SoundVolume", false);
    ASSERT_TRUE(mixer.GetFloat("SoundVolume", value));
    EXPECT_FLOAT_EQ(value, -80.0f);
    Extensions::EnableAudio(&mixer, "SoundVolume", true);
    mixer.GetFloat("SoundVolume", value);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Extensions::EnableAudio(nullptr, "SoundVolume", true); // no mixer: nothing
}

// An empty component, there only to carry the routines that Tween and Invoke start.
struct Host : engine::Behaviour {};

using ExtensionsRoutineTest = HelpersFixture;

TEST_F(ExtensionsRoutineTest, TweenStartsAtStartRisesAndEndsExactlyAtEnd) {
    LoadFirst();
    Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    std::vector<float> values;
    Extensions::Tween(host, 1.0f, 0.0f, 10.0f, [&](float v) { values.push_back(v); });
    engine.StepSeconds(1.2f, 30.0f);
    ASSERT_GE(values.size(), 30u);
    EXPECT_EQ(values.front(), 0.0f);
    // The last pair is left out, because the final value is set to the end exactly and may equal
    // the one before it.
    for (std::size_t i = 1; i + 1 < values.size(); ++i)
        EXPECT_GT(values[i], values[i - 1]);
    EXPECT_EQ(values.back(), 10.0f);
    EXPECT_LE(values[values.size() - 2], 10.0f);
    const std::size_t count = values.size();
    // Further frames show that the callback is let go once the end value has been delivered.
    engine.StepFrames(5);
    EXPECT_EQ(values.size(), count); // finished
}

TEST_F(ExtensionsRoutineTest, TweenWaitsForItsDelay) {
    LoadFirst();
    Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    std::vector<float> values;
    Extensions::Tween(
        host, 0.5f, 2, 4, [&](float v) { values.push_back(v); }, 0.5f);
    // 0.45 s is still inside the delay of 0.5 s, so not even the start value may arrive. The next
    // 0.1 s crosses it, and the first value is then 2.
    engine.StepSeconds(0.45f, 30.0f);
    EXPECT_TRUE(values.empty());
    engine.StepSeconds(0.1f, 30.0f);
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.front(), 2.0f);
}

TEST_F(ExtensionsRoutineTest, InvokeRunsOnceAfterTheDelayButNeverOnADeactivatedObject) {
    LoadFirst();
    Host* kept = engine::GameObject::Create("Kept")->AddComponent<Host>();
    Host* hidden = engine::GameObject::Create("Hidden")->AddComponent<Host>();
    int keptRuns = 0, hiddenRuns = 0;
    Extensions::Invoke(kept, 0.5f, [&] { ++keptRuns; });
    Extensions::Invoke(hidden, 0.5f, [&] { ++hiddenRuns; });
    engine.StepSeconds(0.2f, 30.0f);
    // Deactivating the object drops its pending call for good. It is active again at 0.4 s, before
    // the call was due, and still the call never comes.
    hidden->gameObject()->SetActive(false);
    engine.StepSeconds(0.2f, 30.0f);
    EXPECT_EQ(keptRuns, 0);
    hidden->gameObject()->SetActive(true);
    engine.StepSeconds(1.0f, 30.0f);
    EXPECT_EQ(keptRuns, 1);
    EXPECT_EQ(hiddenRuns, 0);
}

TEST_F(ExtensionsRoutineTest, ChildHelpers) {
    LoadFirst();
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::GameObject* original = engine::GameObject::Create("Item");
    original->AddComponent<Host>();
    original->transform()->SetLocalScale({2, 2, 2});
    original->transform()->SetPosition({5, 5, 5});
    // The copy gets scale one and local position zero, though the original has scale 2 and stands
    // at 5, 5, 5.
    Host* copy = Extensions::AddContentElement<Host>(parent, original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(copy->transform()->localPosition(), engine::Vector3::zero());
    // This moves the original itself and makes no copy, so the parent now has two children.
    Extensions::SetParentAndResetPosition(original, parent);
    EXPECT_EQ(parent->transform()->childCount(), 2);
    Extensions::DestroyChildren(parent);
    // No frame is stepped before this check, so the children must be detached within the call
    // itself.
    EXPECT_EQ(parent->transform()->childCount(), 0); // at once
}

} // namespace
