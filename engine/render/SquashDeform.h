#pragma once
// The squash-and-stretch a renderer's property block asks for: "_Squash"
// (s) and "_Radius" (r) deform the mesh along its local y axis about the
// point y = -r (the side that meets a wall stays put): y becomes
// -r + (y + r) * (1 - s), and x and z grow by 1 + s / 2. A positive s
// squashes, a negative one stretches; without "_Squash" nothing changes.
#include "engine/core/Vector3.h"

namespace engine {

class Renderer;

struct SquashDeform {
    bool active = false;
    float squash = 0.0f;
    float radius = 0.5f;

    static int SquashId();
    static int RadiusId();
    static SquashDeform Of(const Renderer& renderer);
    Vector3 Apply(const Vector3& local) const;
};

} // namespace engine
