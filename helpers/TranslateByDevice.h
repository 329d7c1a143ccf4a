#pragma once
// On a tall screen, moves its UI rect by an offset once, at start.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace helpers {

class TranslateByDevice : public engine::Behaviour {
public:
    engine::Vector2 iphoneXTranslate;

    void CheckIphoneX();

    void Start() override;
};

} // namespace helpers
