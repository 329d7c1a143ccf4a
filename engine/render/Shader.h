#pragma once
// Shaders are names only: the draw list knows flat colour and one texture.
// A shader whose name starts with "Unlit", "Sprites" or "UI" is not lit.
// Property names map to stable ids, so code can look them up once.
#include <string>

namespace engine {

class Shader {
public:
    static int PropertyToID(const std::string& name);
    static const std::string& IDToProperty(int id);
    static bool IsLit(const std::string& shaderName);
};

} // namespace engine
