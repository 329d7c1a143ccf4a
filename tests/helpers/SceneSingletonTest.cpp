/*
 * Checks how two kinds of singleton component register, search and deal with a second copy. The
 * small structs record their hooks in static members; tests build them through buildFirst and
 * buildSecond, which run when a scene loads, or create them by hand afterwards. Destruction is
 * checked after a stepped frame, mostly through a Ref, which reads as false once its object is
 * gone.
 */
#include "HelpersFixture.h"

#include "helpers/AssetSingleton.h"
#include "helpers/SceneSingleton.h"

namespace {

using engine::GameObject;
using engine::Ref;

struct Manager : helpers::SceneSingleton<Manager> {
    inline static int created = 0;
    void OnCreated() override { ++created; }
};

struct Named : helpers::SceneSingleton<Named> {
    static constexpr const char* CLASS_NAME = "PlayerAccount";
};

struct Kept : helpers::SceneSingleton<Kept> {
    inline static int created = 0;
    // Static, so it gathers calls from every live copy. The fixture doesn't reset it; the test
    // that reads it clears it first.
    inline static std::vector<std::string> loads;
    bool OrderKeepAcrossScenes() const override { return true; }
    void OnCreated() override { ++created; }
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode) override { loads.push_back(scene.name); }
};

struct Asset : helpers::AssetSingleton<Asset> {
    inline static int created = 0;
    void OnCreated() override { ++created; }
};

struct SceneSingletonTest : HelpersFixture {
    // The counters outlive a test, so they go back to zero before each one.
    SceneSingletonTest() { Manager::created = Kept::created = Asset::created = 0; }
};

TEST_F(SceneSingletonTest, FirstCopyStaysAndTheSecondsObjectGoesWithoutAHook) {
    Ref<Manager> first;
    Ref<GameObject> second;
    buildFirst = [&] {
        first = GameObject::Create("A")->AddComponent<Manager>();
        second = GameObject::Create("B");
        second->AddComponent<Manager>();
    };
    LoadFirst();
    engine.StepFrames(1);
    EXPECT_EQ(Manager::GetInstance(), first.get());
    EXPECT_FALSE(second);
    // The rejected copy must not run the hook, so two components still give a count of 1.
    EXPECT_EQ(Manager::created, 1);
}

TEST_F(SceneSingletonTest, SearchBeforeCreationSkipsInactiveObjects) {
    LoadFirst();
    GameObject* sleeping = GameObject::Create("Sleeping");
    // Deactivated before AddComponent, so the creation step doesn't run and nothing registers.
    // GetInstance then has to search, and the search passes over the inactive copy.
    sleeping->SetActive(false);
    sleeping->AddComponent<Manager>();
    engine::LogCapture log;
    EXPECT_EQ(Manager::GetInstance(), nullptr);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text, "Instance not initialized! Have to seek it! WARNING! Bad architecture!");
    EXPECT_EQ(log.Lines()[1].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[1].text, "Not found instance of SINGLETON object!!!");
}

TEST_F(SceneSingletonTest, SearchFindsAnActiveCopyOnce) {
    LoadFirst();
    GameObject* sleeping = GameObject::Create("Sleeping");
    sleeping->SetActive(false);
    Manager* manager = sleeping->AddComponent<Manager>();
    engine::LogCapture log;
    sleeping->SetActive(true); // its creation step registers it
    EXPECT_EQ(Manager::GetInstance(), manager);
    // An empty log shows that the answer came from the registration: a search would have logged
    // its warning.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SceneSingletonTest, GetOrCreateNamesItsObjectAndAnswersTheSameInstance) {
    LoadFirst();
    engine::LogCapture log;
    Manager* made = Manager::GetOrCreateInstance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name, "(singleton) Manager");
    EXPECT_EQ(Manager::GetOrCreateInstance(), made);
    EXPECT_EQ(Manager::created, 1);
    EXPECT_TRUE(log.Lines().empty());
    // A CLASS_NAME in the class takes the place of the type name.
    EXPECT_EQ(Named::GetOrCreateInstance()->gameObject()->name, "(singleton) PlayerAccount");
}

