#pragma once
// Surface settings shared by the renderers that use it (std::shared_ptr).
// A renderer's material() makes a private copy on first access, as the
// common engines do; sharedMaterial() is the shared one. The draw list reads
// "_Color" and "_MainTex" (with its offset and scale); the other named
// properties are kept for the games that set and read them.
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Texture2D;

class Material {
public:
    // Opaque meshes draw before transparent things (sprites, particles, text).
    static constexpr int QUEUE_OPAQUE = 2000;
    static constexpr int QUEUE_TRANSPARENT = 3000;

    explicit Material(std::string shader = "Standard");
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    static std::shared_ptr<Material> Create(const std::string& shader = "Standard");
    // A copy of a template (new Material(template)).
    static std::shared_ptr<Material> Clone(const Material& original);
    // The material renderers start with; one per process, shared by all.
    static const std::shared_ptr<Material>& Default();

    std::string name;
    std::string shader;
    // -1: the renderer's default queue.
    int renderQueue = -1;

    Color color() const { return GetColor(ColorId()); }
    void SetColor(const Color& value) { SetColor(ColorId(), value); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture(MainTexId()); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture(MainTexId(), std::move(texture)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(MainTexId()); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset(MainTexId(), offset); }
    Vector2 mainTextureScale() const { return GetTextureScale(MainTexId()); }
    void SetMainTextureScale(const Vector2& scale) { SetTextureScale(MainTexId(), scale); }

    // Missing properties answer 0, clear, null, offset 0 and scale 1.
    void SetColor(int id, const Color& value);
    void SetColor(const std::string& name, const Color& value);
    Color GetColor(int id) const;
    Color GetColor(const std::string& name) const;
    void SetFloat(int id, float value);
    void SetFloat(const std::string& name, float value);
    float GetFloat(int id) const;
    float GetFloat(const std::string& name) const;
    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    void SetVector(int id, const Vector4& value);
    void SetVector(const std::string& name, const Vector4& value);
    Vector4 GetVector(int id) const;
    Vector4 GetVector(const std::string& name) const;
    void SetTexture(int id, std::shared_ptr<Texture2D> texture);
    void SetTexture(const std::string& name, std::shared_ptr<Texture2D> texture);
    std::shared_ptr<Texture2D> GetTexture(int id) const;
    std::shared_ptr<Texture2D> GetTexture(const std::string& name) const;
    void SetTextureOffset(int id, const Vector2& offset);
    void SetTextureOffset(const std::string& name, const Vector2& offset);
    Vector2 GetTextureOffset(int id) const;
    Vector2 GetTextureOffset(const std::string& name) const;
    void SetTextureScale(int id, const Vector2& scale);
    void SetTextureScale(const std::string& name, const Vector2& scale);
    Vector2 GetTextureScale(int id) const;
    Vector2 GetTextureScale(const std::string& name) const;

    bool HasProperty(int id) const;
    bool HasProperty(const std::string& name) const;
    void CopyPropertiesFromMaterial(const Material& other);

    bool IsLit() const;

    static int ColorId();
    static int MainTexId();

private:
    struct TextureSlot {
        std::shared_ptr<Texture2D> texture;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };
    template <class T> static T* Find(std::vector<std::pair<int, T>>& list, int id);
    template <class T> static const T* Find(const std::vector<std::pair<int, T>>& list, int id);
    TextureSlot& Slot(int id);

    std::vector<std::pair<int, Color>> colors;
    std::vector<std::pair<int, float>> floats;
    std::vector<std::pair<int, Vector4>> vectors;
    std::vector<std::pair<int, TextureSlot>> textures;
};

} // namespace engine
