// The environment update: the ambient follows the main light's intensity.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/DynamicGI.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

namespace {

TEST(DynamicGITest, AmbientFollowsTheSunAndStaysWithoutOne) {
    engine::Engine engine;
    engine::RenderSystem& render = engine::RenderSystem::Get();
    // A value the update does not give for any intensity tried below, so finding it again shows
    // the ambient was left alone.
    render.ambient = 0.25f;
    engine::DynamicGI::UpdateEnvironment();
    EXPECT_FLOAT_EQ(render.ambient, 0.25f) << "no main light";

    auto* sun = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
    // The ambient is 0.4 times the intensity, with the intensity capped at 1: 0.5 gives 0.2, and 3
    // gives 0.4 rather than 1.2.
    for (auto [intensity, ambient] : {std::pair{1.0f, 0.4f}, {0.5f, 0.2f}, {0.0f, 0.0f}, {3.0f, 0.4f}}) {
        sun->intensity = intensity;
        engine::DynamicGI::UpdateEnvironment();
        EXPECT_FLOAT_EQ(render.ambient, ambient) << intensity;
    }
}

} // namespace
