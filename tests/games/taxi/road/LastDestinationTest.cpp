// The last destination: the passenger's phrase, the monument or named place
// and its placement, the shape of the road's end.
#include "RoadFixture.h"

#include "games/taxi/driving/LocationControl.h"
#include "games/taxi/shell/GameCanvasControl.h"

#include <map>
#include <set>

using taxi::LastDestinationControl;

namespace {

// Shared setup for the tests below. control is the live copy they drive. hud stays empty when Make
// is told to leave the interface out.
struct DestinationFixture : RoadFixture {
    engine::Ref<LastDestinationControl> control;
    engine::Ref<taxi::GameCanvasControl> hud;

    // Scene objects are created inside the registered callback, which runs when LoadSceneNow loads
    // the scene, so control and hud can be used once Make returns. The template hangs under an
    // inactive parent and so stays inactive itself. The copy is instantiated without a parent and
    // is therefore free to run.
    void Make(bool withHud = true) {
        engine.RegisterScene("DestinationTest", [this, withHud] {
            engine::GameObject* templates = engine::GameObject::Create("Templates");
            templates->SetActive(false);
            if (withHud) {
                hud = engine::GameObject::Create("HUD")->AddComponent<taxi::GameCanvasControl>();
                hud->lastLocation = taxi::RoadContent::MonumentNames();
            }
            engine::GameObject* d = taxi::RoadContent::LastDestinationTemplate(templates->transform(), nullptr);
            control = engine::Instantiate(d, nullptr)->GetComponent<LastDestinationControl>();
        });
        engine.LoadSceneNow("DestinationTest");
    }
};

} // namespace

TEST_F(DestinationFixture, TheFirstTwoNormalDestinationsHaveFixedPhrases) {
    Make();
    // All ten entries say School, so a fixed phrase for counts 0 and 1 shows that the count is
    // looked at before the type.
    control->NormalLocatioinGeneralTypes.assign(10, "School");
    engine::PlayerPrefs::SetInt("NormalLocationCount", 0);
    EXPECT_EQ(control->LastLocationString(), "Take me to the post office");
    engine::PlayerPrefs::SetInt("NormalLocationCount", 1);
    EXPECT_EQ(control->LastLocationString(), "Hurry, I\u2019m late for work!");
    engine::PlayerPrefs::SetInt("NormalLocationCount", 2);
    const auto& school = LastDestinationControl::PhrasesOf("School");
    ASSERT_EQ(school.size(), 6u);
    // The phrase is drawn at random, so thirty draws are checked for membership in the School
    // list, not for one exact text.
    for (int i = 0; i < 30; ++i) {
        const std::string phrase = control->LastLocationString();
        EXPECT_NE(std::find(school.begin(), school.end(), phrase), school.end()) << phrase;
    }
}

TEST_F(DestinationFixture, AKindOfItsOwnGivesSixFormsEquallyOften) {
    Make();
    control->NormalLocatioinGeneralTypes.assign(10, "Library");
    engine::PlayerPrefs::SetInt("NormalLocationCount", 4);
    std::map<std::string, int> seen;
    for (int i = 0; i < 1200; ++i)
        ++seen[control->LastLocationString()];
    const std::set<std::string> forms = {"Take me to the Library",  "Library, Please",
                                         "Get me to the Library",   "Let\u2019s go to the Library",
                                         "Bring me to the Library", "Going to the Library"};
    // Six different phrases seen, each found among the six forms, means that no form is missing.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [phrase, n] : seen) {
        EXPECT_TRUE(forms.count(phrase)) << phrase;
        // An even draw gives about 1200 / 6 = 200 of each form. The floor of 140 leaves room for
        // chance but still catches a clearly uneven choice.
        EXPECT_GT(n, 140) << phrase;
    }
}

