#pragma once
// A polyline of constant screen-facing width, drawn as a strip of quads.
// Width along the line: the curve when set (t in 0..1), else start to end,
// times widthMultiplier; colour from the gradient.
#include "engine/core/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

#include <functional>
#include <vector>

namespace engine {

class LineRenderer : public Renderer {
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer& other) = default;

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    std::function<float(float)> widthCurve;
    Gradient colorGradient;

    Color startColor() const { return colorGradient.Evaluate(0.0f); }
    Color endColor() const { return colorGradient.Evaluate(1.0f); }
    void SetStartColor(const Color& color);
    void SetEndColor(const Color& color);

    int positionCount() const { return static_cast<int>(points.size()); }
    void SetPositionCount(int count);
    // Out-of-range indices log an error (get answers zero).
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);
    void SetPositions(const std::vector<Vector3>& positions) { points = positions; }
    const std::vector<Vector3>& GetPositions() const { return points; }

    Bounds bounds() const override;
    void Draw(RenderContext& context) override;

    // Strip drawing shared with TrailRenderer: world points, a width and a
    // colour per point.
    static void DrawStrip(RenderContext& context, const std::string& source, const std::vector<Vector3>& world,
                          const std::vector<float>& widths, const std::vector<Color>& colors, bool closed);

private:
    std::vector<Vector3> WorldPoints() const;
    std::vector<Vector3> points;
};

} // namespace engine
