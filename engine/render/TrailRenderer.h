#pragma once
// Leaves a strip behind a moving object: a point every minVertexDistance,
// each living `time` seconds, drawn from the newest (t = 0, start width and
// colour) to the oldest (t = 1). Points are kept in world space, so a trail
// stays where it was drawn when its object moves away or is re-parented.
#include "engine/core/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

#include <deque>
#include <functional>

namespace engine {

class TrailRenderer : public Renderer {
public:
    TrailRenderer() = default;
    // A copy starts with no points.
    TrailRenderer(const TrailRenderer& other);

    float time = 5.0f;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    float widthMultiplier = 1.0f;
    std::function<float(float)> widthCurve;
    Gradient colorGradient;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    // Destroys the object once the trail has no points left.
    bool autodestruct = false;

    Color startColor() const { return colorGradient.Evaluate(0.0f); }
    Color endColor() const { return colorGradient.Evaluate(1.0f); }
    void SetStartColor(const Color& color);
    void SetEndColor(const Color& color);

    void Clear();
    int positionCount() const { return static_cast<int>(trail.size()); }
    // Oldest first.
    Vector3 GetPosition(int index) const;

    Bounds bounds() const override;
    void Draw(RenderContext& context) override;
    // Called once a frame by the render system: drops old points and adds
    // the object's position.
    void Sample(double now);

    void OnEnable() override;

private:
    struct TrailPoint {
        Vector3 position;
        double time;
    };
    std::deque<TrailPoint> trail;
    double lastSampleTime = 0.0;
    bool hadPoints = false;
};

} // namespace engine
