/*
 * Keeps a queue of timed world positions, oldest at the front, and turns it into a strip. Sample
 * removes expired points from the front and appends new ones at the back; Draw walks the queue
 * backwards, turns each age into t and hands widths and colours to LineRenderer. Ages are measured
 * from the last Sample, so Draw reads no clock of its own.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderContext.h"

namespace engine {

// Only settings are copied; hadPoints starts false as well, so a copy with autodestruct set is not
// destroyed before it has had a point.
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other), time(other.time), startWidth(other.startWidth), endWidth(other.endWidth),
      widthMultiplier(other.widthMultiplier), widthCurve(other.widthCurve), colorGradient(other.colorGradient),
      minVertexDistance(other.minVertexDistance), emitting(other.emitting), autodestruct(other.autodestruct) {}

void TrailRenderer::SetStartColor(const Color& color) {
    // The new gradient is given just the two end colours, so whatever the old one held between
    // them is not carried over.
    colorGradient = Gradient(color, endColor());
}
void TrailRenderer::SetEndColor(const Color& color) {
    colorGradient = Gradient(startColor(), color);
}

void TrailRenderer::Clear() {
    trail.clear();
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        LogError(Str("TrailRenderer: no position ", index, " of ", positionCount()));
        return Vector3::zero();
    }
    return trail[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    lastSampleTime = Time::timeAsDouble();
}

void TrailRenderer::Sample(double now) {
    lastSampleTime = now;
    // Points are in time order, so the loop can stop at the first young one: with time 5 and now
    // 12, points stamped before 7 go and one stamped 7 stays.
    while (!trail.empty() && now - trail.front().time > static_cast<double>(time))
        trail.pop_front();
    if (emitting) {
        const Vector3 here = transform()->position();
        // The distance is taken from the last kept point, so slow steps add up: at 0.04 a frame
        // and a minimum of 0.1, the third frame adds a point.
        if (trail.empty() || Vector3::Distance(trail.back().position, here) >= minVertexDistance)
            trail.push_back({here, now});
    }
    if (!trail.empty())
        hadPoints = true;
    // While emitting, an empty trail has just been given a point above, so this can only happen
    // once emitting is off.
    if (autodestruct && hadPoints && trail.empty())
        Destroy(gameObject());
}

Bounds TrailRenderer::bounds() const {
    if (trail.empty())
        return Renderer::bounds();
    Bounds b(trail.front().position, Vector3::zero());
    for (const TrailPoint& p : trail)
        b.Encapsulate(p.position);
    return b;
}

void TrailRenderer::Draw(RenderContext& context) {
    // Newest first: the object's position, then the kept points.
    std::vector<Vector3> world;
    std::vector<double> ages;
    if (emitting) {
        world.push_back(transform()->position());
        ages.push_back(0.0);
    }
    for (auto it = trail.rbegin(); it != trail.rend(); ++it) {
        // A point sampled where the object still stands would repeat the head and make a segment
        // of no length.
        if (!world.empty() && world.back() == it->position)
            continue;
        world.push_back(it->position);
        ages.push_back(lastSampleTime - it->time);
    }
    // A strip needs two points, and a time of zero would be a division by zero below.
    if (world.size() < 2 || time <= 0.0f)
        return;
    std::vector<float> widths(world.size());
    std::vector<Color> colors(world.size());
    const Color tint = DrawColor();
    for (std::size_t i = 0; i < world.size(); ++i) {
        // With time 5, an age of 2 gives t = 0.4, and the default widths 1 and 0 then give 0.6.
        const float t = Mathf::Clamp01(static_cast<float>(ages[i] / time));
        widths[i] = (widthCurve ? widthCurve(t) : Mathf::Lerp(startWidth, endWidth, t)) * widthMultiplier;
        colors[i] = colorGradient.Evaluate(t) * tint;
    }
    LineRenderer::DrawStrip(context, gameObject()->name, world, widths, colors, false);
}

} // namespace engine
