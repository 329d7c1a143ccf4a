#pragma once
// Scrolls the vertical list of the scroll view on its object so an item sits
// at its own height (minus an offset).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

namespace helpers {

class ScrollToSelected : public engine::Behaviour {
public:
    float scrollSpeed = 10.0f;

    void Awake() override;
    // Moves the item under the list's content when it is elsewhere.
    void CenterOnItem(engine::RectTransform* selected, float yOffset);

private:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> contentPanel;
    engine::Ref<engine::RectTransform> selectedRectTransform;
};

} // namespace helpers
