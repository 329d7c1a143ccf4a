/*
 * Spreads the transforms over the curve and records in percents the curve parameter each one was
 * given. Percent mode derives a parameter from index and count, while spacing mode walks on from
 * the previous result.
 */
#include "framework/support/curves/BezierCurve_PlaceTransforms.h"

#include "framework/support/curves/BezierCurveUtility.h"

#include "engine/core/Application.h"

namespace vashk {

// An index outside the last placement yields 0, the same value as the start of the curve.
float BezierCurve_PlaceTransforms::GetPercent(int index) const {
    return index >= 0 && index < static_cast<int>(percents.size()) ? percents[static_cast<std::size_t>(index)] : 0.0f;
}

void BezierCurve_PlaceTransforms::Update() {
    if (!engine::Application::isPlaying())
        Place();
}

void BezierCurve_PlaceTransforms::Place() {
    if (!bezierCurve)
        return;
    if (autoFill) {
        transforms.clear();
        for (int i = 0; i < transform()->childCount(); ++i)
            transforms.emplace_back(transform()->GetChild(i));
    }
    percents.clear();
    const int count = static_cast<int>(transforms.size());
    if (placementMode == EPlacementMode::Percent) {
        for (int i = 0; i < count; ++i) {
            const float p = BezierCurveUtility::SampleParameter(i, count);
            // An empty slot is skipped but still gets its percent, so both lists keep matching
            // indices.
            if (transforms[static_cast<std::size_t>(i)])
                transforms[static_cast<std::size_t>(i)]->SetPosition(bezierCurve->GetPoint(p));
            percents.push_back(p);
        }
        return;
    }
    if (count == 0)
        return;
    if (transforms[0])
        transforms[0]->SetPosition(bezierCurve->GetPoint(0.0f));
    // Seeds the walk: the loop reads percents.back() as its starting parameter, and the end
    // reached becomes the start of the next step.
    percents.push_back(0.0f);
    for (int i = 1; i < count; ++i) {
        float end = 0.0f;
        const engine::Vector3 point =
            bezierCurve->GetPointAlongTheCurve(percents.back(), spacing.spacing, end, spacing.step);
        if (transforms[static_cast<std::size_t>(i)])
            transforms[static_cast<std::size_t>(i)]->SetPosition(point);
        percents.push_back(end);
    }
}

} // namespace vashk
