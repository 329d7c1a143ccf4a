/*
 * Fills a place-name tag with its icon and text, and places the text according to the tag's
 * alignment. When it starts, it also moves its own object far away, independently of the filling.
 */
#include "games/taxi/driving/LocationControl.h"

#include "engine/core/GameObject.h"
#include "engine/lib/RichTextMesh.h"
#include "engine/render/SpriteRenderer.h"

namespace taxi {

namespace {
const engine::Vector3 OFF_SCREEN{-1000.0f, -1000.0f, 1.0f};
} // namespace

LocationControl::LocationControl() = default;

void LocationControl::Start() {
    transform()->SetPosition(OFF_SCREEN);
}

void LocationControl::setSpriteAndName(std::shared_ptr<engine::Sprite> sprite, const std::string& name) {
    // Icon and text are handled separately, so a tag missing one still gets the other.
    if (engine::SpriteRenderer* icon = LocationIndiator.get())
        icon->sprite = std::move(sprite);
    engine::RichTextMesh* text = locationText.get();
    if (!text)
        return;
    text->text = name;
    // Anchor, alignment and offset belong together: right-aligned text ends at x = -0.3, centred
    // text has its middle at 0.9, and left-aligned text begins at 2.14, all at the same height.
    switch (textAllignMent) {
    case TextAllignMent::Right:
        text->anchor = engine::TextAnchor::UpperRight;
        text->alignment = engine::TextAlignment::Right;
        text->transform()->SetLocalPosition({-0.3f, -0.55f, 0.0f});
        break;
    case TextAllignMent::Middle:
        text->anchor = engine::TextAnchor::UpperCenter;
        text->alignment = engine::TextAlignment::Center;
        text->transform()->SetLocalPosition({0.9f, -0.55f, 0.0f});
        break;
    case TextAllignMent::Left:
        text->anchor = engine::TextAnchor::UpperLeft;
        text->alignment = engine::TextAlignment::Left;
        text->transform()->SetLocalPosition({2.14f, -0.55f, 0.0f});
        break;
    }
}

void LocationControl::setLoationName(const std::string& name) {
    if (engine::RichTextMesh* text = locationText.get())
        text->text = name;
}

} // namespace taxi
