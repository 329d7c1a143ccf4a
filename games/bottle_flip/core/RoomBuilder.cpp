/*
 * Turns a RoomLayout into scene objects under one root. Build works in the room's local space,
 * where x runs from 0 to the layout's length and y 0 is the floor's top: it places the anchors
 * RoomDef refers to, then adds floor, furniture, props and back wall. Anchor makes the empty
 * marker objects and Block the boxes, with or without a collider.
 */
#include "games/bottle_flip/core/RoomBuilder.h"

#include "games/bottle_flip/core/RoomDef.h"
#include "games/bottle_flip/core/WorldControl.h"
#include "games/bottle_flip/props/PropFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"

namespace bottle_flip {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float DEPTH = 2.0f;
constexpr float FLOOR_THICKNESS = 0.5f;
constexpr float WALL_HEIGHT = 7.0f;

engine::Transform* Anchor(engine::Transform* parent, const std::string& name, const Vector3& at) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(at);
    return object->transform();
}

// A solid box from (x0, y0) to (x1, y1), its collider on the object and a cube drawn under it.
GameObject* Block(engine::Transform* parent, const std::string& name, float x0, float x1, float y0, float y1,
                  float depth, const Color& color, bool solid) {
    GameObject* object = GameObject::Create(name, parent);
    // The object sits at the box's centre, so x from 2 to 6 and y from 0 to 3 give (4, 1.5).
    object->transform()->SetLocalPosition({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, 0.0f});
    if (solid)
        object->AddComponent<engine::BoxCollider>()->SetSize({x1 - x0, y1 - y0, depth});
    // The scale goes on a child, so the object keeps its own scale and the collider's size is not
    // multiplied by it.
    GameObject* visual =
        engine::PrimitiveMesh::CreateObject(engine::PrimitiveType::Cube, "Visual", object->transform());
    visual->transform()->SetLocalScale({x1 - x0, y1 - y0, depth});
    visual->GetComponent<engine::MeshRenderer>()->material()->SetColor(color);
    return object;
}

} // namespace

// Looks the layer up by name and gives slot 8 that name only if the lookup fails, so an existing
// "Ground" layer keeps its number. Later calls find the name and return the same layer.
int RoomBuilder::GroundLayer() {
    int layer = engine::LayerMask::NameToLayer("Ground");
    if (layer < 0) {
        engine::LayerMask::SetLayerName(8, "Ground");
        layer = 8;
    }
    return layer;
}

RoomDef* RoomBuilder::Build(const RoomLayout& layout, engine::Transform* parent) {
    GameObject* root = GameObject::Create("Room_" + layout.name, parent);
    auto* room = root->AddComponent<RoomDef>();
    engine::Transform* t = root->transform();
    room->startPoint = Anchor(t, "StartPoint", {0.0f, 0.0f, 0.0f});
    room->endPoint = Anchor(t, "EndPoint", {layout.length, 0.0f, 0.0f});
    room->spawnPoint = Anchor(t, "SpawnPoint", {layout.spawn.x, layout.spawn.y, 0.0f});
    for (std::size_t i = 0; i < layout.savePoints.size(); ++i)
        room->savePoints.emplace_back(
            Anchor(t, "SavePoint" + std::to_string(i), {layout.savePoints[i].x, layout.savePoints[i].y, 0.0f}));
    // Left empty when the layout has no finish, which RoomDef takes to mean that a separate finish
    // room follows.
    if (layout.finish)
        room->finishPos = Anchor(t, "FinishPos", {layout.finish->x, layout.finish->y, 0.0f});
    room->canBeSpawnRoom = layout.canBeSpawnRoom;
    room->canBeLastRoom = layout.canBeLastRoom;

    // The box lies below y 0 so that its top is the level on which furniture stands. It is 4 deep
    // against the furniture's 2, leaving 1 free in front and behind.
    GameObject* floor = Block(t, "Floor", 0.0f, layout.length, -FLOOR_THICKNESS, 0.0f, DEPTH + 2.0f,
                              Color(0.93f, 0.9f, 0.84f, 1.0f), true);
    // GroundCollisionSound recognises the floor by this layer.
    floor->SetLayer(GroundLayer());
    for (std::size_t i = 0; i < layout.furniture.size(); ++i) {
        const FurnitureBox& box = layout.furniture[i];
        // Tops a little lighter than the sides would need a second mesh; one warm tone reads well enough.
        const float shade = 0.45f + 0.08f * static_cast<float>(i % 3);
        // The shade cycles through 0.45, 0.53 and 0.61, so neighbouring boxes in the list differ
        // in tone.
        Block(t, "Furniture" + std::to_string(i), box.x0, box.x1, 0.0f, box.top, DEPTH,
              Color(shade + 0.2f, shade, shade * 0.6f, 1.0f), true);
    }
    for (const PropDef& prop : layout.props)
        PropFactory::Build(prop, t);
    // Built without a collider, so the wall is only a backdrop and stops nothing.
    GameObject* wall =
        Block(t, "Wall", 0.0f, layout.length, 0.0f, WALL_HEIGHT, 0.2f, Color(0.55f, 0.7f, 0.95f, 1.0f), false);
    // Block centres boxes at z 0, so the wall is moved back to z 1.6. Being 0.2 thick it starts at
    // 1.5, behind the furniture that ends at 1 and still above the floor that reaches 2.
    wall->transform()->SetLocalPosition({layout.length * 0.5f, WALL_HEIGHT * 0.5f, DEPTH * 0.5f + 0.6f});
    root->AddComponent<CheckpointCreator>()->room = room;
    return room;
}

} // namespace bottle_flip
