#pragma once
// The poses interpolated bodies show between fixed steps, written to their
// transforms each frame before Update. A transform edited since its body last
// matched it always wins: the edit is pushed into the body, which starts
// interpolating again from there, instead of being painted over.
#include "engine/core/Transform.h"

#include <algorithm>
#include <vector>

namespace engine {

class BodyInterpolation {
public:
    // How far the frame is past the last fixed step: a fraction of a step
    // (for interpolation) and seconds (for extrapolation).
    struct Frame {
        float alpha = 1.0f;
        float ahead = 0.0f;
    };
    static Frame Now();

    // `track(body)`: the body's BodyPoseTrack.
    // `shows(body)`: whether the body shows in-between poses now.
    // `sync(body)`: pushes an edited transform into the body (restarting its track).
    // `sample(body, frame, position, rotation)`: the in-between pose.
    // `write(body, position, rotation)`: puts it on the transform.
    template <class Body, class Track, class Shows, class Sync, class Sample, class Write>
    static void Show(const std::vector<Body*>& bodies, Track track, Shows shows, Sync sync, Sample sample,
                     Write write) {
        const Frame frame = Now();
        for (Body* body : bodies) {
            if (!shows(*body))
                continue;
            auto& pose = track(*body);
            if (body->transform()->WorldChangeStamp() != pose.syncedStamp) {
                sync(*body);
                continue;
            }
            decltype(pose.currentPosition) position{};
            decltype(pose.currentRotation) rotation{};
            sample(*body, frame, position, rotation);
            if (pose.Shows(position, rotation))
                continue;
            write(*body, position, rotation);
            pose.Wrote(position, rotation);
            pose.syncedStamp = body->transform()->WorldChangeStamp();
        }
    }

    // Parents before children, so that a child body's own pose is the one
    // that stays when both moved.
    template <class Body> static void ParentsFirst(std::vector<Body*>& bodies) {
        if (std::none_of(bodies.begin(), bodies.end(), [](Body* b) { return b->transform()->parent() != nullptr; }))
            return;
        std::stable_sort(bodies.begin(), bodies.end(),
                         [](Body* a, Body* b) { return Depth(a->transform()) < Depth(b->transform()); });
    }

private:
    static int Depth(const Transform* t);
};

} // namespace engine
