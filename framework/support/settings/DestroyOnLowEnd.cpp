/*
 * The switch is read once in Awake, so setting it later removes nothing.
 */
#include "framework/support/settings/DestroyOnLowEnd.h"

#include "framework/support/settings/Quality.h"

#include "engine/core/GameObject.h"

namespace UniApplication {

void DestroyOnLowEnd::Awake() {
    if (Quality::LowEnd())
        engine::Object::Destroy(gameObject());
}

} // namespace UniApplication
