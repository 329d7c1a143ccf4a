#pragma once
// A progress bar drawn as a rect whose width is fullWidth x the amount.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace helpers {

class USlicedImageProgress : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> progressTransform;
    float fullWidth = 500.0f;

    float FillAmount() const;
    void SetFillAmount(float value);
};

} // namespace helpers
