#pragma once
// The starting point for a new lifecycle component: a GameBehaviour with no
// overrides.
#include "framework/support/game/GameBehaviour.h"

namespace GameFramework {

class GameBehaviourTemplate : public GameBehaviour {};

} // namespace GameFramework
