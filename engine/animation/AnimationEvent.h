#pragma once
// A call fired when a clip's playback passes `time` (seconds into the clip).
// With `callback` set it is called with the animated object; otherwise the
// event is offered by `functionName` to every component of the animated
// object that is an AnimationEventReceiver, which picks the parameters it
// needs (an int, a float, a string or an object).
#include <any>
#include <functional>
#include <string>

namespace engine {

class GameObject;

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
    // Any asset the receiver knows how to read (std::any_cast).
    std::any objectReferenceParameter;
    std::function<void(GameObject& animated, const AnimationEvent& event)> callback;
};

} // namespace engine
