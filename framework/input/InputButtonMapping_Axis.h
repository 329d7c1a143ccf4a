#pragma once
// A named platform axis in one direction: held beyond the dead zone unless a
// concurrent axis is stronger by more than the threshold.
#include "framework/input/ConcurentialAxis.h"
#include "framework/input/InputButtonMapping.h"

#include <string>
#include <vector>

namespace UniButton {

class InputButtonMapping_Axis : public InputButtonMapping {
public:
    enum class EAxisDirection { Positive = 0, Negative = 1 };

    std::string axisName;
    EAxisDirection axisDirection = EAxisDirection::Positive;
    float deadZone = 0.0f;
    std::vector<ConcurentialAxis> concurentialAxes;
    float concurentialAxisTreshold = 0.1f;

    bool GetButton() const override;
    // 0 while a concurrent axis is stronger.
    float GetAxisValue() const override;

    void Update() override;

protected:
    bool _GetButtonDown() const override { return buttonDown; }

private:
    float ReadAxis() const { return engine::Input::GetAxis(axisName); }
    bool IsOneConcurentialAxisGreater(float value) const;

    bool buttonWasPressed = false;
    bool buttonDown = false;
};

} // namespace UniButton
