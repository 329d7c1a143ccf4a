/*
 * Keeps property overrides in one list per kind, with Put and Get doing the work for all of them.
 * Names become ids through Shader::PropertyToID, then take the same path as the id overloads.
 * Reading a property that was never set gives a default and stores nothing.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Overwrites the entry in place or appends a new one, so each id occurs once per list and setting
// it twice keeps the later value. The value is taken by copy and moved in, which spares a second
// reference count change for textures.
template <class T> void Put(std::vector<std::pair<int, T>>& list, int id, T value) {
    for (auto& entry : list)
        if (entry.first == id) {
            entry.second = std::move(value);
            return;
        }
    list.emplace_back(id, std::move(value));
}

// Null when the id is absent. The pointer is good only until the list next changes, so the callers
// copy the value out at once.
template <class T> const T* Get(const std::vector<std::pair<int, T>>& list, int id) {
    for (const auto& entry : list)
        if (entry.first == id)
            return &entry.second;
    return nullptr;
}

} // namespace

void MaterialPropertyBlock::SetFloat(int id, float value) {
    Put(floats, id, value);
}
void MaterialPropertyBlock::SetFloat(const std::string& name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetColor(int id, const Color& value) {
    Put(colors, id, value);
}
void MaterialPropertyBlock::SetColor(const std::string& name, const Color& value) {
    SetColor(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetVector(int id, const Vector4& value) {
    Put(vectors, id, value);
}
void MaterialPropertyBlock::SetVector(const std::string& name, const Vector4& value) {
    SetVector(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetTexture(int id, std::shared_ptr<Texture2D> value) {
    Put(textures, id, std::move(value));
}
void MaterialPropertyBlock::SetTexture(const std::string& name, std::shared_ptr<Texture2D> value) {
    SetTexture(Shader::PropertyToID(name), std::move(value));
}

float MaterialPropertyBlock::GetFloat(int id) const {
    const float* v = Get(floats, id);
    return v ? *v : 0.0f;
}
float MaterialPropertyBlock::GetFloat(const std::string& name) const {
    return GetFloat(Shader::PropertyToID(name));
}
Color MaterialPropertyBlock::GetColor(int id) const {
    const Color* v = Get(colors, id);
    return v ? *v : Color::clear();
}
Color MaterialPropertyBlock::GetColor(const std::string& name) const {
    return GetColor(Shader::PropertyToID(name));
}
Vector4 MaterialPropertyBlock::GetVector(int id) const {
    const Vector4* v = Get(vectors, id);
    return v ? *v : Vector4();
}
std::shared_ptr<Texture2D> MaterialPropertyBlock::GetTexture(int id) const {
    const auto* v = Get(textures, id);
    return v ? *v : nullptr;
}

// Tells a float stored as 0 from one never set; GetFloat answers 0 for both.
bool MaterialPropertyBlock::HasFloat(int id) const {
    return Get(floats, id) != nullptr;
}
bool MaterialPropertyBlock::HasColor(int id) const {
    return Get(colors, id) != nullptr;
}
// True for a stored null texture as well, since the entry exists.
bool MaterialPropertyBlock::HasTexture(int id) const {
    return Get(textures, id) != nullptr;
}

// The vectors keep their capacity, so a block that is cleared and refilled need not allocate
// again.
void MaterialPropertyBlock::Clear() {
    floats.clear();
    colors.clear();
    vectors.clear();
    textures.clear();
}

} // namespace engine
