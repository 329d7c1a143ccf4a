#pragma once
// The UI module: keeps the enabled canvases, runs the layout pass (canvas
// scalers, screen fitting, rect transforms, layout groups and fitters) before
// the pointer events and before drawing, advances colour fades, answers
// raycasts against the graphics, and appends the canvases to the draw list
// after the cameras (see Canvas for the order). Only what changed is laid
// out again: an element whose signature (see CanvasSignature) differs from
// the one after its last settled pass has its layout redone from the
// top-most of the layout groups above it, all that subtree, and nothing else.
// A raycast at the point of the last one over an unchanged set of canvases
// answers what it found then. Nothing is walked while no change was marked
// (CanvasMarks) and the screen, the root canvases, their parents and their
// cameras are as before: the layout, the raycasts and the drawing of such
// a frame share what the last walk found.
#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RaycastResult.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class DrawList;
class GameObject;
class Graphic;
class RectTransform;

class CanvasSystem : public EngineSystem {
public:
    // Layout runs before the event system in the pointer phase.
    static constexpr int ORDER = 90;

    CanvasSystem();
    ~CanvasSystem() override;

    // The UI module of the current engine (made on first use, with the event
    // system).
    static CanvasSystem& Get();
    // Null when no UI was made.
    static CanvasSystem* Find();

    int Order() const override { return ORDER; }
    void PointerEvents() override;
    void AnimationUpdate() override;

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    void TrackFade(Graphic* graphic);

    // Root canvases in draw order (back first).
    std::vector<Canvas*> RootCanvases() const;
    void UpdateLayout();

    // One visible graphic as the canvases show it this moment.
    struct Element {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        Camera* camera = nullptr;
        // Screen pixels (bottom-left origin): bottom-left, top-left,
        // top-right, bottom-right. Valid only when `onScreen`.
        std::array<Vector2, 4> corners;
        bool onScreen = false;
        // The graphic's transform as the walk computed it.
        Matrix4x4 localToWorld;
        // Masks above, in screen pixels (bottom-left origin).
        bool hasClip = false;
        Rect clip;
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        // False for a mask's graphic that only defines the mask.
        bool visible = true;
        int depth = 0;
    };
    // Visits the active and enabled graphics of every canvas in draw order.
    void ForEachElement(const std::function<void(const Element&)>& visit) const;

    // The raycast-target graphics under the point, front-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;

    // The rectangle an object covers on screen (pixels, origin bottom left):
    // its rect transform's world corners seen through its canvas. Nothing
    // when the object is not a UI element under an active canvas.
    static std::optional<Rect> ScreenRectOf(const GameObject& object);

    // Appends every canvas to the list (the render system's overlay pass).
    void Draw(DrawList& list);

private:
    static std::uint64_t Combine(std::uint64_t signature, std::uint64_t canvas);
    std::uint64_t RaycastSignature(const std::vector<Canvas*>& roots) const;
    // The screen and each root canvas's surroundings (see CanvasSignature).
    static std::uint64_t Around(const std::vector<Canvas*>& roots);
    // Whether nothing was marked since `marks` and the surroundings hashed
    // then are still `around` (never with the frame caches off).
    static bool Unchanged(std::uint64_t marks, std::uint64_t around, const std::vector<Canvas*>& roots);
    // Every shown element in draw order, walked again only after a change.
    std::shared_ptr<const std::vector<Element>> Elements() const;
    // Lays out the root canvases; answers the signature of them all after.
    std::uint64_t LayOut();
    // Lays out again the subtrees the changed elements belong to.
    void RelayOut(RectTransform* canvasRect);

    std::vector<Ref<Canvas>> canvases;
    // The elements of the canvas being laid out whose signature changed.
    std::vector<RectTransform*> changed;
    struct HitCache {
        bool valid = false;
        std::uint64_t signature = 0;
        Vector2 point;
        std::vector<RaycastResult> hits;
    };
    mutable HitCache lastHits;
    // What the last layout pass left, while it needs no other pass.
    struct LaidOut {
        bool valid = false;
        std::uint64_t marks = 0;
        std::uint64_t around = 0;
        std::uint64_t signature = 0;
    };
    LaidOut laidOut;
    struct Shown {
        std::uint64_t marks = 0;
        std::uint64_t around = 0;
        // Shared, so a walk needed while a visit runs leaves the list in use.
        std::shared_ptr<const std::vector<Element>> elements;
    };
    mutable Shown shown;
    // The signature the pointer phase's layout left, for the event system's
    // raycast right after it (nothing runs between them); used once.
    mutable std::optional<std::uint64_t> handedOver;
    std::vector<Ref<Graphic>> fading;
    long long nextCreation = 0;
    Subscription overlayPass;
};

} // namespace engine
