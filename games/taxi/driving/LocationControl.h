#pragma once
// A roadside place-name tag: an icon and a name laid out by the tag's
// alignment. The component sits on an empty child of the tag, so the move it
// makes when it starts (far out of the play area) takes only that child away
// and the tag stays where the road builder put it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {
class RichTextMesh;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace taxi {

enum class TextAllignMent { Left = 0, Middle = 1, Right = 2 };

class LocationControl : public engine::Behaviour {
public:
    LocationControl();
    LocationControl(const LocationControl& other) = default;

    engine::Ref<engine::SpriteRenderer> LocationIndiator;
    engine::Ref<engine::RichTextMesh> locationText;
    TextAllignMent textAllignMent = TextAllignMent::Left;

    void Start() override;

    void setSpriteAndName(std::shared_ptr<engine::Sprite> sprite, const std::string& name);
    void setLoationName(const std::string& name);
};

} // namespace taxi
