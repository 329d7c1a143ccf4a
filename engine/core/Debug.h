#pragma once
// Debug lines in world space. Each line is kept for its duration in scaled
// time (0: the frame it was drawn in), readable in tests through Lines();
// the renderer draws them only in development builds.
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {

struct DebugLine {
    Vector3 from;
    Vector3 to;
    Color colour;
    double expiresAt = 0.0; // scaled time
};

class Debug {
public:
    static void DrawLine(const Vector3& from, const Vector3& to, const Color& colour = Color::white(),
                         float seconds = 0.0f);
    // A line from `start` to `start + direction`.
    static void DrawRay(const Vector3& start, const Vector3& direction, const Color& colour = Color::white(),
                        float seconds = 0.0f);
    // The lines kept now (empty without an engine).
    static const std::vector<DebugLine>& Lines();
};

} // namespace engine
