#pragma once
// The environment lighting: UpdateEnvironment makes the render system's
// ambient follow the sky, here the main directional light, so a scene that
// dims its sun also dims what the sun does not reach.
namespace engine {

class DynamicGI {
public:
    // The ambient of a sky lit by a sun of intensity 1 (the render system's default).
    static constexpr float SKY_AMBIENT = 0.4f;

    // ambient = SKY_AMBIENT x the main light's intensity (clamped to 0..1);
    // without a main light the ambient is left alone.
    static void UpdateEnvironment();
};

} // namespace engine
