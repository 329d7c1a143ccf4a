#pragma once
// What an element asks of the layout: minimum, preferred and flexible sizes
// per axis. The layout pass calls CalculateLayoutInput* (children first)
// before reading the sizes.
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0.0f; }
    virtual float preferredWidth() const { return 0.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return 0.0f; }
    virtual float preferredHeight() const { return 0.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // The element with the highest priority on an object answers for it.
    virtual int layoutPriority() const { return 0; }
};

// Sets rect transforms: its own (ILayoutSelfController, run first on an
// object) or its children's. The pass sets widths top-down, then heights.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutSelfController : public ILayoutController {};

} // namespace engine
