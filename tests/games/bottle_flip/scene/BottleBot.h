#pragma once
// A player that kicks by the landing tops: it knows the boxes and props of
// the built level and plans each flight with the bottle's constants (a single
// kick, a second kick after k frames, or a hop along the box it stands on),
// landing at least LANDING_MARGIN inside the next top wherever a moving one
// is, clearing its near face, and counting the fans' push.
#include "games/bottle_flip/core/RoomDef.h"
#include "games/bottle_flip/core/RoomsData.h"
#include "games/bottle_flip/core/WorldControl.h"
#include "games/bottle_flip/props/PropFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace bottle_bot {

constexpr float VX = 2.615f, VY = 11.138f, G = 25.082f;
constexpr float HALF_HEIGHT = 0.5f; // the bottle's collider is 1 tall
constexpr float HALF_WIDTH = 0.2f;
constexpr float SPIN_RADIUS = 0.55f; // what a turning bottle sweeps around its centre
constexpr float LANDING_MARGIN = 0.45f;

using bottle_flip::Span;
using bottle_flip::WindZone;

// A landing top; a prop's top carries how far it may have moved when the
// bottle comes down on it and when the bottle leaves it.
struct Top {
    float x0, x1, y;
    Span arriveX{}, arriveY{}, departX{}, departY{};
    bool launches = false;

    bool Still() const {
        return arriveX.lo == 0 && arriveX.hi == 0 && arriveY.lo == 0 && arriveY.hi == 0 && departX.lo == 0 &&
               departX.hi == 0 && departY.lo == 0 && departY.hi == 0 && !launches;
    }
};

struct Plan {
    enum Kind { Single, Double, Hop, None } kind = None;
    int secondKickFrame = 0; // frames after the first kick
    float landingX = 0.0f;   // on the target where it stands now
    float landLo = 0.0f;     // the landings over the target's positions, from where it stands
    float landHi = 0.0f;
};

// Joins still boxes that touch at the same height, as the bottle sees them.
inline std::vector<Top> Merge(std::vector<Top> tops) {
    std::sort(tops.begin(), tops.end(), [](const Top& a, const Top& b) { return a.x0 < b.x0; });
    std::vector<Top> merged;
    for (const Top& t : tops) {
        if (!merged.empty() && merged.back().Still() && t.Still() && std::abs(merged.back().x1 - t.x0) < 0.05f &&
            std::abs(merged.back().y - t.y) < 0.01f)
            merged.back().x1 = t.x1;
        else
            merged.push_back(t);
    }
    return merged;
}

inline void AddRoom(const bottle_flip::RoomLayout& room, float offset, std::vector<Top>& tops,
                    std::vector<WindZone>* winds) {
    for (const bottle_flip::FurnitureBox& box : room.furniture)
        tops.push_back({box.x0 + offset, box.x1 + offset, box.top});
    for (const bottle_flip::PropDef& prop : room.props) {
        if (auto s = bottle_flip::PropFactory::Surface(prop))
            tops.push_back(
                {s->x0 + offset, s->x1 + offset, s->top, s->arriveX, s->arriveY, s->departX, s->departY, s->launches});
        if (auto w = bottle_flip::PropFactory::Wind(prop); w && winds) {
            w->x0 += offset, w->x1 += offset, w->fanX += offset;
            winds->push_back(*w);
        }
    }
}

// The tops (and fans) of rooms laid end to end from x = 0.
inline std::vector<Top> TopsOf(const std::vector<const bottle_flip::RoomLayout*>& rooms,
                               std::vector<WindZone>* winds = nullptr) {
    std::vector<Top> tops;
    float offset = 0.0f;
    for (const bottle_flip::RoomLayout* room : rooms) {
        AddRoom(*room, offset, tops, winds);
        offset += room->length;
    }
    return Merge(tops);
}

