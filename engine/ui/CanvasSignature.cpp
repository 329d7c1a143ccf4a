/*
 * Folds the state that layout and raycasts read into 64-bit hashes, one for each rect node reached
 * and one for the canvas. Of takes the surroundings first, then Walk goes down the rect nodes:
 * each is hashed on its own, handed to the visitor and folded into the canvas's hash, children
 * before their parent. AddOwn gathers a node's values and components, with AddLayout for the
 * layout types; AddTree folds a child that is no rect transform into its parent's hash. The one
 * piece of shared state is volatileCount, which grows when a layout component is not recognised,
 * so that the hash of its node cannot repeat.
 */
#include "engine/ui/CanvasSignature.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeMemo.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <bit>
#include <string_view>
#include <typeinfo>

namespace engine {
namespace {

// Each overload ends in the 64-bit one, which takes a whole word per round instead of a byte. The
// order of the Add calls is part of the result, so callers must add fields in a fixed order.
struct Hasher {
    // FNV-1a over words: cheap, and good enough to tell states apart.
    std::uint64_t h = 0xcbf29ce484222325ull;
    void Add(std::uint64_t v) {
        h ^= v;
        h *= 0x100000001b3ull;
    }
    // Hashed by bit pattern: 0.0f and -0.0f compare equal but hash differently, which costs at
    // most a needless layout pass.
    void Add(float v) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
    void Add(bool v) { Add(static_cast<std::uint64_t>(v ? 1 : 2)); }
    // Goes through 32 unsigned bits, so a negative value is not sign-extended: -1 is added as
    // 0xffffffff.
    void Add(int v) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
    // Adds the identity, not the content. Pointers of other object types land here and not in the
    // bool overload, because conversion to const void* ranks above conversion to bool.
    void Add(const void* p) { Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
    void Add(const Vector2& v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(const Vector3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(const Rect& r) {
        Add(r.x);
        Add(r.y);
        Add(r.width);
        Add(r.height);
    }
    template <class E>
    requires std::is_enum_v<E>
    void Add(E e) { Add(static_cast<int>(e)); }
    // Hashes the characters. std::hash only promises equal results within one run of the program,
    // so these hashes must not be stored or compared between runs.
    void Add(const std::string& s) { Add(static_cast<std::uint64_t>(std::hash<std::string_view>{}(s))); }
};

// Never reset. AddOwn adds the value just after raising it, so two walks over the same unknown
// component add different numbers.
std::uint64_t volatileCount = 0;

// Shared by the grid and the line groups; the child alignment goes in along with the four
// paddings.
void AddPadding(Hasher& h, const LayoutGroup& group) {
    h.Add(group.padding().left);
    h.Add(group.padding().right);
    h.Add(group.padding().top);
    h.Add(group.padding().bottom);
    h.Add(group.childAlignment());
}

// The fields of a layout element or controller; false for a type not known.
enum LayoutType : std::intptr_t { OTHER, TEXT, IMAGE, FITTER, GRID, LINE_GROUP };

// The first four types must match exactly, while a line group is recognised through any subclass.
// A class derived from Text therefore comes out as OTHER, and its node counts as changed on every
// walk.
LayoutType LayoutTypeOf(const Component& component) {
    // Asked for every layout component of every walk: one lookup, not a
    // chain of type comparisons.
    static constinit TypeMemo memo([](const Component& c) -> std::intptr_t {
        const std::type_info& type = typeid(c);
        if (type == typeid(Text))
            return TEXT;
        if (type == typeid(Image))
            return IMAGE;
        if (type == typeid(ContentSizeFitter))
            return FITTER;
        if (type == typeid(GridLayoutGroup))
            return GRID;
        return dynamic_cast<const HorizontalOrVerticalLayoutGroup*>(&c) ? LINE_GROUP : OTHER;
    });
    return static_cast<LayoutType>(memo.Of(component));
}

// Adds the fields as a side effect and returns true; for OTHER it adds nothing and returns false,
// and the caller then adds the volatile count. A new field that affects layout has to be added
// here, or a change to it leaves the hash as it was.
bool AddLayout(Hasher& h, const Component& component) {
    const LayoutType type = LayoutTypeOf(component);
    if (type == TEXT) {
        const auto& text = static_cast<const Text&>(component);
        h.Add(text.text());
        h.Add(text.fontSize());
        h.Add(text.fontStyle());
        h.Add(text.horizontalOverflow());
        h.Add(text.verticalOverflow());
        h.Add(text.supportRichText());
        h.Add(text.lineSpacing());
        return true;
    }
    if (type == IMAGE) {
        const auto& image = static_cast<const Image&>(component);
        // The sprite goes in by identity and, if there is one, by its rect and pixels per unit, so
        // a change inside the same sprite object shows as well. Without a sprite only the null
        // pointer is added.
        h.Add(image.sprite().get());
        if (image.sprite()) {
            h.Add(image.sprite()->rect());
            h.Add(image.sprite()->pixelsPerUnit());
        }
        h.Add(image.type());
        return true;
    }
    if (type == FITTER) {
        const auto& fitter = static_cast<const ContentSizeFitter&>(component);
        h.Add(fitter.horizontalFit());
        h.Add(fitter.verticalFit());
        return true;
    }
    if (type == GRID) {
        const auto& grid = static_cast<const GridLayoutGroup&>(component);
        AddPadding(h, grid);
        h.Add(grid.startCorner());
        h.Add(grid.startAxis());
        h.Add(grid.cellSize());
        h.Add(grid.spacing());
        h.Add(grid.constraint());
        h.Add(grid.constraintCount());
        return true;
    }
    if (type == LINE_GROUP) {
        const auto* group = static_cast<const HorizontalOrVerticalLayoutGroup*>(&component);
        AddPadding(h, *group);
        h.Add(group->spacing());
        h.Add(group->childForceExpandWidth());
        h.Add(group->childForceExpandHeight());
        h.Add(group->childControlWidth());
        h.Add(group->childControlHeight());
        // Subclasses share this branch and may hold equal values, so the concrete type is added to
        // keep them apart.
        h.Add(static_cast<const void*>(&typeid(component)));
        return true;
    }
    return false;
}

// A null camera still adds its null pointer, so gaining or losing a camera changes the hash.
void AddCamera(Hasher& h, const Camera* camera) {
    h.Add(camera);
    if (!camera)
        return;
    // Five points in general position pin down the projection.
    static const Vector3 probes[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
    for (const Vector3& probe : probes)
        h.Add(camera->WorldToScreenPoint(probe));
    // CanvasSystem treats a rect with a corner nearer than this plane as off screen, so it decides
    // hits too.
    h.Add(camera->nearClipPlane);
    h.Add(camera->isActiveAndEnabled());
}

// The node's own state: its object, transform values and components. `rect`
// is the node as a rect transform, or null.
void AddOwn(Hasher& h, const Transform& node, const RectTransform* rect) {
    const GameObject* object = node.gameObject();
    h.Add(object);
    h.Add(object->activeSelf());
    h.Add(object->IsDestroyRequested());
    h.Add(node.localPosition());
    const Quaternion& rotation = node.localRotation();
    h.Add(rotation.x);
    h.Add(rotation.y);
    h.Add(rotation.z);
    h.Add(rotation.w);
    h.Add(node.localScale());
    if (rect) {
        h.Add(rect->anchorMin());
        h.Add(rect->anchorMax());
        h.Add(rect->pivot());
        h.Add(rect->sizeDelta());
    }
    for (const auto& owned : object->Components()) {
        const Component& component = *owned;
        // The transform itself: its values are in already.
        if (&component == &node)
            continue;
        // With the pointers added in component order, adding, removing or replacing a component
        // changes the hash even if no value differs.
        h.Add(&component);
        h.Add(component.IsDestroyRequested());
        // The kinds are bits and one component can carry several, so the tests below are separate
        // ifs; only the scaler test is skipped for a canvas.
        std::uint32_t kinds = ComponentKinds::Of(component);
        if (kinds & ComponentKinds::BEHAVIOUR)
            h.Add(static_cast<const Behaviour&>(component).enabled());
        if (kinds & ComponentKinds::GRAPHIC) {
            const auto& graphic = static_cast<const Graphic&>(component);
            h.Add(graphic.raycastTarget());
            h.Add(graphic.maskable());
        }
        if (kinds & ComponentKinds::CANVAS_GROUP) {
            const auto& group = static_cast<const CanvasGroup&>(component);
            h.Add(group.alpha());
            h.Add(group.interactable());
            h.Add(group.blocksRaycasts());
            h.Add(group.ignoreParentGroups());
        }
        if (kinds & ComponentKinds::MASK)
            h.Add(static_cast<const Mask&>(component).showMaskGraphic());
        // AddLayout runs only for layout kinds, and the count is raised only when it returns
        // false.
        if ((kinds & (ComponentKinds::LAYOUT_ELEMENT | ComponentKinds::LAYOUT_CONTROLLER)) && !AddLayout(h, component))
            h.Add(++volatileCount);
        if (kinds & ComponentKinds::CANVAS) {
            const auto& canvas = static_cast<const Canvas&>(component);
            h.Add(canvas.renderMode());
            h.Add(canvas.sortingOrder());
            h.Add(canvas.worldCamera().get());
            h.Add(canvas.planeDistance());
            h.Add(canvas.scaleFactor());
            h.Add(canvas.referencePixelsPerUnit());
        } else if (kinds & ComponentKinds::CANVAS_SCALER) {
            const auto& scaler = static_cast<const CanvasScaler&>(component);
            h.Add(scaler.uiScaleMode());
            h.Add(scaler.scaleFactor());
            h.Add(scaler.referenceResolution());
            h.Add(scaler.screenMatchMode());
            h.Add(scaler.matchWidthOrHeight());
            h.Add(scaler.referencePixelsPerUnit());
        }
    }
}

// A whole subtree; below an inactive object only its being off counts
// (all of it with the frame caches off).
void AddTree(Hasher& h, const Transform& node) {
    // A rect transform met in here has its anchors and size hashed but is never handed to a
    // visitor.
    AddOwn(h, node, RectTransform::From(&node));
    // The node's own state is in already; this leaves out its children.
    if (!node.gameObject()->activeSelf() && FrameCachesEnabled())
        return;
    h.Add(node.childCount());
    for (int i = 0; i < node.childCount(); ++i)
        AddTree(h, *node.GetChild(i));
}

// A rect node's hash covers its own state and which children it has, in
// order. A child that is no rect transform is folded in whole: the layout
// never goes below it, so a change there counts as a change of this node.
// Below an inactive object nothing is laid out or hit; its activation is a
// change of its own.
void Walk(RectTransform& node, Hasher& all, const CanvasSignature::NodeVisit& visit) {
    // A fresh hasher per node keeps rect descendants out of this hash. If only a grandchild's size
    // changes, its own hash and the canvas's differ while this one stays, which is how
    // CanvasSystem finds the nodes to lay out.
    Hasher h;
    const GameObject* object = node.gameObject();
    bool active = object->activeSelf();
    if (!active && FrameCachesEnabled()) {
        // Nothing of an inactive element is laid out or hit: only its being
        // off counts (turned on again, it differs and is laid out).
        h.Add(object);
        h.Add(false);
        h.Add(object->IsDestroyRequested());
        h.Add(static_cast<const void*>(&node));
        all.Add(h.h);
        if (visit)
            visit(node, h.h);
        return;
    }
    AddOwn(h, node, &node);
    int count = node.childCount();
    h.Add(count);
    for (int i = 0; i < count; ++i) {
        Transform* child = node.GetChild(i);
        // The pointer goes in for every child, rect or not, so adding, removing or reordering
        // children changes this node.
        h.Add(static_cast<const void*>(child));
        if (RectTransform* rect = RectTransform::From(child)) {
            // An inactive node gets this far only with the frame caches off; its rect children are
            // then listed but not walked.
            if (active)
                Walk(*rect, all, visit);
        } else {
            AddTree(h, *child);
        }
    }
    all.Add(h.h);
    if (visit)
        visit(node, h.h);
}

} // namespace

namespace {
void AddSurroundings(Hasher& h, const Canvas& canvas) {
    h.Add(&canvas);
    h.Add(Screen::width());
    h.Add(Screen::height());
    if (const Transform* parent = canvas.transform()->parent()) {
        // The whole world matrix of the parent stands for all ancestors, so moving, turning or
        // scaling one of them shows without a walk upwards.
        Matrix4x4 toWorld = parent->localToWorldMatrix();
        for (int i = 0; i < 16; ++i)
            h.Add(toWorld[i]);
        h.Add(parent->gameObject()->activeInHierarchy());
    }
    AddCamera(h, canvas.EventCamera());
}
} // namespace

// Needs no walk of the tree, so CanvasSystem can compare it cheaply on each call.
std::uint64_t CanvasSignature::Surroundings(const Canvas& canvas) {
    Hasher h;
    AddSurroundings(h, canvas);
    return h.h;
}

// Only the difference between two readings means something: if it grew during a walk, an unknown
// layout type was met.
std::uint64_t CanvasSignature::Volatiles() {
    return volatileCount;
}

// If the canvas's own transform is no rect transform, the whole tree goes through AddTree and the
// visitor is never called.
std::uint64_t CanvasSignature::Of(Canvas& canvas, const NodeVisit& visit) {
    Hasher h;
    AddSurroundings(h, canvas);
    Transform* root = canvas.transform();
    if (RectTransform* rect = RectTransform::From(root))
        Walk(*rect, h, visit);
    else
        AddTree(h, *root);
    return h.h;
}

} // namespace engine
