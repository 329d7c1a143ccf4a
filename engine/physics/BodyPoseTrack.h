#pragma once
// What a physics world keeps per body between the library's pose and the
// body's transform: the transform's change stamp when the two last matched,
// the poses of the last two steps (for interpolation) and the pose last
// written to the transform. Poses compare exactly: any change is written.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <cstdint>

namespace engine {

template <class Position, class Rotation> struct BodyPoseTrack {
    std::uint64_t syncedStamp = 0;
    Position previousPosition{}, currentPosition{}, writtenPosition{};
    Rotation previousRotation{}, currentRotation{}, writtenRotation{};
    bool written = false;

    // A new body: nothing in between to show, nothing written yet.
    void Start(const Position& p, const Rotation& r) {
        previousPosition = currentPosition = p;
        previousRotation = currentRotation = r;
        written = false;
    }
    // The body was put at (p, r), which its transform shows: interpolation
    // starts again from there.
    void Restart(const Position& p, const Rotation& r) {
        previousPosition = currentPosition = p;
        previousRotation = currentRotation = r;
        Wrote(p, r);
    }
    // A step left the body at (p, r).
    void Advance(const Position& p, const Rotation& r) {
        Hold();
        currentPosition = p;
        currentRotation = r;
    }
    // Nothing to show in between until the next step.
    void Hold() {
        previousPosition = currentPosition;
        previousRotation = currentRotation;
    }
    bool Shows(const Position& p, const Rotation& r) const {
        return written && Same(p, writtenPosition) && Same(r, writtenRotation);
    }
    void Wrote(const Position& p, const Rotation& r) {
        writtenPosition = p;
        writtenRotation = r;
        written = true;
    }

private:
    static bool Same(float a, float b) { return a == b; }
    static bool Same(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }
    static bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    static bool Same(const Quaternion& a, const Quaternion& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
};

} // namespace engine
