#pragma once
// Builds the frame's DrawList in the render phase (12): every enabled camera
// on an active object by depth (each: its clear, then its visible renderers
// in the Renderer order), then the overlay passes (the UI canvases), then the
// cameras that draw over the canvases, by depth, and keeps the result for the
// back end and for tests until the next frame.
// Also steps the particle systems (phase 9) and samples trails (phase 12).
#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawKey.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayer.h"

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Light;
class ParticleSystem;
class Renderer;
class RenderContext;
class TrailRenderer;

class RenderSystem : public EngineSystem {
public:
    static constexpr int ORDER = 0;

    RenderSystem();
    ~RenderSystem() override;

    // The render system of the current engine (made on first use).
    static RenderSystem& Get();

    int Order() const override { return ORDER; }
    void AnimationUpdate() override;
    void Render() override;

    // Builds the whole frame into `out` from the scene as it is now: the
    // cameras, the overlay passes, the cameras over the canvases. Usable outside the frame loop
    // (benchmarks, screenshots).
    void BuildDrawList(DrawList& out);
    // The list built by the last render phase.
    const DrawList& LastDrawList() const { return last; }

    // Passes drawn after every camera but those that draw over the canvases,
    // in subscription order (the UI adds its canvases here). Each pass adds its own view to the list.
    Event<DrawList&>& OverlayPasses() { return overlayPasses; }

    // Enabled cameras on active objects, by depth then registration.
    std::vector<Camera*> Cameras();
    Camera* MainCamera();
    // The first enabled directional light, or null.
    Light* MainLight();

    // Flat shading: how much of a lit face's colour shows with no light.
    float ambient = 0.4f;

    // Registration (renderers, cameras and lights call these from OnEnable).
    void Add(Renderer* renderer);
    void Add(Camera* camera);
    void Add(Light* light);

    // Sorting layers (see SortingLayer).
    void SetSortingLayers(const std::vector<std::string>& backToFront);
    const std::vector<SortingLayerInfo>& SortingLayers() const { return sortingLayers; }
    int SortingLayerValue(int id) const;

    // A renderer as the camera orders it; `index` is its place in the
    // registration order, which breaks ties.
    struct SortItem {
        Renderer* renderer;
        int queue;
        int layer;
        int order;
        float depth;
        std::uint32_t index;
    };

private:
    void DrawCamera(Camera& camera, DrawList& out);
    // Sorts in the Renderer order, ties in registration order, trying the
    // order `kept` (places in `items`) from last frame first, and keeps the
    // order found there.
    static void SortItems(std::vector<SortItem>& items, std::vector<std::uint32_t>* kept);
    static void DrawDebugLines(RenderContext& context);
    // Drops destroyed and disabled entries (they register again on enable).
    void CompactAll();

    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Light>> lights;
    std::vector<Ref<TrailRenderer>> trails;
    std::vector<Ref<ParticleSystem>> particleSystems;
    std::vector<SortingLayerInfo> sortingLayers{{0, "Default"}};
    int nextSortingLayerId = 1;
    Event<DrawList&> overlayPasses;
    DrawList last;
    // Each camera's context as of its last frame, and a number that moves
    // when it changes: renderers' draw keys carry the number, not the context.
    struct CameraState {
        const Camera* camera = nullptr;
        DrawKey key;
        std::uint64_t generation = 0;
        std::vector<std::uint32_t> order; // the renderers' last sorted order
    };
    std::vector<CameraState> cameraStates;
    std::uint64_t nextCameraGeneration = 1;
};

} // namespace engine
