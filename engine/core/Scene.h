#pragma once
#include <functional>
#include <string>

namespace engine {

// Names a loaded scene.
struct Scene {
    std::string name;
    int buildIndex = -1;
    int handle = 0;
    bool IsValid() const { return handle != 0; }
};

enum class LoadSceneMode { Single, Additive };

// Builds a scene's objects. Runs inside a BuildScope.
using SceneBuilder = std::function<void()>;

} // namespace engine
