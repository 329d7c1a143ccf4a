/*
 * Awake caches the scroll view, its rect and its content; CenterOnItem does nothing while one of
 * them is missing.
 */
#include "helpers/ScrollToSelected.h"

#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace helpers {

void ScrollToSelected::Awake() {
    scrollRect = GetComponent<engine::ScrollRect>();
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    if (scrollRect)
        contentPanel = scrollRect->content;
}

void ScrollToSelected::CenterOnItem(engine::RectTransform* selected, float yOffset) {
    if (!selected || !scrollRect || !rectTransform || !contentPanel)
        return;
    // The item's local position is read below and must be relative to the content.
    if (selected->parent() != contentPanel.get())
        selected->SetParent(contentPanel.get());
    selectedRectTransform = selected;
    const float d = rectTransform->localPosition().y - selected->localPosition().y;
    const float contentHeight = contentPanel->rect().height;
    const float span = contentHeight - rectTransform->rect().height;
    if (span == 0.0f)
        return; // the list fits: nothing to scroll
    // With content 1000 high, a view of 400, d 700 and no offset, the position is (1000 - 700) /
    // 600 = 0.5.
    scrollRect->SetNormalizedPosition({0.0f, engine::Mathf::Clamp01((contentHeight - d - yOffset) / span)});
}

} // namespace helpers