TEST_F(DestinationFixture, NewYorksSecondMonumentKeepsTheFirstsRoadEnd) {
    Make();
    // Fourteen entries are needed because New York's second monument uses index 13. Index 0 gets
    // different values, so a mix-up of the two would show.
    control->monumentScale.assign(14, 1.0f);
    control->monumentScale[13] = 0.6f;
    control->locationGap.assign(14, engine::Vector3{1.0f, 0.0f, 0.0f});
    control->locationGap[13] = engine::Vector3{2.0f, 3.0f, 0.0f};
    control->PlacementType.assign(14, 0);
    control->PlacementType[0] = 3;
    control->PlacementType[13] = 2;
    hud->cityInfoIndex = 0;
    engine::PlayerPrefs::SetInt("NewYorkShown", 1);
    // With NewYorkShown at 1 the road's end still comes from entry 0, which holds 3, and not from
    // entry 13, which holds 2. Scale, gap and savedCityIndex below do come from entry 13.
    EXPECT_EQ(control->returnPlacementType(1, 0), 3);
    control->PlaceLastPosition({5.0f, 10.0f, 0.0f}, 1);
    EXPECT_EQ(control->savedCityIndex, 13);
    EXPECT_FLOAT_EQ(control->Monument->transform()->localScale().x, 0.6f);
    // The gap of entry 13 is added to the given point: 5 + 2 = 7 and 10 + 3 = 13.
    EXPECT_NEAR(control->transform()->position().x, 7.0f, 1e-4f);
    EXPECT_NEAR(control->transform()->position().y, 13.0f, 1e-4f);
    // A second call changes nothing.
    control->PlaceLastPosition({50.0f, 50.0f, 0.0f}, 0);
    EXPECT_NEAR(control->transform()->position().x, 7.0f, 1e-4f);
    EXPECT_TRUE(control->set);
}

TEST_F(DestinationFixture, ANormalDestinationTakesItsEntryAndLeavesTheCityIndex) {
    Make();
    engine::PlayerPrefs::SetInt("NormalLocationCount", 2);
    control->NormalPlacementType.assign(10, 0);
    control->NormalPlacementType[2] = 1;
    // A value that neither call uses, so a write to savedCityIndex by a normal destination would
    // be noticed.
    control->savedCityIndex = 4;
    // The stored count 2 picks the entry, not the city index 7 passed in: entry 2 holds 1, the
    // others 0.
    EXPECT_EQ(control->returnPlacementType(0, 7), 1);
    control->PlaceLastPosition({0.0f, 20.0f, 0.0f}, 0);
    EXPECT_EQ(control->savedCityIndex, 4);
    EXPECT_NEAR(control->transform()->position().y, 20.0f + control->NormalLocationGap[2].y, 1e-4f);
}

TEST_F(DestinationFixture, WithoutTheInterfaceNothingIsPlaced) {
    Make(false);
    // PlaceLastPosition has to cope with a scene that has no GameCanvasControl. It leaves set
    // false, so the destination does not count as placed.
    control->PlaceLastPosition({3.0f, 3.0f, 0.0f}, 1);
    EXPECT_FALSE(control->set);
}

TEST_F(DestinationFixture, BurstsRepeatEveryOneAndAHalfSeconds) {
    Make();
    control->PlayParticelEffect();
    EXPECT_TRUE(control->IsInvoking("PlayParticelEffect"));
    auto bursts = [] {
        int n = 0;
        engine::Engine::Current().ForEachObject([&](engine::GameObject& o) {
            // rfind with position 0 tests for a name prefix. Objects with a parent are skipped,
            // which keeps a template under "Templates" out of the count.
            n += o.name.rfind("Monument Burst", 0) == 0 && !o.transform()->parent() ? 1 : 0;
        });
        return n;
    };
    EXPECT_EQ(bursts(), 1);
    // Just past the 1.5 second interval. The invoke must still be pending afterwards, which shows
    // that it repeats. The burst count has only a lower bound, so the test doesn't depend on how
    // long the first burst lives.
    engine.StepSeconds(1.55f, 60.0f);
    EXPECT_TRUE(control->IsInvoking("PlayParticelEffect"));
    EXPECT_GE(bursts(), 1);
}
