/*
 * Holds overrides as id and value pairs in a separate list for each kind of property, written and
 * read by id or by name.
 */
#pragma once
// Per-renderer overrides of material properties, without a material copy.
// A renderer keeps a copy of the block it was given.
#include "engine/core/Color.h"
#include "engine/core/Vector4.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A declaration is enough here, as shared_ptr can hold an incomplete type.
class Texture2D;

class MaterialPropertyBlock {
public:
    void SetFloat(int id, float value);
    void SetFloat(const std::string& name, float value);
    void SetColor(int id, const Color& value);
    void SetColor(const std::string& name, const Color& value);
    void SetVector(int id, const Vector4& value);
    void SetVector(const std::string& name, const Vector4& value);
    void SetTexture(int id, std::shared_ptr<Texture2D> value);
    void SetTexture(const std::string& name, std::shared_ptr<Texture2D> value);

    // Missing properties answer 0, clear or null.
    float GetFloat(int id) const;
    float GetFloat(const std::string& name) const;
    Color GetColor(int id) const;
    Color GetColor(const std::string& name) const;
    Vector4 GetVector(int id) const;
    std::shared_ptr<Texture2D> GetTexture(int id) const;

    // Ask these first when a stored 0, clear or null must be told from a missing entry.
    bool HasFloat(int id) const;
    bool HasColor(int id) const;
    bool HasTexture(int id) const;
    // Counts entries, not values: a block holding one null texture is not empty.
    bool isEmpty() const { return floats.empty() && colors.empty() && vectors.empty() && textures.empty(); }
    void Clear();

private:
    // An id is unique within a list, but may appear in several lists at once.
    std::vector<std::pair<int, float>> floats;
    std::vector<std::pair<int, Color>> colors;
    std::vector<std::pair<int, Vector4>> vectors;
    std::vector<std::pair<int, std::shared_ptr<Texture2D>>> textures;
};

} // namespace engine
