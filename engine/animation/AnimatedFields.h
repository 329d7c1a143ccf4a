#pragma once
// Implemented by components whose fields clips drive by name (a clip's
// SetCurve(path, "animatedIndex", curve)). Bool fields read value > 0.5.
// Returns false for names the component does not own.
#include <string>

namespace engine {

class AnimatedFields {
public:
    virtual ~AnimatedFields() = default;
    virtual bool SetAnimatedField(const std::string& name, float value) = 0;
};

} // namespace engine
