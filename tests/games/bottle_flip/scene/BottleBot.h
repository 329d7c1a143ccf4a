#pragma once
// A player that kicks by the landing tops: it knows the boxes of the built
// level and plans each flight with the bottle's constants (a single kick, a
// second kick after k frames, or a hop along the box it stands on), landing
// at least LANDING_MARGIN inside the next box and clearing its near face.
#include "games/bottle_flip/core/RoomDef.h"
#include "games/bottle_flip/core/RoomsData.h"
#include "games/bottle_flip/core/WorldControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace bottle_bot {

constexpr float VX = 2.615f, VY = 11.138f, G = 25.082f;
constexpr float HALF_HEIGHT = 0.5f;  // the bottle's collider is 1 tall
constexpr float SPIN_RADIUS = 0.55f; // what a turning bottle sweeps around its centre
constexpr float LANDING_MARGIN = 0.45f;

struct Top {
    float x0, x1, y;
};

struct Plan {
    enum Kind { Single, Double, Hop, None } kind = None;
    int secondKickFrame = 0; // frames after the first kick
    float landingX = 0.0f;
};

// Joins boxes that touch at the same height, as the bottle sees them.
inline std::vector<Top> Merge(std::vector<Top> tops) {
    std::sort(tops.begin(), tops.end(), [](const Top& a, const Top& b) { return a.x0 < b.x0; });
    std::vector<Top> merged;
    for (const Top& t : tops) {
        if (!merged.empty() && std::abs(merged.back().x1 - t.x0) < 0.05f && std::abs(merged.back().y - t.y) < 0.01f)
            merged.back().x1 = t.x1;
        else
            merged.push_back(t);
    }
    return merged;
}

// The tops of rooms laid end to end from x = 0.
inline std::vector<Top> TopsOf(const std::vector<const bottle_flip::RoomLayout*>& rooms) {
    std::vector<Top> tops;
    float offset = 0.0f;
    for (const bottle_flip::RoomLayout* room : rooms) {
        for (const bottle_flip::FurnitureBox& box : room->furniture)
            tops.push_back({box.x0 + offset, box.x1 + offset, box.top});
        offset += room->length;
    }
    return Merge(tops);
}

// The tops of the level the world has built.
inline std::vector<Top> TopsOf(const bottle_flip::WorldControl& world) {
    std::vector<Top> tops;
    for (const auto& room : world.Rooms())
        for (int i = 0; i < room->transform()->childCount(); ++i) {
            engine::GameObject* child = room->transform()->GetChild(i)->gameObject();
            if (child->name.rfind("Furniture", 0) != 0)
                continue;
            if (auto* box = child->GetComponent<engine::BoxCollider>()) {
                const engine::Bounds b = box->bounds();
                tops.push_back({b.min().x, b.max().x, b.max().y});
            }
        }
    return Merge(tops);
}

// Where the centre lands on `target` from (x, y) after a kick at t = 0 and,
// when kickAt >= 0, a second one at that time; nothing when it would miss
// the top, hit the target's near face or come down short.
inline std::optional<float> Landing(float x, float y, const Top& target, float kickAt = -1.0f) {
    const float dt = 0.004f;
    float v = VY;
    bool kicked = false;
    for (float t = 0.0f; t < 4.0f; t += dt) {
        if (kickAt >= 0.0f && !kicked && t >= kickAt) {
            v = VY;
            kicked = true;
        }
        x += VX * dt;
        v -= G * dt;
        y += v * dt;
        if (x >= target.x0 - SPIN_RADIUS && x <= target.x0 && y - SPIN_RADIUS < target.y)
            return std::nullopt;
        if (v < 0.0f && y <= target.y + HALF_HEIGHT) {
            if (x >= target.x0 + LANDING_MARGIN && x <= target.x1 - LANDING_MARGIN)
                return x;
            return std::nullopt;
        }
        if (y < -2.0f)
            return std::nullopt;
    }
    return std::nullopt;
}

// The flight from x on `from` towards `to`.
inline Plan PlanFlight(float x, const Top& from, const Top& to) {
    const float y = from.y + HALF_HEIGHT;
    if (auto landing = Landing(x, y, to))
        return {Plan::Single, 0, *landing};
    const float centre = (to.x0 + to.x1) * 0.5f;
    Plan best;
    for (int k = 1; k < 54; ++k) {
        auto landing = Landing(x, y, to, static_cast<float>(k) / 60.0f);
        if (!landing)
            continue;
        best = {Plan::Double, k, *landing};
        if (*landing >= centre - 0.05f)
            return best;
    }
    if (best.kind != Plan::None)
        return best;
    if (auto hop = Landing(x, y, from); hop && *hop > x)
        return {Plan::Hop, 0, *hop};
    return {};
}

// Index of the top the bottle at x stands on, or -1.
inline int TopUnder(const std::vector<Top>& tops, float x) {
    for (std::size_t i = 0; i < tops.size(); ++i)
        if (x >= tops[i].x0 - 0.3f && x <= tops[i].x1 + 0.3f)
            return static_cast<int>(i);
    return -1;
}

// The planned chain from a start x to the last top; false at the first step
// that no flight makes.
inline bool ChainReaches(const std::vector<Top>& tops, float x, int* failedAt = nullptr) {
    int i = TopUnder(tops, x);
    if (i < 0)
        return false;
    for (int steps = 0; i + 1 < static_cast<int>(tops.size()) && steps < 1000; ++steps) {
        const Plan plan = PlanFlight(x, tops[static_cast<std::size_t>(i)], tops[static_cast<std::size_t>(i + 1)]);
        if (plan.kind == Plan::None) {
            if (failedAt)
                *failedAt = i;
            return false;
        }
        x = plan.landingX;
        if (plan.kind != Plan::Hop)
            ++i;
    }
    return true;
}

} // namespace bottle_bot
