#pragma once
// How time outside a clip or curve's range is mapped back into it.
namespace engine {

enum class WrapMode {
    Default = 0,      // use the owner's setting (the clip's, then the Animation's)
    Once = 1,         // play to the end, then stop (curves: clamp)
    Clamp = 1,        // same as Once
    Loop = 2,         // start again from the beginning
    PingPong = 4,     // run backwards and forwards
    ClampForever = 8, // hold the last pose and keep playing
};

} // namespace engine
