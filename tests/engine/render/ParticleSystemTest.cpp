/*
 * Drives particle systems through the engine's own frames and checks their state, live particles
 * and drawn squares. MakeSystem builds a scene with one configured system; the tests then emit,
 * step frames or seconds and read counts or copies of the particles. Times are chosen well to one
 * side of each lifetime or duration, so the results do not hang on the exact frame in which
 * something ends.
 */
#include "RenderTestScene.h"

#include "engine/render/ParticleSystem.h"

using engine::ParticleSystem;
using engine::Vector3;

namespace {

class ParticleSystemTest : public RenderTestScene {
protected:
    ParticleSystem* MakeSystem(const std::function<void(ParticleSystem&)>& setUp) {
        ParticleSystem* made = nullptr;
        Run([&] {
            OrthoCamera();
            made = engine::GameObject::Create("Effect")->AddComponent<ParticleSystem>();
            // Runs while the scene is still being built, early enough for playOnAwake = false to
            // keep the system from starting.
            setUp(*made);
        });
        return made;
    }
};

TEST_F(ParticleSystemTest, PlayOnAwakeIsAliveFromActivationUntilTheLastParticleDies) {
    ParticleSystem* ps = nullptr;
    // Registered and loaded by hand, because the first check has to come before any frame has run.
    engine.RegisterScene("burst", [&] {
        ps = engine::GameObject::Create("Burst")->AddComponent<ParticleSystem>();
        ps->main.loop = false;
        ps->main.duration = 0.5f;
        ps->main.startLifetime = 0.25f;
        // With no steady emission the burst is the only source, so the count is exactly 10.
        ps->emission.rateOverTime = 0.0f;
        ps->emission.bursts = {{0.0f, 10}};
    });
    engine.LoadSceneNow("burst");
    EXPECT_TRUE(ps->IsAlive()); // before its first frame
    engine.StepFrames(1);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 10);
    // 0.3 seconds outlasts the 0.25 second lifetime but not the 0.5 second duration. The second
    // step brings the total to 0.6 and passes both.
    engine.StepSeconds(0.3f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->IsAlive()); // still inside its duration
    engine.StepSeconds(0.3f);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, StopActionDestroyRemovesTheObject) {
    ParticleSystem* ps = MakeSystem([](ParticleSystem& p) {
        p.main.loop = false;
        p.main.duration = 0.1f;
        p.main.startLifetime = 0.1f;
        p.main.stopAction = engine::ParticleSystemStopAction::Destroy;
    });
    // A Ref turns false once its object is destroyed, where a plain pointer would be left
    // dangling.
    engine::Ref<engine::GameObject> object = ps->gameObject();
    engine.StepSeconds(0.5f);
    EXPECT_FALSE(object);
}

TEST_F(ParticleSystemTest, EmitPauseStopAndClear) {
    ParticleSystem* ps = MakeSystem([](ParticleSystem& p) {
        p.main.playOnAwake = false;
        p.main.startLifetime = 10.0f;
        p.main.maxParticles = 120;
    });
    EXPECT_FALSE(ps->IsAlive());
    ps->Emit(100);
    // 150 particles asked for in all; the limit of 120 cuts this second call short. Emit works
    // although the system is not playing.
    ps->Emit(50);
    EXPECT_EQ(ps->particleCount(), 120);
    EXPECT_TRUE(ps->IsAlive());

    ps->Play();
    ps->Pause();
    std::vector<engine::Particle> before;
    ps->GetParticles(before);
    engine.StepFrames(5);
    std::vector<engine::Particle> after;
    ps->GetParticles(after);
    EXPECT_TRUE(after[0].position == before[0].position);
    EXPECT_TRUE(ps->isPaused());
    ps->Play();
    engine.StepFrames(1);
    ps->GetParticles(after);
    EXPECT_FALSE(after[0].position == before[0].position);

    ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    EXPECT_FALSE(ps->isEmitting());
    // Stopping emission leaves the existing particles to live on, and they alone keep the system
    // alive until Clear removes them.
    EXPECT_TRUE(ps->IsAlive());
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, LiveParticlesCanBeReadAndWritten) {
    ParticleSystem* ps = MakeSystem([](ParticleSystem& p) {
        p.main.playOnAwake = false;
        p.main.startLifetime = 10.0f;
        // No speed of their own, so after the frame below the particles are still exactly where
        // the test put them.
        p.main.startSpeed = 0.0f;
        p.main.startColor = engine::Color::green();
        p.main.startSize = 0.5f;
        p.main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    });
    ps->Emit(50);
    engine::Particle buffer[50];
    ASSERT_EQ(ps->GetParticles(buffer, 50), 50);
    for (int i = 0; i < 50; ++i)
        buffer[i].position = Vector3(0.1f * static_cast<float>(i), 1, 0);
    // A particle written back with no lifetime left is dropped by the next frame, leaving 49. It
    // is the last one, so the indices of the others hold.
    buffer[49].remainingLifetime = 0.0f;
    ps->SetParticles(buffer, 50);
    engine.StepFrames(1);
    ASSERT_EQ(ps->particleCount(), 49);
    EXPECT_EQ(ps->GetParticles(buffer, 10), 10);
    EXPECT_TRUE(buffer[3].position == Vector3(0.3f, 1, 0));

    // Drawn as 0.5-unit squares of their colour.
    const auto commands = List().FromSource("Effect");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0]->indexCount, 49u * 6u);
    const engine::DrawVertex& v = List().vertices[commands[0]->firstVertex];
    EXPECT_TRUE(v.color == engine::Color32(0, 255, 0, 255));
    // The centres span 48 steps of 0.1 units at 96 pixels each, 460.8 pixels, and half a 48-pixel
    // square sticks out at either end: 508.8.
    EXPECT_NEAR(List().Bounds(*commands[0]).width, 0.1f * 48 * 96 + 48, 0.05f);
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
    ParticleSystem* ps = MakeSystem([](ParticleSystem& p) {
        p.main.playOnAwake = false;
        p.main.startLifetime = 10.0f;
        p.main.startSpeed = 0.0f;
        p.main.gravityModifier = 1.0f;
    });
    ps->Emit(1);
    engine.StepSeconds(1.0f);
    engine::Particle p;
    ASSERT_EQ(ps->GetParticles(&p, 1), 1);
    EXPECT_NEAR(p.velocity.y, -9.81f, 0.01f);
    // The exact fall after one second is 4.9 units. The bound is looser because the motion is
    // summed frame by frame.
    EXPECT_LT(p.position.y, -4.0f);
}

TEST_F(ParticleSystemTest, CopiesStartEmptyAndDeactivationClears) {
    ParticleSystem* ps = MakeSystem([](ParticleSystem& p) { p.main.startLifetime = 10.0f; });
    engine.StepFrames(30);
    // The original must hold particles at this point, or finding none in the copy would prove
    // nothing.
    ASSERT_GT(ps->particleCount(), 0);
    engine::GameObject* copy = engine::Instantiate(ps->gameObject());
    auto* copied = copy->GetComponent<ParticleSystem>();
    EXPECT_EQ(copied->particleCount(), 0);
    EXPECT_TRUE(copied->isPlaying()); // play on awake
    ps->gameObject()->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

} // namespace
