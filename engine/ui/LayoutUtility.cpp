#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/ILayoutElement.h"

#include <functional>
#include <vector>

namespace engine {
namespace {

bool Live(const Component* component) {
    return !(ComponentKinds::Of(*component) & ComponentKinds::BEHAVIOUR) ||
           static_cast<const Behaviour*>(component)->isActiveAndEnabled();
}

float Property(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& read, float fallback) {
    float value = fallback;
    int priority = -2147483647;
    for (const auto& component : rect.gameObject()->Components()) {
        if (!(ComponentKinds::Of(*component) & ComponentKinds::LAYOUT_ELEMENT))
            continue;
        auto* element = ComponentCast::As<const ILayoutElement>(component.get());
        if (!element || !Live(component.get()))
            continue;
        float answer = read(*element);
        if (answer < 0.0f)
            continue;
        if (element->layoutPriority() > priority) {
            priority = element->layoutPriority();
            value = answer;
        } else if (element->layoutPriority() == priority && answer > value) {
            value = answer;
        }
    }
    return value;
}

struct Node {
    RectTransform* rect;
    std::vector<ILayoutElement*> elements;
    std::vector<ILayoutController*> controllers;
};

void Gather(RectTransform* rect, std::vector<Node>& out) {
    if (!rect->gameObject()->activeInHierarchy())
        return;
    Node node{rect, {}, {}};
    for (const auto& component : rect->gameObject()->Components()) {
        if (!(ComponentKinds::Of(*component) & (ComponentKinds::LAYOUT_ELEMENT | ComponentKinds::LAYOUT_CONTROLLER)))
            continue;
        if (!Live(component.get()) || component->IsDestroyRequested())
            continue;
        if (auto* element = ComponentCast::As<ILayoutElement>(component.get()))
            node.elements.push_back(element);
        if (auto* self = ComponentCast::As<ILayoutSelfController>(component.get()))
            node.controllers.insert(node.controllers.begin(), self);
        else if (auto* controller = ComponentCast::As<ILayoutController>(component.get()))
            node.controllers.push_back(controller);
    }
    out.push_back(std::move(node));
    for (int i = 0; i < rect->childCount(); ++i)
        if (auto* child = RectTransform::From(rect->GetChild(i)))
            Gather(child, out);
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    // Never below the minimum.
    float preferred = axis == 0 ? Property(
                                      rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                                : Property(
                                      rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    return Mathf::Max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root)
        return;
    std::vector<Node> nodes;
    Gather(root, nodes);
    bool any = false;
    for (const Node& node : nodes)
        any = any || !node.elements.empty() || !node.controllers.empty();
    if (!any)
        return;
    // Inputs children first (pre-order reversed puts every child before its
    // parent), controllers parents first.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        for (ILayoutElement* element : it->elements)
            element->CalculateLayoutInputHorizontal();
    for (const Node& node : nodes)
        for (ILayoutController* controller : node.controllers)
            controller->SetLayoutHorizontal();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        for (ILayoutElement* element : it->elements)
            element->CalculateLayoutInputVertical();
    for (const Node& node : nodes)
        for (ILayoutController* controller : node.controllers)
            controller->SetLayoutVertical();
}

} // namespace engine
