#pragma once
// SDL key codes to the engine's.
#include "engine/input/KeyCode.h"

namespace engine {

class SdlKeyMap {
public:
    // KeyCode::None for keys the engine has no code for. `sdlKey` is an SDL_Keycode.
    static KeyCode FromSdl(int sdlKey);
};

} // namespace engine
