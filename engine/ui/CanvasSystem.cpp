/*
 * Takes the root canvases through layout, raycasts and drawing, redoing work only where something
 * changed. LayOut scales and fits the canvases, finds changed nodes by their CanvasSignature
 * hashes and has RelayOut rebuild the subtrees around them. Elements then walks the trees into one
 * back-to-front list of graphics with their corners, clip and alpha, which both RaycastAll and
 * Draw read. The layout result and the element list are reused while the CanvasMarks count and the
 * canvases' surroundings stay the same, so a change inside a canvas has to be marked to be
 * noticed. Draw lays out first by itself; RaycastAll does not, and works on the layout as it
 * stands.
 */
#include "engine/ui/CanvasSystem.h"

#include "engine/core/CanvasMarks.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/pointer/ColliderPresses.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawKey.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSignature.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiDrawContext.h"

#include <algorithm>

namespace engine {
namespace {

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// The upright box around the four corners. For a turned rect it is larger than the rect: a square
// with side 2 turned by 45 degrees about the origin gives about -1.41 to 1.41 on both axes.
Rect Bounds(const std::array<Vector2, 4>& corners) {
    Vector2 min = corners[0], max = corners[0];
    for (const Vector2& c : corners) {
        min = Vector2::Min(min, c);
        max = Vector2::Max(max, c);
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

// Rects that do not meet give an empty result, not a negative size: x ranges 0 to 10 and 20 to 30
// give xMin 20 and xMax 10, which is raised to 20, so the width is 0.
Rect Intersect(const Rect& a, const Rect& b) {
    float xMin = Mathf::Max(a.xMin(), b.xMin()), yMin = Mathf::Max(a.yMin(), b.yMin());
    float xMax = Mathf::Min(a.xMax(), b.xMax()), yMax = Mathf::Min(a.yMax(), b.yMax());
    return Rect::MinMaxRect(xMin, yMin, Mathf::Max(xMin, xMax), Mathf::Max(yMin, yMax));
}

bool Live(const Behaviour* behaviour) {
    return behaviour && behaviour->isActiveAndEnabled();
}

// One per root canvas, passed by reference so that depth keeps counting across the whole tree. It
// holds the visitor by reference, so the visitor must outlive it.
struct Walk {
    const std::function<void(const CanvasSystem::Element&)>& visit;
    Canvas* canvas;
    Camera* camera;
    int depth = 0;
};

// Passed by value: what a node changes reaches its descendants but not its siblings. The clip
// means something only while hasClip is true.
struct Inherited {
    float alpha = 1.0f;
    bool blocks = true;
    bool hasClip = false;
    Rect clip;
};

// The rect's corners on screen, from its world matrix.
bool Corners(const RectTransform& rect, const Matrix4x4& toWorld, Camera* camera, std::array<Vector2, 4>& out) {
    Rect r = rect.rect();
    const Vector3 local[4] = {
        {r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}};
    for (int i = 0; i < 4; ++i) {
        Vector3 world = toWorld.MultiplyPoint3x4(local[i]);
        // Without a camera, world units are taken as screen pixels.
        if (!camera) {
            out[i] = {world.x, world.y};
            continue;
        }
        Vector3 screen = camera->WorldToScreenPoint(world);
        // One corner nearer than the near plane rules out the whole rect. The output may then be
        // half filled, so callers must go by the return value.
        if (screen.z < camera->nearClipPlane)
            return false;
        out[i] = {screen.x, screen.y};
    }
    return true;
}

// Declared ahead because Visit and VisitHidden call each other.
void Visit(Transform* node, const Matrix4x4& parentToWorld, Inherited state, Walk& walk);

// Below a hidden, non-blocking group: only a group that ignores its parents
// starts a normal walk again.
void VisitHidden(Transform* node, const Inherited& state, Walk& walk) {
    GameObject* object = node->gameObject();
    if (!object->activeInHierarchy() || object->IsDestroyRequested())
        return;
    for (const auto& owned : object->Components()) {
        if (!(ComponentKinds::Of(*owned) & ComponentKinds::CANVAS_GROUP))
            continue;
        auto* group = static_cast<CanvasGroup*>(owned.get());
        if (Live(group) && !group->IsDestroyRequested() && group->ignoreParentGroups()) {
            Transform* parent = node->parent();
            // The state still carries the hidden alpha; Visit meets this same group and resets it,
            // while the clip from above stays in force. The matrix is fetched anew because the
            // hidden walk does not carry one down.
            Visit(node, parent ? parent->localToWorldMatrix() : Matrix4x4::identity(), state, walk);
            return;
        }
    }
    for (int i = 0; i < node->childCount(); ++i)
        VisitHidden(node->GetChild(i), state, walk);
}

// The order matters: groups change the state first, then the node's own graphics are reported,
// then its mask narrows the clip, and only then come the children.
void Visit(Transform* node, const Matrix4x4& parentToWorld, Inherited state, Walk& walk) {
    GameObject* object = node->gameObject();
    if (!object->activeInHierarchy() || object->IsDestroyRequested())
        return;
    RectTransform* rect = RectTransform::From(node);
    // The transform's own kept matrix is this same product, unless the walk
    // started below an identity that the transform does not have.
    Matrix4x4 toWorld =
        FrameCachesEnabled() && node->parent()
            ? node->localToWorldMatrix()
            : parentToWorld * Matrix4x4::TRS(node->localPosition(), node->localRotation(), node->localScale());

    // One look at the components: groups, masks and graphics.
    Graphic* graphics[4];
    int graphicCount = 0;
    bool masking = false, hidesMaskGraphic = false;
    for (const auto& owned : object->Components()) {
        std::uint32_t kinds = ComponentKinds::Of(*owned);
        // Components of other kinds are skipped before the cast to Behaviour, which relies on the
        // kind bits.
        if (!(kinds & (ComponentKinds::GRAPHIC | ComponentKinds::CANVAS_GROUP | ComponentKinds::MASK |
                       ComponentKinds::RECT_MASK)))
            continue;
        auto* behaviour = static_cast<Behaviour*>(owned.get());
        if (!Live(behaviour) || behaviour->IsDestroyRequested())
            continue;
        if (kinds & ComponentKinds::CANVAS_GROUP) {
            auto* group = static_cast<CanvasGroup*>(behaviour);
            // The reset comes before the group's own values are applied. Under a parent at 0.5, a
            // group at 0.8 gives 0.4; if it ignores its parents it gives 0.8.
            if (group->ignoreParentGroups()) {
                state.alpha = 1.0f;
                state.blocks = true;
            }
            state.alpha *= Mathf::Clamp01(group->alpha());
            state.blocks = state.blocks && group->blocksRaycasts();
        }
        // A mask on a node that is no rect transform has no area and does not clip.
        if (kinds & (ComponentKinds::MASK | ComponentKinds::RECT_MASK))
            masking = rect != nullptr;
        if (kinds & ComponentKinds::MASK)
            hidesMaskGraphic = !static_cast<Mask*>(behaviour)->showMaskGraphic();
        // The array has room for four live graphics; further ones on the same object are passed
        // over.
        if ((kinds & ComponentKinds::GRAPHIC) && graphicCount < 4)
            graphics[graphicCount++] = static_cast<Graphic*>(behaviour);
    }

    // A subtree faded out and letting pointers through shows nothing and
    // takes no hit; only a group below that ignores its parents can bring
    // something back, so the walk looks for one and skips the rest.
    if (state.alpha <= 0.0f && !state.blocks) {
        for (int i = 0; i < node->childCount(); ++i)
            VisitHidden(node->GetChild(i), state, walk);
        return;
    }

    std::array<Vector2, 4> corners{};
    // Corners are worked out only when a graphic or a mask needs them.
    bool onScreen = rect && (graphicCount > 0 || masking) && Corners(*rect, toWorld, walk.camera, corners);
    for (int i = 0; rect && i < graphicCount; ++i) {
        CanvasSystem::Element element;
        element.graphic = graphics[i];
        element.canvas = walk.canvas;
        element.camera = walk.camera;
        element.corners = corners;
        element.onScreen = onScreen;
        element.localToWorld = toWorld;
        // A graphic that is not maskable ignores the clip from above, though its children still
        // inherit it.
        element.hasClip = state.hasClip && graphics[i]->maskable();
        element.clip = state.clip;
        element.alpha = state.alpha;
        element.blocksRaycasts = state.blocks;
        // A mask graphic that is not shown stays in the list: Draw skips it, but RaycastAll does
        // not look at this flag, so it can still be hit.
        element.visible = !hidesMaskGraphic;
        // Counts parents before children and earlier siblings before later ones, so a higher depth
        // lies further in front within the canvas.
        element.depth = walk.depth++;
        walk.visit(element);
    }

    // Done after the graphics above, so the mask's own graphic keeps the outer clip and only
    // descendants get the new one. Nested masks intersect: x 0 to 100 around x 60 to 140 leaves 60
    // to 100. The clip is an upright box even for a turned mask.
    if (masking) {
        Rect own = onScreen ? Bounds(corners) : Rect{};
        state.clip = state.hasClip ? Intersect(state.clip, own) : own;
        state.hasClip = true;
    }
    for (int i = 0; i < node->childCount(); ++i)
        Visit(node->GetChild(i), toWorld, state, walk);
}

} // namespace

CanvasSystem::CanvasSystem() {
    // Made now so that no module is first made while the frame walks them.
    InputSystem::Get();
    // Colliders under an interface element get no press.
    Engine::Current().System<ColliderPresses>().SetOverUiTest(&EventSystem::IsPointerOverUI);
    // The callback captures this, so it must not run once the system is gone.
    overlayPass = RenderSystem::Get().OverlayPasses().Subscribe([this](DrawList& list) { Draw(list); });
}

CanvasSystem::~CanvasSystem() = default;

// The EventSystem is looked up only for the effect of asking for it; the result is dropped.
CanvasSystem& CanvasSystem::Get() {
    Engine& engine = Engine::Current();
    CanvasSystem& system = engine.System<CanvasSystem>();
    engine.System<EventSystem>();
    return system;
}

// Returns null when there is no engine, so callers must check the result.
CanvasSystem* CanvasSystem::Find() {
    return Engine::Exists() ? Engine::Current().FindSystem<CanvasSystem>() : nullptr;
}

// Registering a known canvas again keeps its creation number. A canvas that was unregistered gets
// a new, higher one, which puts it in front of others with the same sorting order.
void CanvasSystem::Register(Canvas* canvas) {
    CanvasMarks::Mark();
    for (const Ref<Canvas>& known : canvases)
        if (known.get() == canvas)
            return;
    canvas->creationOrder = nextCreation++;
    canvases.emplace_back(canvas);
}

// The mark makes the kept layout and element list stale, and the kept hits are dropped because
// they may name this canvas. Entries whose canvas is gone are swept out as well.
void CanvasSystem::Unregister(Canvas* canvas) {
    CanvasMarks::Mark();
    lastHits = HitCache{};
    std::erase_if(canvases, [canvas](const Ref<Canvas>& known) { return !known || known.get() == canvas; });
}

// Each graphic is listed once; a second entry would advance its fade twice per frame.
void CanvasSystem::TrackFade(Graphic* graphic) {
    for (const Ref<Graphic>& known : fading)
        if (known.get() == graphic)
            return;
    fading.emplace_back(graphic);
}

// Back to front: canvases that are not overlays first, then by sorting order, then by creation. A
// camera canvas with order 10 thus comes before an overlay with order 0. Element order and the
// order of hits both follow from this.
std::vector<Canvas*> CanvasSystem::RootCanvases() const {
    struct Keyed {
        Canvas* canvas;
        bool overlay;
    };
    std::vector<Keyed> roots;
    for (const Ref<Canvas>& ref : canvases)
        if (Canvas* canvas = ref.get(); canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
            roots.push_back({canvas, canvas->IsOverlay()});
    std::stable_sort(roots.begin(), roots.end(), [](const Keyed& a, const Keyed& b) {
        if (a.overlay != b.overlay)
            return !a.overlay;
        if (a.canvas->sortingOrder() != b.canvas->sortingOrder())
            return a.canvas->sortingOrder() < b.canvas->sortingOrder();
        return a.canvas->creationOrder < b.canvas->creationOrder;
    });
    std::vector<Canvas*> ordered;
    ordered.reserve(roots.size());
    for (const Keyed& root : roots)
        ordered.push_back(root.canvas);
    return ordered;
}

void CanvasSystem::UpdateLayout() {
    LayOut();
}

// Starts from the number of roots and depends on their order, so adding, removing or reordering
// canvases shows even if none of them changed.
std::uint64_t CanvasSystem::Around(const std::vector<Canvas*>& roots) {
    std::uint64_t around = Combine(static_cast<std::uint64_t>(roots.size()), 0);
    for (Canvas* canvas : roots)
        around = Combine(around, CanvasSignature::Surroundings(*canvas));
    return around;
}

// The counter is compared first, since Around reads matrices and cameras. With the frame caches
// off the answer is always false and everything is redone.
bool CanvasSystem::Unchanged(std::uint64_t marks, std::uint64_t around, const std::vector<Canvas*>& roots) {
    return FrameCachesEnabled() && marks == CanvasMarks::Count() && around == Around(roots);
}

// Returns the combined hash of the canvases as laid out, which PointerEvents hands on to the next
// raycast.
std::uint64_t CanvasSystem::LayOut() {
    Vector2 screen = ScreenSize();
    std::vector<Canvas*> roots = RootCanvases();
    // Scalers and screen fitting first: what they change is marked.
    for (Canvas* canvas : roots) {
        if (auto* scaler =
                static_cast<CanvasScaler*>(ComponentKinds::First(*canvas->gameObject(), ComponentKinds::CANVAS_SCALER));
            Live(scaler))
            scaler->Handle(screen);
        canvas->FitToScreen(screen);
    }
    // Must come after the loop above, so that marks made by scaling or fitting are counted here.
    if (laidOut.valid && Unchanged(laidOut.marks, laidOut.around, roots))
        return laidOut.signature;
    // Another pass is due next time too while an element is not settled or
    // a layout element of a type not known changes every time.
    bool settled = true;
    std::uint64_t volatiles = CanvasSignature::Volatiles();
    // Seeded and combined just as in RaycastSignature, so both give the same number for the same
    // state and a hit cache filled under one is good under the other.
    std::uint64_t all = roots.size();
    for (Canvas* canvas : roots) {
        // The rebuild may destroy the canvas, so it is watched through a reference; the raw
        // pointer is used again only if that still holds.
        Ref<Canvas> alive(canvas);
        RectTransform* rect = canvas->rectTransform();
        changed.clear();
        // First walk: notes each node's hash before the pass and collects the nodes that differ
        // from their last settled state.
        std::uint64_t before = CanvasSignature::Of(*canvas, [this](RectTransform& node, std::uint64_t own) {
            node.passSignature = own;
            if (own != node.settledSignature)
                changed.push_back(&node);
        });
        // Nothing to rebuild, so the hash just taken stands and a second walk is spared.
        if (!rect || changed.empty()) {
            all = Combine(all, before);
            continue;
        }
        RelayOut(rect);
        if (!alive) {
            all = Combine(all, 0);
            settled = false;
            continue;
        }
        // Only an element the pass left as it found it is known to be
        // settled; the others are laid out again next time (fitters under
        // groups need two passes).
        all = Combine(all, CanvasSignature::Of(*canvas, [&settled](RectTransform& node, std::uint64_t own) {
                          // Zero means not settled. If a fitter's size changed in this pass, its
                          // hash differs from passSignature and 0 is stored, so the next pass
                          // collects it again; once a pass leaves it alone, its hash is kept and
                          // it drops out.
                          node.settledSignature = own == node.passSignature ? own : 0;
                          settled = settled && node.settledSignature != 0;
                      }));
    }
    // Not steady means the shortcut at the top is refused next time, even if nothing is marked in
    // between.
    bool steady = settled && volatiles == CanvasSignature::Volatiles();
    // Count and surroundings are read after the work, so marks made by the pass itself do not
    // count as changes next time.
    laidOut = LaidOut{steady, CanvasMarks::Count(), Around(roots), all};
    return all;
}

namespace {

// A live layout group: it places its children, so their sizes are its
// layout's input.
bool DrivesChildren(const RectTransform& rect) {
    for (const auto& owned : rect.gameObject()->Components()) {
        std::uint32_t kinds = ComponentKinds::Of(*owned);
        // A self controller sizes only its own rect, so a change below it need not climb past it.
        // The BEHAVIOUR bit is tested before the cast that depends on it.
        if ((kinds & ComponentKinds::LAYOUT_CONTROLLER) && !(kinds & ComponentKinds::LAYOUT_SELF_CONTROLLER) &&
            (kinds & ComponentKinds::BEHAVIOUR) && Live(static_cast<const Behaviour*>(owned.get())) &&
            !owned->IsDestroyRequested())
            return true;
    }
    return false;
}

} // namespace

// Works on the list that LayOut has just filled; its raw pointers are read only before the first
// rebuild.
void CanvasSystem::RelayOut(RectTransform* canvasRect) {
    // Each change is laid out from the top-most of the unbroken line of
    // layout groups above it: its size is their input.
    std::vector<RectTransform*> tops;
    tops.reserve(changed.size());
    for (RectTransform* node : changed) {
        RectTransform* top = node;
        // For a text in a row in a column on a plain panel, the climb goes from text to row to
        // column and stops there, because the panel does not place its children. It never goes
        // above the canvas.
        while (top != canvasRect) {
            RectTransform* parent = RectTransform::From(top->parent());
            if (!parent || !DrivesChildren(*parent))
                break;
            top = parent;
        }
        tops.push_back(top);
    }
    // std::less gives a total order even for unrelated pointers, which the built-in comparison
    // does not promise. The sort and the binary search must use the same order.
    std::less<RectTransform*> before;
    std::sort(tops.begin(), tops.end(), before);
    // Two changed children of one group climb to the same top, which should be laid out once.
    tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
    // A subtree inside another one is laid out with it.
    std::vector<Ref<RectTransform>> subtrees;
    for (RectTransform* top : tops) {
        bool inside = false;
        // Each ancestor is tested after stepping up, so the canvas's own rect is checked too
        // before the loop ends. If the canvas is itself a top, it is the only subtree left.
        for (Transform* up = top; up != canvasRect && !inside;) {
            up = up->parent();
            inside = up && std::binary_search(tops.begin(), tops.end(), RectTransform::From(up), before);
            if (!up)
                break;
        }
        if (!inside)
            subtrees.emplace_back(top);
    }
    // Rebuilding one subtree may destroy the top of a later one, hence the references and the
    // check.
    for (const Ref<RectTransform>& subtree : subtrees) {
        if (RectTransform* top = subtree.get()) {
            top->ForceUpdateRectTransforms();
            LayoutRebuilder::ForceRebuildLayoutImmediate(top);
        }
    }
}

// Not symmetric, so the order of canvases counts. The added 1 keeps zeros from vanishing:
// combining 0 with 0 gives 1.
std::uint64_t CanvasSystem::Combine(std::uint64_t signature, std::uint64_t canvas) {
    return (signature ^ canvas) * 0x9e3779b97f4a7c15ull + 1;
}

// Walks every canvas in full, without a visitor, so the signatures stored in the nodes stay
// untouched.
std::uint64_t CanvasSystem::RaycastSignature(const std::vector<Canvas*>& roots) const {
    std::uint64_t signature = roots.size();
    for (Canvas* canvas : roots)
        signature = Combine(signature, CanvasSignature::Of(*canvas));
    return signature;
}

// Keeps the fresh signature so that the next raycast need not work it out again.
void CanvasSystem::PointerEvents() {
    handedOver = LayOut();
}

void CanvasSystem::AnimationUpdate() {
    // Fades may change what a raycast finds, so a signature handed over earlier no longer holds.
    handedOver.reset();
    float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    // Iterates over a copy, because a fade step that ends up in TrackFade would grow the list
    // during the loop.
    std::vector<Ref<Graphic>> running = fading;
    for (const Ref<Graphic>& ref : running)
        if (Graphic* graphic = ref.get())
            graphic->UpdateFade(scaled, unscaled);
    std::erase_if(fading, [](const Ref<Graphic>& ref) { return !ref || !ref->IsFading(); });
}

// Callers share ownership of an unchangeable list, so it stays whole for them even if a later call
// replaces the kept one.
std::shared_ptr<const std::vector<CanvasSystem::Element>> CanvasSystem::Elements() const {
    std::vector<Canvas*> roots = RootCanvases();
    if (shown.elements && Unchanged(shown.marks, shown.around, roots))
        return shown.elements;
    auto elements = std::make_shared<std::vector<Element>>();
    // The last list's size is a good guess for the next one and saves growing step by step.
    elements->reserve(shown.elements ? shown.elements->size() : 0);
    const std::function<void(const Element&)> keep = [&elements](const Element& element) {
        elements->push_back(element);
    };
    for (Canvas* canvas : roots) {
        Walk walk{keep, canvas, canvas->EventCamera()};
        Transform* parent = canvas->transform()->parent();
        // The walk starts from the world matrix of the canvas's parent, or from identity if it has
        // none.
        Visit(canvas->transform(), parent ? parent->localToWorldMatrix() : Matrix4x4::identity(), Inherited{}, walk);
    }
    shown = Shown{CanvasMarks::Count(), Around(roots), std::move(elements)};
    return shown.elements;
}

void CanvasSystem::ForEachElement(const std::function<void(const Element&)>& visit) const {
    // The local pointer keeps the list alive should the visitor cause it to be rebuilt.
    std::shared_ptr<const std::vector<Element>> elements = Elements();
    for (const Element& element : *elements)
        visit(element);
}

std::vector<RaycastResult> CanvasSystem::RaycastAll(Vector2 screenPoint) const {
    std::uint64_t signature = 0;
    // The signature comes from the cheapest source that holds: the one handed over, the last
    // layout's if nothing changed since, or else a full walk. The handed one is taken unchecked,
    // so it serves a single raycast and is dropped by any step that may change state.
    if (handedOver) {
        signature = *handedOver;
    } else {
        std::vector<Canvas*> roots = RootCanvases();
        signature = laidOut.valid && Unchanged(laidOut.marks, laidOut.around, roots) ? laidOut.signature
                                                                                     : RaycastSignature(roots);
    }
    handedOver.reset();
    if (lastHits.valid && lastHits.signature == signature && lastHits.point.x == screenPoint.x &&
        lastHits.point.y == screenPoint.y) {
        // The signature does not prove that the hit objects still exist, so the kept hits are used
        // only if each one does.
        bool alive = true;
        for (const RaycastResult& hit : lastHits.hits)
            alive = alive && hit.gameObject;
        if (alive)
            return lastHits.hits;
    }
    std::vector<RaycastResult> hits;
    ForEachElement([&](const Element& element) {
        Graphic* graphic = element.graphic;
        // Flags first, then the corner test, and the graphic's own Raycast last, so it is asked
        // only about points inside its quad.
        if (!graphic->raycastTarget() || !element.blocksRaycasts || !element.onScreen)
            return;
        if (!RectTransformUtility::QuadContains(element.corners, screenPoint))
            return;
        if (!graphic->Raycast(screenPoint, element.camera))
            return;
        RaycastResult hit;
        hit.gameObject = graphic->gameObject();
        hit.graphic = graphic;
        hit.canvas = element.canvas;
        hit.camera = element.camera;
        hit.screenPosition = screenPoint;
        hit.sortingOrder = element.canvas->sortingOrder();
        hit.depth = element.depth;
        hits.push_back(hit);
    });
    // Elements are listed back to front, so turning the hits round puts the front-most first.
    std::reverse(hits.begin(), hits.end());
    lastHits = HitCache{true, signature, screenPoint, hits};
    return hits;
}

// Measured directly from the transforms, not from the element list, and returned as the upright
// box around the corners. Gives nothing if the object is inactive, is no rect transform, has no
// live canvas above it or has no valid screen corners.
std::optional<Rect> CanvasSystem::ScreenRectOf(const GameObject& object) {
    auto* rect = RectTransform::From(object.transform());
    Canvas* canvas = object.GetComponentInParent<Canvas>();
    if (!rect || !canvas || !object.activeInHierarchy() || !canvas->isActiveAndEnabled())
        return std::nullopt;
    std::array<Vector2, 4> corners;
    if (!RectTransformUtility::ScreenCorners(*rect, canvas->EventCamera(), corners))
        return std::nullopt;
    return Bounds(corners);
}

void CanvasSystem::Draw(DrawList& list) {
    // The layout below may change the canvases, so a signature not yet used is dropped.
    handedOver.reset();
    UpdateLayout();
    // The list's own size wins over the screen's when it is set.
    float height = static_cast<float>(list.screenHeight > 0 ? list.screenHeight : Screen::height());
    float width = static_cast<float>(list.screenWidth > 0 ? list.screenWidth : Screen::width());
    Canvas* current = nullptr;
    int view = 0;
    // One context for all: its name keeps its room from one graphic to the next.
    UiDrawContext context;
    context.list = &list;
    context.screenHeight = height;
    // Taken after the layout, since it holds finished corners and matrices. Holding it here keeps
    // it alive while graphics draw.
    std::shared_ptr<const std::vector<Element>> elements = Elements();
    // The surroundings the elements were walked in: cameras among them.
    const std::uint64_t around = shown.around;
    static thread_local DrawKey key;
    for (const Element& element : *elements) {
        // The elements of one canvas follow each other, so a change of canvas opens its view
        // exactly once. This comes before the visibility test, so a canvas with nothing visible
        // still gets its view.
        if (element.canvas != current) {
            current = element.canvas;
            view = list.AddView(current->gameObject()->name, ViewKind::Canvas, Rect(0, 0, width, height),
                                static_cast<float>(current->sortingOrder()));
        }
        if (!element.visible || !element.onScreen)
            continue;
        context.view = view;
        context.source = element.graphic->gameObject()->name;
        context.localToWorld = element.localToWorld;
        context.camera = element.camera;
        Color tint = element.graphic->tint();
        // The inherited group alpha multiplies only the tint's alpha; the colour channels stay as
        // they are.
        context.multiplier = Color(tint.r, tint.g, tint.b, tint.a * element.alpha);
        context.hasClip = element.hasClip;
        // Flips the clip from y counted upwards to y counted downwards. At a height of 600, a clip
        // from y 100 to 250 starts at 600 - 250 = 350 and stays 150 high.
        context.clip = element.hasClip
                           ? Rect(element.clip.x, height - element.clip.yMax(), element.clip.width, element.clip.height)
                           : Rect{};
        Graphic& graphic = *element.graphic;
        DrawReplay* replay = graphic.replay.get();
        const bool resting = replay && replay->Resting();
        key.Clear();
        const bool first = !graphic.drawnBefore;
        graphic.drawnBefore = true;
        // A graphic is drawn directly the first time, while its replay rests, or if it cannot
        // describe itself in a key. AddDrawKey is last in the chain because it writes into the
        // key, which was cleared above.
        if (!FrameCachesEnabled() || first || resting || !graphic.AddDrawKey(key)) {
            graphic.Draw(context);
            continue;
        }
        // The graphic has added its own state; these lines add everything else its Draw is given
        // through the context. A field added to the context must be added here too, or an old
        // drawing could be taken for a current one.
        key.Add(around);
        key.Add(context.view);
        key.Add(context.source);
        key.AddFloats(context.localToWorld);
        // Only the camera's identity goes in here; its placement and projection are covered by the
        // surroundings hash.
        key.Add(static_cast<const void*>(context.camera));
        key.Add(context.screenHeight);
        key.AddFloats(context.multiplier);
        key.Add(context.hasClip);
        key.AddFloats(context.clip);
        // Made on the first draw that gets this far, so a graphic drawn only once never carries
        // one.
        if (!replay)
            replay = (graphic.replay = std::make_unique<DrawReplay>()).get();
        // The lambda refers to the shared context, which the next element overwrites, so it must
        // run within this call and not be kept.
        replay->Serve(key, list, [&] { graphic.Draw(context); });
    }
}

} // namespace engine
