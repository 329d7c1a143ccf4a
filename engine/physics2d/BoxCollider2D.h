#pragma once
// A rectangle of `size` centred on the offset.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D& other) = default;

    const Vector2& size() const { return sizeValue; }
    void SetSize(const Vector2& value);

protected:
    void BuildShapes(std::vector<Shape2D>& out) const override;

private:
    Vector2 sizeValue{1.0f, 1.0f};
};

} // namespace engine
