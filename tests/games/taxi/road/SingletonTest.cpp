// The kept singleton base: found, or made on "Controller"; the first stays
// across scene loads and a later one destroys its object.
#include "RoadFixture.h"

#include "games/taxi/road/Singleton.h"

namespace {
class Keeper : public taxi::Singleton<Keeper> {};
} // namespace

TEST_F(RoadFixture, ASingletonIsFoundOrMadeAndTheFirstOneStays) {
    engine.RegisterScene("Empty", [] {});
    engine.LoadSceneNow("Empty");
    Keeper* made = Keeper::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name, "Controller");
    EXPECT_EQ(Keeper::Instance(), made);

    engine::GameObject* second = engine::GameObject::Create("Second");
    second->AddComponent<Keeper>();
    engine.StepFrames(1);
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
    EXPECT_EQ(Keeper::Instance(), made);

    engine.LoadSceneNow("Empty");
    engine.StepFrames(1);
    EXPECT_EQ(Keeper::Instance(), made);
    EXPECT_NE(engine::GameObject::Find("Controller"), nullptr);
}
