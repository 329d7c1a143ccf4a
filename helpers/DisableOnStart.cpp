/*
 * Switches the object off from the component's own Start call.
 */
#include "helpers/DisableOnStart.h"

#include "engine/core/GameObject.h"

namespace helpers {

void DisableOnStart::Start() {
    gameObject()->SetActive(false);
}

} // namespace helpers