// The tops of the level the world has built, by its rooms' layouts.
inline std::vector<Top> TopsOf(const bottle_flip::WorldControl& world, const bottle_flip::RoomsCatalogue& catalogue,
                               std::vector<WindZone>* winds = nullptr) {
    std::vector<const bottle_flip::RoomLayout*> layouts{&catalogue.empty, &catalogue.finish};
    for (const auto& r : catalogue.levels)
        layouts.push_back(&r);
    for (const auto& r : catalogue.pool)
        layouts.push_back(&r);
    std::vector<Top> tops;
    for (const auto& room : world.Rooms())
        for (const bottle_flip::RoomLayout* layout : layouts)
            if (room->gameObject()->name == "Room_" + layout->name) {
                AddRoom(*layout, room->transform()->position().x, tops, winds);
                break;
            }
    return Merge(tops);
}

// Where the centre lands on `target` from standing on height y at x after a
// kick at t = 0 and, when kickAt >= 0, a second one at that time; nothing
// when it would miss the top, hit the target's near face, come down short or
// still be in a fan's wind.
inline std::optional<float> Landing(float x, float y, const Top& target, float kickAt = -1.0f,
                                    const std::vector<WindZone>& winds = {}) {
    const float dt = 0.004f;
    float v = VY, vx = VX;
    y += HALF_HEIGHT;
    bool kicked = false;
    int fan = -1;
    bool blown = false;
    for (float t = 0.0f; t < 4.0f; t += dt) {
        if (kickAt >= 0.0f && !kicked && t >= kickAt) {
            v = VY;
            kicked = true;
        }
        if (fan < 0 && !blown)
            for (std::size_t i = 0; i < winds.size(); ++i)
                if (x + HALF_WIDTH > winds[i].x0 && x - HALF_WIDTH < winds[i].x1 && y + HALF_HEIGHT > winds[i].y0 &&
                    y - HALF_HEIGHT < winds[i].y1)
                    fan = static_cast<int>(i);
        if (fan >= 0) {
            const WindZone& w = winds[static_cast<std::size_t>(fan)];
            const float power = 1.0f - (x - w.fanX) / w.maxDistance;
            if (power < 0.0f) {
                fan = -1;
                blown = true;
            } else {
                vx += w.blowPower * power * dt;
            }
        }
        x += vx * dt;
        v -= G * dt;
        y += v * dt;
        if (x >= target.x0 - SPIN_RADIUS && x <= target.x0 && y - SPIN_RADIUS < target.y)
            return std::nullopt;
        if (v < 0.0f && y <= target.y + HALF_HEIGHT) {
            if (fan < 0 && x >= target.x0 + LANDING_MARGIN && x <= target.x1 - LANDING_MARGIN)
                return x;
            return std::nullopt;
        }
        if (y < -2.0f)
            return std::nullopt;
    }
    return std::nullopt;
}

inline std::vector<float> Values(const Span& s) {
    if (s.lo == s.hi)
        return {s.lo};
    return {s.lo, (s.lo + s.hi) * 0.5f, s.hi};
}

// One flight that lands on `to` wherever in its range it is when the bottle
// comes down: the landings are gathered from where `to` stands.
inline bool LandsEverywhere(float x, float y, const Top& to, float kickAt, const std::vector<WindZone>& winds,
                            Plan& plan) {
    plan.landLo = 1e9f;
    plan.landHi = -1e9f;
    for (float dx : Values(to.arriveX))
        for (float dy : Values(to.arriveY)) {
            Top moved = to;
            moved.x0 += dx, moved.x1 += dx, moved.y += dy;
            const auto landing = Landing(x, y, moved, kickAt, winds);
            if (!landing)
                return false;
            plan.landLo = std::min(plan.landLo, *landing - dx);
            plan.landHi = std::max(plan.landHi, *landing - dx);
            if (dx == 0.0f && dy == 0.0f)
                plan.landingX = *landing;
        }
    if (to.arriveX.lo != 0.0f || to.arriveX.hi != 0.0f || to.arriveY.lo != 0.0f || to.arriveY.hi != 0.0f)
        plan.landingX = (plan.landLo + plan.landHi) * 0.5f;
    return true;
}

