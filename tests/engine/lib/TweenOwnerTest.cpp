// Tweens, sequences and timers started without a target belong to the
// behaviour whose callback started them: they end with it, with its scene,
// and live on with it when it is kept.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/lib/Observable.h"
#include "engine/lib/Tween.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace engine;

namespace {

// Starts three kinds of work from Start without naming a target: a value tween, a sequence and a
// timer. Each callback raises a shared counter, so a test can tell whether any of them still runs
// after the behaviour has gone.
struct Animated : Behaviour {
    // The totals are static so that they can still be read once the behaviour is destroyed.
    static int calls;
    // Split by object name, so the scene's object can be told apart from the kept one while both
    // use the same class.
    static std::map<std::string, int> byName;
    float value = 0.0f;
    int sequenceCalls = 0, timerCalls = 0;
    Disposable timer;
    void Start() override {
        const std::string label = name(); // copied: counts without touching the behaviour
        // The tween runs value from 0 to 1, so the -1 written on completion cannot come from an
        // update and marks a finished run.
        Tween::ToValue<float>([this] { return value; }, [this, label](float v) { value = v, ++calls, ++byName[label]; },
                              1.0f, 1.0f)
            .OnComplete([this] { value = -1.0f, ++calls; });
        Tween::Sequence().AppendInterval(0.7f).AppendCallback(
            [this, label] { ++sequenceCalls, ++calls, ++byName[label]; });
        timer = Observable::Timer(0.7f).Subscribe([this, label] { ++timerCalls, ++calls, ++byName[label]; });
    }
};
int Animated::calls = 0;
std::map<std::string, int> Animated::byName;

struct TweenOwnerTest : ::testing::Test {
    void SetUp() override {
        // Static counters carry over from one test to the next, so they are cleared before each.
        Animated::calls = 0;
        Animated::byName.clear();
    }
    Engine engine;
};

TEST_F(TweenOwnerTest, EndWithTheirBehaviour) {
    auto* a = GameObject::Create("a")->AddComponent<Animated>();
    engine.StepFrames(3);
    // Without calls before the destruction, the equality at the end would prove nothing.
    ASSERT_GT(Animated::calls, 0);
    Destroy(a->gameObject());
    // One frame lets the destruction take effect before the reference count is taken.
    engine.StepFrames(1);
    const int before = Animated::calls;
    engine.StepSeconds(2.0f);
    EXPECT_EQ(Animated::calls, before);
}

TEST_F(TweenOwnerTest, SceneUnloadEndsThemAndKeptObjectsKeepTheirs) {
    Animated* kept = nullptr;
    engine.RegisterScene("A", [&] {
        GameObject::Create("scene")->AddComponent<Animated>();
        kept = GameObject::Create("kept")->AddComponent<Animated>();
        DontDestroyOnLoad(kept);
    });
    engine.RegisterScene("B", [] {});
    engine.LoadSceneNow("A");
    engine.StepFrames(2);
    // Read before the load is requested, and by name, because the kept object goes on raising the
    // overall total.
    const int sceneBefore = Animated::byName["scene"];
    engine.LoadScene("B");
    engine.StepSeconds(2.0f);
    EXPECT_EQ(Animated::byName["scene"], sceneBefore);
    EXPECT_FLOAT_EQ(kept->value, -1.0f); // the kept one ran to its end
    // Exactly one call each: the sequence and timer, both due at 0.7 s, neither died with the
    // scene nor ran twice.
    EXPECT_EQ(kept->sequenceCalls, 1);
    EXPECT_EQ(kept->timerCalls, 1);
}

// Keeps an endless chain going, in which each 0.1 s tween is started from the previous tween's
// completion and not from a behaviour callback. Ownership has to pass from link to link, or
// destroying the object would not end the chain. The update calls name(), so it needs the
// behaviour to be alive.
struct Chainer : Behaviour {
    static int calls;
    void Start() override { Next(); }
    void Next() {
        // Each step starts the next from the previous one's completion.
        Tween::ToValue<float>([] { return 0.0f; }, [this](float) { ++calls, (void)name(); }, 1.0f, 0.1f)
            .OnComplete([this] { Next(); });
    }
};
int Chainer::calls = 0;

TEST_F(TweenOwnerTest, TweensStartedByATweensCallbackBelongToItsOwner) {
    auto* c = GameObject::Create("chain")->AddComponent<Chainer>();
    engine.StepSeconds(0.5f);
    ASSERT_GT(Chainer::calls, 5);
    Destroy(c->gameObject());
    engine.StepFrames(1);
    const int before = Chainer::calls;
    // One second is long enough for ten more links, so a link without an owner would show up in
    // the count.
    engine.StepSeconds(1.0f);
    EXPECT_EQ(Chainer::calls, before);
}

} // namespace
