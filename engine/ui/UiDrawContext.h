#pragma once
// What a graphic needs to append itself to the draw list: where its local
// space lands in window pixels, the clip of the masks above it and the alpha
// of the canvas groups above it.
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UiMesh.h"

#include <memory>
#include <string>

namespace engine {

class Camera;
class DrawList;
class Texture2D;
struct DrawCommand;

struct UiDrawContext {
    DrawList* list = nullptr;
    int view = 0;
    std::string source;
    Matrix4x4 localToWorld = Matrix4x4::identity();
    // Null for overlay canvases (canvas world space is screen pixels).
    Camera* camera = nullptr;
    float screenHeight = 0.0f;
    // Canvas groups and the graphic's tint, multiplied into every vertex.
    Color multiplier = Color::white();
    bool hasClip = false;
    // Window pixels, top-left origin.
    Rect clip;

    // A local point in window pixels (top-left origin).
    Vector2 ToDrawPixels(Vector2 local) const;
    // Screen pixels per local unit (for font sizes).
    float PixelScale() const;
    void DrawMesh(const UiMesh& mesh, std::shared_ptr<const Texture2D> texture, const Color& commandColor);
    // Applies the clip to a command just added.
    void Clip(DrawCommand& command) const;
};

} // namespace engine
