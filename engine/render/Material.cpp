/*
 * Stores surface properties as id and value pairs in four lists, one per kind, searched from the
 * front. The overloads taking a name turn it into an id with Shader::PropertyToID and forward to
 * the id versions. Setters overwrite an existing entry or append one, so an id occurs at most once
 * in a list, while getters fall back to a default and add nothing. A texture shares its entry with
 * its offset and scale.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace engine {

// The pointer leads into the vector, so it holds only until the next entry is appended to that
// list.
template <class T> T* Material::Find(std::vector<std::pair<int, T>>& list, int id) {
    for (auto& entry : list)
        if (entry.first == id)
            return &entry.second;
    return nullptr;
}

template <class T> const T* Material::Find(const std::vector<std::pair<int, T>>& list, int id) {
    for (const auto& entry : list)
        if (entry.first == id)
            return &entry.second;
    return nullptr;
}

// The name is looked up on the first call only; later calls reuse the static id.
int Material::ColorId() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

int Material::MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

// Storing white makes a new material answer white and report the property as present; without the
// entry, GetColor would answer clear.
Material::Material(std::string shaderName) : shader(std::move(shaderName)) {
    SetColor(Color::white());
}

std::shared_ptr<Material> Material::Create(const std::string& shaderName) {
    return std::make_shared<Material>(shaderName);
}

// Copies every property along with the name, shader and queue. Textures are held by shared
// pointer, so the clone refers to the same texture objects.
std::shared_ptr<Material> Material::Clone(const Material& original) {
    return std::make_shared<Material>(original);
}

// Built on the first call. The pointer is const but the material is not, so a change made through
// it shows for every holder.
const std::shared_ptr<Material>& Material::Default() {
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>("Default");
        m->name = "Default-Material";
        return m;
    }();
    return material;
}

// The same id may also sit in the float, vector or texture list; the kinds do not replace each
// other.
void Material::SetColor(int id, const Color& value) {
    if (Color* c = Find(colors, id))
        *c = value;
    else
        colors.emplace_back(id, value);
}
void Material::SetColor(const std::string& property, const Color& value) {
    SetColor(Shader::PropertyToID(property), value);
}
Color Material::GetColor(int id) const {
    const Color* c = Find(colors, id);
    return c ? *c : Color::clear();
}
Color Material::GetColor(const std::string& property) const {
    return GetColor(Shader::PropertyToID(property));
}

void Material::SetFloat(int id, float value) {
    if (float* f = Find(floats, id))
        *f = value;
    else
        floats.emplace_back(id, value);
}
void Material::SetFloat(const std::string& property, float value) {
    SetFloat(Shader::PropertyToID(property), value);
}
float Material::GetFloat(int id) const {
    const float* f = Find(floats, id);
    return f ? *f : 0.0f;
}
float Material::GetFloat(const std::string& property) const {
    return GetFloat(Shader::PropertyToID(property));
}

void Material::SetVector(int id, const Vector4& value) {
    if (Vector4* v = Find(vectors, id))
        *v = value;
    else
        vectors.emplace_back(id, value);
}
void Material::SetVector(const std::string& property, const Vector4& value) {
    SetVector(Shader::PropertyToID(property), value);
}
Vector4 Material::GetVector(int id) const {
    const Vector4* v = Find(vectors, id);
    return v ? *v : Vector4();
}
Vector4 Material::GetVector(const std::string& property) const {
    return GetVector(Shader::PropertyToID(property));
}

// Adds a slot with no texture, offset 0 and scale 1 when the id is new, so texture, offset and
// scale can be set in any order. The reference must not be kept: adding another slot may move the
// storage.
Material::TextureSlot& Material::Slot(int id) {
    if (TextureSlot* slot = Find(textures, id))
        return *slot;
    textures.emplace_back(id, TextureSlot{});
    return textures.back().second;
}

void Material::SetTexture(int id, std::shared_ptr<Texture2D> texture) {
    // Only the texture changes; an offset and scale set earlier stay in force.
    Slot(id).texture = std::move(texture);
}
void Material::SetTexture(const std::string& property, std::shared_ptr<Texture2D> texture) {
    SetTexture(Shader::PropertyToID(property), std::move(texture));
}
// Null means either no slot at all or a slot whose texture was never set or was set to null.
std::shared_ptr<Texture2D> Material::GetTexture(int id) const {
    const TextureSlot* slot = Find(textures, id);
    return slot ? slot->texture : nullptr;
}
std::shared_ptr<Texture2D> Material::GetTexture(const std::string& property) const {
    return GetTexture(Shader::PropertyToID(property));
}

void Material::SetTextureOffset(int id, const Vector2& offset) {
    Slot(id).offset = offset;
}
void Material::SetTextureOffset(const std::string& property, const Vector2& offset) {
    SetTextureOffset(Shader::PropertyToID(property), offset);
}
Vector2 Material::GetTextureOffset(int id) const {
    const TextureSlot* slot = Find(textures, id);
    return slot ? slot->offset : Vector2(0, 0);
}
Vector2 Material::GetTextureOffset(const std::string& property) const {
    return GetTextureOffset(Shader::PropertyToID(property));
}
void Material::SetTextureScale(int id, const Vector2& scale) {
    Slot(id).scale = scale;
}
void Material::SetTextureScale(const std::string& property, const Vector2& scale) {
    SetTextureScale(Shader::PropertyToID(property), scale);
}
Vector2 Material::GetTextureScale(int id) const {
    const TextureSlot* slot = Find(textures, id);
    return slot ? slot->scale : Vector2(1, 1);
}
Vector2 Material::GetTextureScale(const std::string& property) const {
    return GetTextureScale(Shader::PropertyToID(property));
}

// Looks through all four kinds. Setting just an offset or scale creates a slot, so the answer can
// be true while GetTexture gives null.
bool Material::HasProperty(int id) const {
    return Find(colors, id) || Find(floats, id) || Find(vectors, id) || Find(textures, id);
}
bool Material::HasProperty(const std::string& property) const {
    return HasProperty(Shader::PropertyToID(property));
}

// Replaces the lists rather than merging them: a property that only this material had is gone
// afterwards. The name, shader and renderQueue are kept.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    colors = other.colors;
    floats = other.floats;
    vectors = other.vectors;
    textures = other.textures;
}

// Nothing is cached here, so a change to the shader name counts from the next call.
bool Material::IsLit() const {
    return Shader::IsLit(shader);
}

} // namespace engine
