#pragma once
// A script attached to an animator state. The state holds a prototype; each
// Animator runs its own copy (made with the copy constructor when the
// Animator starts), so fields are per animator. Callbacks run inside the
// Animator's update: enter when the state becomes current, update on each
// later update while it stays current, exit when it is left.
namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
};

} // namespace engine
