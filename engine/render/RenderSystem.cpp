/*
 * Keeps lists of the scene's cameras, lights and renderers and turns them into the frame's draw
 * list. Components register through Add; AnimationUpdate and Render first compact the lists, then
 * step particles or sample trails, and Render ends in BuildDrawList. For each camera, DrawCamera
 * filters the renderers by layer, sorts them, and either calls Draw or lets the renderer's
 * DrawReplay serve the commands. That reuse rests on cameraStates, where a camera's generation
 * number changes whenever its context does.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawKey.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <class T> bool Live(const Ref<T>& ref) {
    return ref && ref->isActiveAndEnabled();
}

// The Renderer order, without the registration order that breaks ties.
bool DrawsBefore(const RenderSystem::SortItem& a, const RenderSystem::SortItem& b) {
    if (a.queue != b.queue)
        return a.queue < b.queue;
    // Both items have the same queue here, so one test covers both. Queues up to the midpoint of
    // the two constants count as opaque and ignore sorting layer and order.
    const bool opaque = a.queue <= (Material::QUEUE_OPAQUE + Material::QUEUE_TRANSPARENT) / 2;
    if (!opaque) {
        if (a.layer != b.layer)
            return a.layer < b.layer;
        if (a.order != b.order)
            return a.order < b.order;
    }
    // Greater depth goes first, in opaque queues too, so nearer things are drawn over farther
    // ones.
    return a.depth > b.depth;
}

} // namespace

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Get() {
    return Engine::Current().System<RenderSystem>();
}

void RenderSystem::Add(Renderer* renderer) {
    // The flag stays set as long as the entry is listed, so a renderer switched off and on between
    // two compactions keeps its place and is not listed twice. One that is enabled again after a
    // compaction goes to the end, which changes how its ties are broken.
    if (renderer->registered)
        return;
    renderer->registered = true;
    renderers.emplace_back(renderer);
    if (auto* trail = dynamic_cast<TrailRenderer*>(renderer))
        trails.emplace_back(trail);
    if (auto* particles = dynamic_cast<ParticleSystem*>(renderer))
        particleSystems.emplace_back(particles);
}

void RenderSystem::Add(Camera* camera) {
    if (camera->registered)
        return;
    camera->registered = true;
    cameras.emplace_back(camera);
}

void RenderSystem::Add(Light* light) {
    if (light->registered)
        return;
    light->registered = true;
    lights.emplace_back(light);
}

void RenderSystem::CompactAll() {
    auto drop = [](auto& list) {
        std::erase_if(list, [](const auto& ref) {
            if (Live(ref))
                return false;
            // Without this reset Add would ignore the component when it is enabled again. A
            // destroyed one has no flag left to clear.
            if (ref)
                ref->registered = false;
            return true;
        });
    };
    drop(renderers);
    drop(cameras);
    drop(lights);
    // Same test as the renderer list, so the three lists stay in step.
    std::erase_if(trails, [](const auto& ref) { return !Live(ref); });
    std::erase_if(particleSystems, [](const auto& ref) { return !Live(ref); });
}

std::vector<Camera*> RenderSystem::Cameras() {
    std::vector<Camera*> live;
    // Tested again because BuildDrawList can run without a compaction before it, so disabled
    // entries may still be listed.
    for (const auto& ref : cameras)
        if (Live(ref))
            live.push_back(ref.get());
    std::stable_sort(live.begin(), live.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return live;
}

// Takes the first match in registration order; depth plays no part.
Camera* RenderSystem::MainCamera() {
    for (const auto& ref : cameras)
        if (Live(ref) && ref->CompareTag("MainCamera"))
            return ref.get();
    return nullptr;
}

Light* RenderSystem::MainLight() {
    for (const auto& ref : lights)
        if (Live(ref) && ref->type == LightType::Directional)
            return ref.get();
    return nullptr;
}

void RenderSystem::AnimationUpdate() {
    CompactAll();
    const TimeState& time = Engine::Current().TimeData();
    std::vector<ParticleSystem*> live;
    for (const auto& ref : particleSystems)
        live.push_back(ref.get());
    // Handles, since a finishing system may deactivate or destroy its object.
    std::vector<Ref<ParticleSystem>> handles(live.begin(), live.end());
    for (const auto& ps : handles)
        if (Live(ps))
            ps->Simulate(ps->main.useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

void RenderSystem::Render() {
    CompactAll();
    const double now = Engine::Current().TimeData().time;
    std::vector<Ref<TrailRenderer>> handles = trails;
    // Sampling comes before BuildDrawList so that this frame's sample is there when the trails are
    // drawn.
    for (const auto& trail : handles)
        if (Live(trail))
            trail->Sample(now);
    BuildDrawList(last);
}

void RenderSystem::BuildDrawList(DrawList& out) {
    out.Clear();
    out.screenWidth = Screen::width();
    out.screenHeight = Screen::height();
    out.frame = Engine::Current().TimeData().frameCount;
    const std::vector<Camera*> live = Cameras();
    for (Camera* camera : live)
        if (!camera->drawsOverCanvases)
            DrawCamera(*camera, out);
    // A camera that has left the live list loses its state. If it comes back it starts at
    // generation 0, so its first frame is drawn without reuse.
    std::erase_if(cameraStates, [&](const CameraState& state) {
        return std::find(live.begin(), live.end(), state.camera) == live.end();
    });
    overlayPasses.Raise(out);
    for (Camera* camera : live)
        if (camera->drawsOverCanvases)
            DrawCamera(*camera, out);
}

void RenderSystem::DrawCamera(Camera& camera, DrawList& out) {
    const Rect r = camera.pixelRect();
    if (r.width <= 0.0f || r.height <= 0.0f)
        return;
    const Rect area(r.x, static_cast<float>(out.screenHeight) - r.yMax(), r.width, r.height);
    const int view = out.AddView(camera.name(), ViewKind::Camera, area, camera.depth);
    // Marks where this camera's commands begin, so that the clipping at the end leaves those of
    // earlier cameras alone.
    const std::size_t firstCommand = out.commands.size();
    // Skybox is cleared to the plain background colour as well. With other flags nothing is
    // cleared, and what earlier cameras drew stays visible.
    if (camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox) {
        Color background = camera.backgroundColor;
        background.a = 1.0f;
        out.AddClear(view, area, background);
    }

    RenderContext context(camera, out, view, out.screenWidth, out.screenHeight);
    context.ambient = ambient;
    if (Light* light = MainLight()) {
        context.hasLight = true;
        context.lightDirection = light->transform()->forward();
        context.lightColor = light->color;
        context.lightIntensity = light->intensity;
    }

    // Static to keep its capacity from call to call. The loop below walks it while renderers draw,
    // so a Draw must not start another DrawCamera on the same thread.
    static thread_local std::vector<SortItem> items;
    items.clear();
    for (const auto& ref : renderers) {
        Renderer* renderer = ref.get();
        if (!renderer || !renderer->isActiveAndEnabled())
            continue;
        const int layer = renderer->gameObject()->layer();
        // The range test comes first because a shift by a negative amount or by 32 and more is
        // undefined. Layer 3 tests mask bit 1 << 3 = 8.
        if (layer < 0 || layer > 31 || (camera.cullingMask & (1 << layer)) == 0)
            continue;
        // The index is read before the push and counts only the renderers this camera accepted. It
        // is thus the item's place in `items`, which SortItems stores and looks up.
        items.push_back({renderer, renderer->RenderQueue(), SortingLayerValue(renderer->sortingLayerID),
                         renderer->sortingOrder, context.ToCamera(renderer->SortPoint()).z,
                         static_cast<std::uint32_t>(items.size())});
    }
    const bool reuse = FrameCachesEnabled();
    CameraState* state = nullptr;
    if (reuse) {
        auto found = std::find_if(cameraStates.begin(), cameraStates.end(),
                                  [&](const CameraState& s) { return s.camera == &camera; });
        if (found == cameraStates.end())
            found = cameraStates.insert(cameraStates.end(), CameraState{&camera, {}, 0, {}});
        state = &*found;
    }
    SortItems(items, state ? &state->order : nullptr);
    std::uint64_t cameraGeneration = 0;
    bool cameraMoved = false;
    if (state) {
        static thread_local DrawKey now;
        now.Clear();
        context.AddToKey(now);
        // Generation 0 means that no key has been stored yet. The swap keeps the new key and
        // leaves the old one in the scratch, which is cleared at its next use. The counter is
        // shared by all cameras, so no two get the same number: two cameras start with 1 and 2,
        // and when the first one moves it gets 3.
        if (state->generation == 0 || !(state->key == now)) {
            std::swap(state->key, now);
            state->generation = nextCameraGeneration++;
            cameraMoved = true; // no kept command can serve this frame
        }
        cameraGeneration = state->generation;
    }
    static thread_local DrawKey key;
    for (const SortItem& item : items) {
        Renderer& renderer = *item.renderer;
        DrawReplay* replay = renderer.replay.get();
        const bool resting = replay && replay->Resting();
        key.Clear();
        // The tests run from left to right, so no key is built when an earlier one already calls
        // for a direct draw. A renderer that returns false from AddDrawKey is drawn directly too;
        // whatever it added is cleared in the next round.
        if (!reuse || cameraMoved || resting || !renderer.AddDrawKey(key)) {
            renderer.Draw(context);
            continue;
        }
        // A renderer has a single replay for all cameras, so the key must carry the generation.
        // Without it, commands recorded for one camera could match another.
        key.Add(cameraGeneration);
        if (!replay)
            replay = (renderer.replay = std::make_unique<DrawReplay>()).get();
        replay->Serve(key, out, [&] { renderer.Draw(context); });
    }
    // Comes after the renderers so that the lines are added last, and before the clipping so that
    // they are cut to the camera's area too.
    if (Application::isDevelopmentBuild())
        DrawDebugLines(context);

    // A camera that covers part of the screen draws only there.
    const bool partial = r.x > 0.0f || r.y > 0.0f || r.width < static_cast<float>(out.screenWidth) ||
                         r.height < static_cast<float>(out.screenHeight);
    if (partial)
        for (std::size_t i = firstCommand; i < out.commands.size(); ++i) {
            DrawCommand& command = out.commands[i];
            if (command.hasClip) { // a sprite mask's clip stays inside the camera's area
                // Intersects the two rects: a clip from x 50 to 150 in an area from 100 to 300
                // becomes x 100 with width 50. Where they do not overlap, the size is zero rather
                // than negative.
                const float x = std::max(command.clip.x, area.x), y = std::max(command.clip.y, area.y);
                command.clip = Rect(x, y, std::max(0.0f, std::min(command.clip.xMax(), area.xMax()) - x),
                                    std::max(0.0f, std::min(command.clip.yMax(), area.yMax()) - y));
            } else {
                command.hasClip = true;
                command.clip = area;
            }
        }
}

void RenderSystem::SortItems(std::vector<SortItem>& items, std::vector<std::uint32_t>* kept) {
    // A stable sort gives the one order that is sorted with ties in
    // registration order; when last frame's order still is, it is that order.
    if (kept && kept->size() == items.size()) {
        static thread_local std::vector<SortItem> reordered;
        reordered.clear();
        bool sorted = true;
        for (std::uint32_t index : *kept) {
            const SortItem& item = items[index];
            // Checking neighbours is enough, since the order is transitive: a pair passes if the
            // first draws before the second, or if they tie and the index rises. In one queue and
            // layer, depths 5, 3, 9 with kept order 2, 0, 1 give 9, 5, 3 and pass. NaN compares
            // false with everything and would look like a tie, so it forces the full sort.
            if (std::isnan(item.depth) ||
                (!reordered.empty() && !DrawsBefore(reordered.back(), item) &&
                 (DrawsBefore(item, reordered.back()) || item.index < reordered.back().index))) {
                sorted = false;
                break;
            }
            reordered.push_back(item);
        }
        if (sorted) {
            items.swap(reordered);
            return;
        }
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const SortItem& a, const SortItem& b) { return DrawsBefore(a, b); });
    // Reached only after a full sort; an order that passed the check is already the one in `kept`.
    if (kept) {
        kept->clear();
        for (const SortItem& item : items)
            kept->push_back(item.index);
    }
}

void RenderSystem::DrawDebugLines(RenderContext& context) {
    const std::vector<DebugLine>& lines = Debug::Lines();
    if (lines.empty())
        return;
    context.list.BeginTriangles(context.view, "Debug", Color::white());
    for (const DebugLine& line : lines) {
        const Vector3 a = context.ToCamera(line.from), b = context.ToCamera(line.to);
        // A line with either end nearer than the near plane is dropped whole, not shortened,
        // because CameraToPixel gives no usable position for points behind the camera.
        if (a.z < context.nearPlane() || b.z < context.nearPlane())
            continue;
        const Vector2 pa = context.CameraToPixel(a), pb = context.CameraToPixel(b);
        Vector2 along = (pb - pa).normalized();
        if (along == Vector2::zero())
            along = Vector2::right();
        const Vector2 side = Vector2::Perpendicular(along) * 0.5f; // one pixel wide
        const Vector2 corners[4] = {pa + side, pb + side, pb - side, pa - side};
        context.list.AddQuad(corners, Color32(line.colour));
    }
    context.list.EndTriangles();
}

void RenderSystem::SetSortingLayers(const std::vector<std::string>& backToFront) {
    std::vector<std::string> names = backToFront;
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    std::vector<SortingLayerInfo> table;
    for (const std::string& name : names) {
        // A repeated name keeps its first place.
        if (std::any_of(table.begin(), table.end(), [&](const SortingLayerInfo& l) { return l.name == name; }))
            continue;
        // A known name keeps its id wherever it moves, so the ids renderers hold stay valid. From
        // a fresh start, Back, Front gives Default 0, Back 1, Front 2; then Front, Back gives
        // Default 0, Front 2, Back 1. The id of a removed layer is not handed out again, even if
        // its name returns.
        int id = -1;
        for (const SortingLayerInfo& old : sortingLayers)
            if (old.name == name)
                id = old.id;
        if (id < 0)
            id = name == "Default" ? 0 : nextSortingLayerId++;
        table.push_back({id, name});
    }
    sortingLayers = std::move(table);
}

int RenderSystem::SortingLayerValue(int id) const {
    int defaultValue = 0;
    for (std::size_t i = 0; i < sortingLayers.size(); ++i) {
        if (sortingLayers[i].id == id)
            return static_cast<int>(i);
        if (sortingLayers[i].id == 0)
            defaultValue = static_cast<int>(i);
    }
    // An id that is not in the table sorts as Default. With the layers Back, Default, Front that
    // is place 1, since the value is the position in the list and not the id.
    return defaultValue;
}

} // namespace engine
