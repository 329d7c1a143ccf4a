/*
 * Turns one outline into Box2D polygon shapes appended to the caller's list. Add cleans the
 * points, makes them counter-clockwise, then takes one of three routes: the whole outline,
 * ear-clipped triangles, or a fan over the hull. The winding has to be settled first, because the
 * convexity, ear and triangle tests read a positive cross product as a left turn. A last check can
 * still drop a piece, so there may be fewer shapes than pieces.
 */
#include "engine/physics2d/PolygonPieces.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Shoelace sum, positive when counter-clockwise: the square (0,0), (1,0), (1,1), (0,1) sums to 2
// and gives 1. Doubles limit the rounding when large products cancel.
double SignedArea(const std::vector<b2Vec2>& p) {
    double area = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const b2Vec2& a = p[i];
        const b2Vec2& b = p[(i + 1) % p.size()];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return area * 0.5;
}

// Expects counter-clockwise points. Only a right turn fails; the small tolerance lets collinear
// points through.
bool IsConvex(const std::vector<b2Vec2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        b2Vec2 e1 = p[(i + 1) % p.size()] - p[i];
        b2Vec2 e2 = p[(i + 2) % p.size()] - p[(i + 1) % p.size()];
        if (b2Cross(e1, e2) < -1e-7f)
            return false;
    }
    return true;
}

// A triangle or convex piece Box2D accepts: distinct points, real area.
bool AcceptablePiece(const std::vector<b2Vec2>& p) {
    if (p.size() < 3 || p.size() > static_cast<std::size_t>(b2_maxPolygonVertices))
        return false;
    // Box2D merges vertices closer than this in Set, which could leave a piece with fewer than
    // three.
    float weld = 0.5f * b2_linearSlop;
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = i + 1; j < p.size(); ++j)
            if (b2DistanceSquared(p[i], p[j]) < weld * weld)
                return false;
    return std::fabs(SignedArea(p)) > 1e-6;
}

bool PointInTriangle(const b2Vec2& q, const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) {
    float d1 = b2Cross(b - a, q - a);
    float d2 = b2Cross(c - b, q - b);
    float d3 = b2Cross(a - c, q - c);
    return d1 >= 0.0f && d2 >= 0.0f && d3 >= 0.0f;
}

// Ear clipping of a counter-clockwise simple polygon.
bool Triangulate(std::vector<b2Vec2> p, std::vector<std::vector<b2Vec2>>& triangles) {
    // Each round removes a vertex or returns, so n points take n - 3 rounds and stay below this
    // cap: five points take two, with 33 allowed.
    std::size_t guard = p.size() * p.size() + 8;
    while (p.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const b2Vec2& a = p[(i + p.size() - 1) % p.size()];
            const b2Vec2& b = p[i];
            const b2Vec2& c = p[(i + 1) % p.size()];
            if (b2Cross(b - a, c - b) <= 0.0f)
                continue;
            bool inside = false;
            for (std::size_t k = 0; k < p.size() && !inside; ++k) {
                const b2Vec2& q = p[k];
                // Corners are told apart by address, not by value, so another vertex at the same
                // place still blocks the ear.
                if (&q == &a || &q == &b || &q == &c)
                    continue;
                inside = PointInTriangle(q, a, b, c);
            }
            if (inside)
                continue;
            triangles.push_back({a, b, c});
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // Triangles clipped before getting stuck stay in the list, so the caller has to clear it.
        if (!clipped)
            return false;
    }
    if (p.size() == 3)
        triangles.push_back(p);
    return true;
}

} // namespace

void PolygonPieces::Add(std::vector<b2Vec2> points, std::vector<std::unique_ptr<b2Shape>>& out, const char* owner) {
    // Drop repeated points so the library's own welding never leaves fewer than three.
    std::vector<b2Vec2> clean;
    for (const b2Vec2& p : points)
        if (clean.empty() || b2DistanceSquared(clean.back(), p) > b2_linearSlop * b2_linearSlop)
            clean.push_back(p);
    // The outline closes on itself, so its last point must also differ from its first.
    while (clean.size() > 1 && b2DistanceSquared(clean.front(), clean.back()) <= b2_linearSlop * b2_linearSlop)
        clean.pop_back();
    double area = clean.size() >= 3 ? SignedArea(clean) : 0.0;
    if (std::fabs(area) < 1e-6) {
        LogWarning(Str("Collider on '", owner, "' has no area; it gets no shape"));
        return;
    }
    if (area < 0.0)
        std::reverse(clean.begin(), clean.end());
    std::vector<std::vector<b2Vec2>> pieces;
    if (IsConvex(clean) && clean.size() <= static_cast<std::size_t>(b2_maxPolygonVertices))
        pieces.push_back(clean);
    else if (!Triangulate(clean, pieces)) {
        LogWarning(Str("Collider on '", owner, "' has a self-crossing outline; its convex hull is used"));
        pieces.clear();
        // Gift wrap into pieces of at most eight by fanning the hull.
        std::vector<b2Vec2> sorted = clean;
        std::sort(sorted.begin(), sorted.end(),
                  [](const b2Vec2& l, const b2Vec2& r) { return l.x < r.x || (l.x == r.x && l.y < r.y); });
        std::vector<b2Vec2> hull;
        // Monotone chain: the first pass builds the lower hull from left to right, the second the
        // upper hull from the reversed order. Counting from start keeps the second pass from
        // popping the first chain.
        for (int pass = 0; pass < 2; ++pass) {
            std::size_t start = hull.size();
            for (const b2Vec2& p : sorted) {
                while (hull.size() >= start + 2 &&
                       b2Cross(hull.back() - hull[hull.size() - 2], p - hull.back()) <= 0.0f)
                    hull.pop_back();
                hull.push_back(p);
            }
            // The end of each chain is the start of the other, so it is dropped here to appear
            // once.
            hull.pop_back();
            std::reverse(sorted.begin(), sorted.end());
        }
        // A hull of five gives the triangles (0,1,2), (0,2,3) and (0,3,4).
        for (std::size_t i = 1; i + 1 < hull.size(); ++i)
            pieces.push_back({hull[0], hull[i], hull[i + 1]});
    }
    for (const auto& piece : pieces) {
        if (!AcceptablePiece(piece))
            continue;
        auto shape = std::make_unique<b2PolygonShape>();
        shape->Set(piece.data(), static_cast<int32>(piece.size()));
        out.push_back(std::move(shape));
    }
}

} // namespace engine