TEST_F(SceneSingletonTest, DestroyedRegistrationReadsAsAbsent) {
    LoadFirst();
    Manager* made = Manager::GetOrCreateInstance();
    EXPECT_TRUE(Manager::HasInstance());
    engine::Destroy(made->gameObject());
    engine.StepFrames(1);
    EXPECT_FALSE(Manager::HasInstance());
}

TEST_F(SceneSingletonTest, KeptSingletonSurvivesLoadsIsToldOnceAndStopsHearingAfterDestroy) {
    Ref<GameObject> copyInSecond;
    buildFirst = [] {
        GameObject* holder = GameObject::Create("Holder");
        // Placed under a holder on purpose, so the test can see that a kept singleton leaves its
        // parent, which would otherwise go with the scene.
        GameObject::Create("Kept", holder->transform())->AddComponent<Kept>();
    };
    buildSecond = [&] {
        copyInSecond = GameObject::Create("Copy");
        copyInSecond->AddComponent<Kept>();
    };
    LoadFirst();
    Ref<Kept> kept = Kept::GetInstance();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->transform()->parent(), nullptr); // detached to the root
    Kept::loads.clear();

    LoadSecond();
    engine.StepFrames(1);
    ASSERT_TRUE(kept);
    EXPECT_EQ(Kept::GetInstance(), kept.get());
    EXPECT_FALSE(copyInSecond);
    // The list is shared by both copies, so a second entry would mean that the rejected copy had
    // been told as well.
    EXPECT_EQ(Kept::loads, std::vector<std::string>{"Second"});
    EXPECT_EQ(Kept::created, 1);

    kept->DestroySingleton();
    engine.StepFrames(1);
    EXPECT_FALSE(kept);
    Kept::loads.clear();
    // Emptied so that the reload doesn't build a new Kept, which could record the load itself.
    buildFirst = [] {};
    LoadFirst();
    engine.StepFrames(1);
    EXPECT_TRUE(Kept::loads.empty());
}

TEST_F(SceneSingletonTest, DestroySingletonOnAnUnregisteredCopyIsRefused) {
    LoadFirst();
    Manager* registered = Manager::GetOrCreateInstance();
    GameObject* other = GameObject::Create("Other");
    other->SetActive(false); // its creation step has not run: not registered
    Manager* copy = other->AddComponent<Manager>();
    engine::LogCapture log;
    // Another instance is registered, so this call must leave both objects alive and the
    // registration as it was.
    copy->DestroySingleton();
    EXPECT_TRUE(log.Contains("Should not be called!"));
    engine.StepFrames(1);
    Ref<Manager> a = registered, b = copy;
    EXPECT_TRUE(a);
    EXPECT_TRUE(b);
    EXPECT_EQ(Manager::GetInstance(), registered);
}

TEST_F(SceneSingletonTest, AssetSingletonKeepsADuplicateAliveUnregistered) {
    Ref<Asset> first, second;
    buildFirst = [&] {
        first = GameObject::Create("A")->AddComponent<Asset>();
        second = GameObject::Create("B")->AddComponent<Asset>();
    };
    // Capture opens before the load, because that is when the second copy is created.
    engine::LogCapture log;
    LoadFirst();
    engine.StepFrames(1);
    EXPECT_TRUE(log.Contains("Duplicate singleton!!!"));
    EXPECT_TRUE(second);
    EXPECT_EQ(Asset::GetInstance(), first.get());
    EXPECT_EQ(Asset::created, 1);
}

TEST_F(SceneSingletonTest, AssetSingletonSearchLogsOnlyTheError) {
    LoadFirst();
    engine::LogCapture log;
    EXPECT_EQ(Asset::GetInstance(), nullptr);
    // A failed search in SceneSingleton logs a warning and then an error; here there is a single
    // line.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Not found instance of object!!!");
}

} // namespace
