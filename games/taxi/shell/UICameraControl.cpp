/*
 * Awake passes the static slot and this object's own scene-load subscription to the shared
 * keep-one-instance helper.
 */
#include "games/taxi/shell/UICameraControl.h"

#include "games/taxi/shell/KeptForGameScene.h"

namespace taxi {

engine::Ref<UICameraControl> UICameraControl::Instance;

void UICameraControl::Awake() {
    ClaimKeptInstance(Instance, this, sceneLoads);
}

} // namespace taxi
