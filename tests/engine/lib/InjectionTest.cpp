/*
 * Checks that a scene's installer fills the container once and that components then resolve the
 * same shared record from it. The scene callback builds the objects, the context runs its
 * installers, and each consumer resolves in Awake through the current SceneContext. The second
 * test uses a bare container to check what is answered and logged for missing and repeated
 * bindings.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/lib/MonoInstaller.h"
#include "engine/lib/SceneContext.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

struct LevelProgress {
    float progress = 0.0f;
};

class GameManager : public Behaviour {};

// Resolves in Awake, whatever the creation order relative to the context.
class ProgressUser : public Behaviour {
public:
    void Awake() override {
        auto* context = SceneContext::Current();
        // Stays null if no context is current. Otherwise this shares ownership of the record, so
        // it lives at least as long as this component.
        progress = context ? context->Container().ResolveShared<LevelProgress>() : nullptr;
    }
    std::shared_ptr<LevelProgress> progress;
};

class DefaultBindings : public MonoInstaller {
public:
    void InstallBindings() override {
        // Counts the runs, so the test can tell that two consumers did not cause two
        // installations.
        ++installs;
        Container().Bind<LevelProgress>().AsSingle();
        // Binds whatever `manager` refers to at this moment, so it has to be assigned before the
        // installers run.
        Container().Bind<GameManager>().FromInstance(manager.get());
    }
    Ref<GameManager> manager;
    int installs = 0;
};

TEST(InjectionTest, OneInstallerSharesOneRecordWithEveryConsumer) {
    Engine engine;
    Ref<ProgressUser> early, late;
    Ref<DefaultBindings> installer;
    Ref<GameManager> manager;
    engine.RegisterScene("game", [&] {
        early = GameObject::Create("ui")->AddComponent<ProgressUser>(); // before the context
        GameObject* root = GameObject::Create("context");
        installer = root->AddComponent<DefaultBindings>();
        manager = GameObject::Create("manager")->AddComponent<GameManager>();
        installer->manager = manager.get();
        // The installer is added to the list after the context component already exists, so this
        // setup relies on installation waiting until the scene callback has gone further.
        root->AddComponent<SceneContext>()->installers.push_back(installer.get());
        late = GameObject::Create("gameplay")->AddComponent<ProgressUser>();
    });
    engine.LoadSceneNow("game");
    ASSERT_TRUE(early->progress);
    // Compares the pointers: both must share one record, not hold two with equal contents.
    EXPECT_EQ(early->progress, late->progress);
    EXPECT_EQ(installer->installs, 1);
    DiContainer& container = SceneContext::Current()->Container();
    EXPECT_EQ(container.Resolve<GameManager>(), manager.get());

    // A destroyed scene object resolves to null, not to freed memory.
    Destroy(manager->gameObject());
    // Stepping a frame lets the destruction finish before the container is asked again.
    engine.StepFrames(1);
    EXPECT_EQ(container.Resolve<GameManager>(), nullptr);
}

TEST(InjectionTest, MissingAndDuplicateBindingsAreLoggedErrors) {
    LogCapture log;
    DiContainer container;
    EXPECT_EQ(container.Resolve<LevelProgress>(), nullptr);
    EXPECT_TRUE(log.Contains("nothing is bound"));
    auto first = std::make_shared<LevelProgress>();
    container.Bind<LevelProgress>().FromInstance(first);
    container.Bind<LevelProgress>().FromInstance(std::make_shared<LevelProgress>());
    EXPECT_TRUE(log.Contains("already bound"));
    // The second binding is refused rather than replacing the first, so consumers that resolved
    // earlier and later ones still share a record.
    EXPECT_EQ(container.ResolveShared<LevelProgress>(), first);
}

} // namespace
