/*
 * Maps a graphic's local geometry to window pixels and appends it to the draw list with clip and
 * tint.
 */
#include "engine/ui/UiDrawContext.h"

#include "engine/core/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine {

Vector2 UiDrawContext::ToDrawPixels(Vector2 local) const {
    Vector3 world = localToWorld.MultiplyPoint3x4(Vector3(local.x, local.y, 0.0f));
    Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    // Flips y from a bottom to a top origin: at screenHeight 600, y 100 becomes 500.
    return {screen.x, screenHeight - screen.y};
}

float UiDrawContext::PixelScale() const {
    // Measures one local unit upwards from the origin, so transform and camera scaling both count.
    Vector2 a = ToDrawPixels({0.0f, 0.0f});
    Vector2 b = ToDrawPixels({0.0f, 1.0f});
    return (b - a).magnitude();
}

void UiDrawContext::Clip(DrawCommand& command) const {
    command.hasClip = hasClip;
    command.clip = clip;
}

void UiDrawContext::DrawMesh(const UiMesh& mesh, std::shared_ptr<const Texture2D> texture, const Color& commandColor) {
    // Leaves before BeginTriangles, so an empty mesh adds no command.
    if (!list || mesh.indices.empty())
        return;
    DrawCommand& command = list->BeginTriangles(view, source, commandColor, std::move(texture));
    Clip(command);
    for (const UiVertex& vertex : mesh.vertices)
        list->AddVertex(ToDrawPixels(vertex.position), Color32(vertex.color * multiplier), vertex.uv);
    // An incomplete triple at the end is ignored.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        list->AddTriangle(mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]);
    list->EndTriangles();
}

} // namespace engine
