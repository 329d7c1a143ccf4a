#pragma once
// A drivable path: nodes in driving order whose handles make a chain of cubic
// Bézier curves (road pieces and curved traffic lanes carry one). A node with
// a NodePath gives its handles as offsets from this path's object; any other
// node gives its children 0 and 1 (incoming, outgoing) at their world
// positions. The curves are built on first use from the world positions of
// that moment, so a piece is moved into place before anything drives on it.
#include "games/taxi/driving/BezierPath.h"

#include "engine/core/Behaviour.h"
#include "engine/core/CopiesEmpty.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <memory>
#include <vector>

namespace taxi {

class NodeBehaviour;

class FollowPath : public engine::Behaviour {
public:
    FollowPath();
    FollowPath(const FollowPath& other) = default;

    std::vector<engine::Ref<engine::Transform>> points;
    std::vector<engine::Ref<NodeBehaviour>> nodesBehaviour;
    std::vector<engine::Ref<engine::Transform>> handlerPoints; // not used
    int segmentsForCurve = 10;
    bool _loop = true;
    bool _pathReturn = false;
    // Built on first use; a copy builds its own.
    engine::CopiesEmpty<std::shared_ptr<BezierPath>> path;
    bool berzierPath = true;

    bool loop() const { return _loop; }
    void SetLoop(bool value);
    bool pathReturn() const { return _pathReturn; }
    void SetPathReturn(bool value);

    // 1 + segments x curves points; point k x segments is node k.
    std::vector<engine::Vector3> GetBerzierPoints(int segments);
    void InitializeBerzierPath();
    // p0, h0, h1, p1, ... from the nodes' world positions now.
    std::vector<engine::Vector3> ControlPoints() const;
    // The first registered marker of that node, or null.
    NodeBehaviour* GetNodeBehaviour(int node) const;
    bool IsBerzier(const engine::Transform* handle) const;

    // The editor's drawing of the path (no effect on play): a circle on every
    // node, lines to its handles, and triangles along the sampled curve, as
    // debug lines. ICON_FOLDER names the editor's icon pictures.
    static constexpr const char* ICON_FOLDER = "2DFollowPath/";
    static constexpr const char* NODE_ICON = "circle.png";
    static constexpr const char* ARROW_ICON = "triangle.png";
    void OnDrawGizmos();

    // Incoming (0) and outgoing (1) handle of node `index`, in world space.
    engine::Vector3 IncomingHandle(int index) const;
    engine::Vector3 OutgoingHandle(int index) const;
};

} // namespace taxi
