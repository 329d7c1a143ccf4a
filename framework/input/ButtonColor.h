#pragma once
// The colour a colour renderer assigns: with dontControlAlpha the target's
// current alpha replaces the given one.
#include "engine/core/Color.h"

namespace UniButton {

struct ButtonColor {
    static engine::Color Resolve(engine::Color wanted, const engine::Color& current, bool dontControlAlpha) {
        if (dontControlAlpha)
            wanted.a = current.a;
        return wanted;
    }
};

} // namespace UniButton
