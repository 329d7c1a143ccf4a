/*
 * At 0.1 and 60 frames per second it rises 6 units a second.
 */
#include "helpers/TranslateUp.h"

#include "engine/core/Transform.h"

namespace helpers {

void TranslateUp::Update() {
    transform()->Translate(engine::Vector3{0.0f, moveUpPower, 0.0f});
}

} // namespace helpers
