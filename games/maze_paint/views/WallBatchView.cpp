/*
 * Turns the grid's wall tiles into a single flat mesh. Start waits for the theme materials' init
 * event, since Build needs the shared wall material; Build then adds one quad per wall and hangs
 * the finished mesh on a new object.
 */
#include "games/maze_paint/views/WallBatchView.h"

#include "games/maze_paint/field/ObrintGrid.h"
#include "games/maze_paint/themes/ThemeMaterials.h"
#include "games/maze_paint/field/Tile.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace maze_paint {

void WallBatchView::Start() {
    if (!grid || !ThemeMaterials::HasInstance())
        return;
    engine::Ref<WallBatchView> self = this;
    ThemeMaterials::GetInstance()->initEvent.AddListener([self] {
        if (self)
            self->Build();
    });
}

void WallBatchView::Build() {
    // The renderer also serves as the mark that the mesh is built, so a repeated init event does
    // not add a second one.
    if (!grid || renderer)
        return;
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<int> triangles;
    for (const auto& tile : grid->allTiles) {
        if (!tile || tile->IsFree())
            continue;
        const engine::Vector3 centre = tile->transform()->localPosition();
        const engine::Vector3 scale = tile->transform()->localScale();
        // Half extents: a tile at x 3 with scale 1 covers x from 2.5 to 3.5.
        const float hx = 0.5f * scale.x, hz = 0.5f * scale.z;
        // Index of this quad's first vertex, taken before its four corners are added.
        const int first = static_cast<int>(mesh->vertices.size());
        for (const engine::Vector3& corner : {engine::Vector3(-hx, 0, -hz), engine::Vector3(-hx, 0, hz),
                                              engine::Vector3(hx, 0, hz), engine::Vector3(hx, 0, -hz)}) {
            mesh->vertices.push_back(centre + corner + engine::Vector3(0.0f, WALL_HEIGHT, 0.0f));
            mesh->normals.push_back(engine::Vector3::up());
            mesh->uv.emplace_back(corner.x > 0 ? 1.0f : 0.0f, corner.z > 0 ? 1.0f : 0.0f);
        }
        // Two triangles share the diagonal from the first to the third corner. For the second
        // wall, first is 4, giving 4, 5, 6 and 4, 6, 7.
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        ++walls;
    }
    mesh->SetTriangles(triangles);
    // The vertices are built from the tiles' local positions, so the parent has to share the
    // tiles' space for the mesh to line up.
    engine::GameObject* object = engine::GameObject::Create("Walls", grid->root ? grid->root.get() : transform());
    object->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(ThemeMaterials::GetInstance()->BlockTileMaterialLight);
}

} // namespace maze_paint
