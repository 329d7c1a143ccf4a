#pragma once
// A component with an on/off switch and per-frame callbacks: the base of all
// game scripts. Owns its routines and delayed calls.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Collider;
class Collider2D;
struct Collision;
struct Collision2D;

class Behaviour : public Component {
public:
    Behaviour();
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    bool enabled() const { return enabledFlag; }
    void SetEnabled(bool value);
    bool IsEnabledSelf() const override { return enabledFlag; }
    bool isActiveAndEnabled() const;

    // The base versions take the behaviour out of the frame loop's list for
    // a callback it does not override; an override must not call them.
    virtual void Start() {}
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

    // Physics callbacks (delivered after each fixed step).
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    // Collider presses through the main camera.
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}

    // Routines run until they finish, are stopped, or the object is
    // deactivated or destroyed. The routine runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Delayed calls by name, in scaled time. A pending call survives the
    // object's deactivation and dies with the component.
    void Invoke(const std::string& name, float seconds, std::function<void()> call);
    void InvokeRepeating(const std::string& name, float seconds, float rate, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // Engine components that need no per-frame callbacks opt out of the
    // update lists in their constructor.
    bool ReceivesFrameCallbacks() const { return frameCallbacks; }
    // The priority of this behaviour's type (see ExecutionOrder).
    int ExecutionPriority() const { return executionPriority; }

protected:
    void SetReceivesFrameCallbacks(bool value) { frameCallbacks = value; }

private:
    friend class Engine;
    friend class CallbackList;
    // The frame callbacks' lists (Engine::callbackLists); bit 1 << list in
    // skipCallbacks means the callback is not overridden.
    static constexpr int FIXED_UPDATE_LIST = 0, UPDATE_LIST = 1, LATE_UPDATE_LIST = 2, CALLBACK_LISTS = 3;
    // Being destroyed: no frame callback of any kind until the destroy point.
    static constexpr std::uint8_t SKIP_DYING = 8;
    void NotOverridden(int list);

    std::uint8_t skipCallbacks = 0;
    bool enabledFlag = true;
    bool frameCallbacks = true;
    bool started = false;
    bool startQueued = false;
    int updateSlot = -1;                              // in Engine::behaviours
    int callbackSlots[CALLBACK_LISTS] = {-1, -1, -1}; // in each CallbackList
    int executionPriority = 0;
    std::uint64_t creationSeq = 0;
};

} // namespace engine
