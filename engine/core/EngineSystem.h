#pragma once
// A module of the engine (physics, input, rendering, UI, tweens...) hooked
// into fixed points of the frame loop. Modules add themselves on first use
// through Engine::System<T>(), so the core knows none of them.
namespace engine {

class Component;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Lower runs first within a phase.
    virtual int Order() const { return 0; }
    virtual void BeginFrame() {}         // (1) platform events, input snapshot
    virtual void FixedStep(float dt) {}  // (5) after FixedUpdate
    virtual void DeliverFixedEvents() {} // (5) after the step
    virtual void PointerEvents() {}      // (6)
    virtual void AnimationUpdate() {}    // (9) tweens, animators
    virtual void Render() {}             // (12)
    virtual void EndFrame() {}           // after the last destroy point
    virtual void BeforeSceneUnload() {}  // (3) before the old objects go
    virtual void AfterSceneLoad() {}     // (3) after the new scene is built
};

} // namespace engine