// The flight from x, standing at height y on `from`, towards `to`.
inline Plan PlanFlight(float x, float y, const Top& from, const Top& to, const std::vector<WindZone>& winds = {}) {
    Plan plan;
    if (LandsEverywhere(x, y, to, -1.0f, winds, plan)) {
        plan.kind = Plan::Single;
        return plan;
    }
    const float centre = (to.x0 + to.x1) * 0.5f;
    Plan best;
    for (int k = 1; k < 54; ++k) {
        if (!LandsEverywhere(x, y, to, static_cast<float>(k) / 60.0f, winds, plan))
            continue;
        plan.kind = Plan::Double;
        plan.secondKickFrame = k;
        best = plan;
        if (plan.landLo >= centre - 0.05f)
            return best;
    }
    if (best.kind != Plan::None)
        return best;
    // A hop along the top it stands on, when that top keeps still.
    if (from.Still())
        if (auto hop = Landing(x, y, from, -1.0f, winds); hop && *hop > x) {
            plan.kind = Plan::Hop;
            plan.landingX = plan.landLo = plan.landHi = *hop;
            return plan;
        }
    return {};
}

inline Plan PlanFlight(float x, const Top& from, const Top& to, const std::vector<WindZone>& winds = {}) {
    return PlanFlight(x, from.y, from, to, winds);
}

// Index of the top the bottle at x (standing at height y when given) is on,
// or -1.
inline int TopUnder(const std::vector<Top>& tops, float x, std::optional<float> y = std::nullopt) {
    int best = -1;
    float bestDy = 1e9f;
    for (std::size_t i = 0; i < tops.size(); ++i) {
        const Top& t = tops[i];
        if (x < t.x0 + std::min(t.departX.lo, t.arriveX.lo) - 0.3f ||
            x > t.x1 + std::max(t.departX.hi, t.arriveX.hi) + 0.3f)
            continue;
        if (!y)
            return static_cast<int>(i);
        const float lo = t.y + std::min(t.departY.lo, t.arriveY.lo), hi = t.y + std::max(t.departY.hi, t.arriveY.hi);
        const float dy = *y < lo ? lo - *y : (*y > hi ? *y - hi : 0.0f);
        if (dy < bestDy) {
            bestDy = dy;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// The planned chain from a start x to the last top, over every position of
// the moving tops: from each place the bottle may stand on a top (where it
// landed, carried anywhere in the top's range) one flight must reach the
// next top wherever that is (its range's ends and middle bound the landing
// margins of every position between). False at the first step that no
// flight makes.
inline bool ChainReaches(const std::vector<Top>& tops, float x, int* failedAt = nullptr,
                         const std::vector<WindZone>& winds = {}) {
    int i = TopUnder(tops, x);
    if (i < 0)
        return false;
    std::vector<std::pair<float, float>> places{{x, tops[static_cast<std::size_t>(i)].y}};
    auto fail = [&] {
        if (failedAt)
            *failedAt = i;
        return false;
    };
    for (; i + 1 < static_cast<int>(tops.size()); ++i) {
        const Top& from = tops[static_cast<std::size_t>(i)];
        const Top& to = tops[static_cast<std::size_t>(i + 1)];
        float lo = 1e9f, hi = -1e9f;
        for (auto [px, py] : places) {
            for (int hops = 0;; ++hops) {
                const Plan plan = PlanFlight(px, py, from, to, winds);
                if (plan.kind == Plan::None || hops > 30)
                    return fail();
                if (plan.kind == Plan::Hop) {
                    px = plan.landingX;
                    continue;
                }
                lo = std::min(lo, plan.landLo);
                hi = std::max(hi, plan.landHi);
                break;
            }
        }
        // Carried, the bottle may leave from anywhere its landings and the
        // top's motion reach: every tenth of a unit of that, at each height.
        places.clear();
        const float from0 = lo + to.departX.lo, from1 = hi + to.departX.hi;
        const int steps = std::max(1, static_cast<int>(std::ceil((from1 - from0) / 0.1f)));
        for (int k = 0; k <= steps; ++k)
            for (float dy : Values(to.departY))
                places.emplace_back(from0 + (from1 - from0) * static_cast<float>(k) / static_cast<float>(steps),
                                    to.y + dy);
    }
    return true;
}

} // namespace bottle_bot
