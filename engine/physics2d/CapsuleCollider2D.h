#pragma once
// A capsule fitted in `size`: two half circles joined by a rectangle along
// `direction`.
#include "engine/physics2d/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D : public Collider2D {
public:
    CapsuleCollider2D() = default;
    CapsuleCollider2D(const CapsuleCollider2D& other) = default;

    const Vector2& size() const { return sizeValue; }
    void SetSize(const Vector2& value);
    CapsuleDirection2D direction() const { return directionValue; }
    void SetDirection(CapsuleDirection2D value);

protected:
    void BuildShapes(std::vector<Shape2D>& out) const override;

private:
    Vector2 sizeValue{0.5f, 1.0f};
    CapsuleDirection2D directionValue = CapsuleDirection2D::Vertical;
};

} // namespace engine
