#pragma once
// A light as data. The first enabled directional light shades lit meshes
// (flat, one colour per face); the others are kept for the games.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public Behaviour {
public:
    Light();
    Light(const Light& other);

    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;

    void OnEnable() override;

private:
    friend class RenderSystem;
    bool registered = false;
};

} // namespace engine
