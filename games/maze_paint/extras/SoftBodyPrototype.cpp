/*
 * Simulates the points in FixedUpdate and shows them by moving the object to their centroid and
 * scaling it to their extent. Start has to run first, because it stores the start pose and
 * measures the spring lengths and the rest volume. Each step sums gravity, springs and pressure,
 * moves every point and pushes it out of what it overlaps. The trigger callbacks arm a jump, which
 * a later step carries out, or respawn the box.
 */
#include "games/maze_paint/extras/SoftBodyPrototype.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace maze_paint {
namespace {

using engine::Vector3;

// The box's faces as corner quads; corner i sits at (i & 1, i >> 1 & 1, i >> 2 & 1).
constexpr int FACES[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};

// Bit 0 of i picks the side on x, bit 1 on y and bit 2 on z: corner 5, binary 101, is (0.5, -0.5,
// 0.5).
Vector3 Corner(int i) {
    return {(i & 1) ? 0.5f : -0.5f, (i >> 1 & 1) ? 0.5f : -0.5f, (i >> 2 & 1) ? 0.5f : -0.5f};
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

void SoftBodyPrototype::Start() {
    startPosition = transform()->position();
    startScale = transform()->localScale();
    // The probe that asks the physics how far a point mass sits inside
    // something; it needs a live shape, so it waits far below the scene.
    engine::GameObject* probeObject = engine::GameObject::Create("PointProbe");
    probeObject->transform()->SetPosition({0.0f, -100000.0f, 0.0f});
    probe = probeObject->AddComponent<engine::SphereCollider>();
    probe->SetRadius(pointRadius);
    probe->SetIsTrigger(true);
    PlacePoints();
    // Starting b at a + 1 joins each pair once, which gives 8 * 7 / 2 = 28 springs. The points
    // must already be placed, since their distances become the rest lengths.
    springs.clear();
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b)
            springs.push_back({a, b, (points[a].position - points[b].position).magnitude()});
    // AddPressureForces divides by this, so a flat box must not leave it at zero.
    restVolume = std::max(Volume(), 1e-6f);
}

// Scales each corner, turns it by the object's current rotation and puts it around startPosition,
// at rest. Start and Respawn share it.
void SoftBodyPrototype::PlacePoints() {
    for (int i = 0; i < 8; ++i) {
        Vector3 local = Corner(i);
        points[i].position =
            startPosition + transform()->rotation() * Vector3(local.x * startScale.x, local.y * startScale.y,
                                                              local.z * startScale.z);
        points[i].velocity = Vector3();
    }
}

Vector3 SoftBodyPrototype::Centroid() const {
    Vector3 sum;
    for (const PointMass& p : points)
        sum += p.position;
    return sum / 8.0f;
}

// Adds up the tetrahedra between the centroid and two triangles per face. For a unit cube each has
// a base of 0.5 and a height of 0.5, so a volume of 1/12, and the twelve add up to 1.
float SoftBodyPrototype::Volume() const {
    Vector3 c = Centroid();
    float volume = 0.0f;
    for (const auto& face : FACES) {
        Vector3 faceCentre = (points[face[0]].position + points[face[1]].position + points[face[2]].position +
                              points[face[3]].position) / 4.0f;
        for (int t = 0; t < 2; ++t) {
            Vector3 a = points[face[0]].position - c, b = points[face[1 + t]].position - c,
                    d = points[face[2 + t]].position - c;
            float v = Vector3::Dot(a, Vector3::Cross(b, d)) / 6.0f;
            // The faces' windings differ: count each as wound outwards.
            Vector3 n = Vector3::Cross(b - a, d - a);
            volume += Vector3::Dot(n, faceCentre - c) >= 0.0f ? v : -v;
        }
    }
    return volume;
}

void SoftBodyPrototype::AddSpringForces(std::array<Vector3, 8>& forces) const {
    for (const Spring& s : springs) {
        Vector3 delta = points[s.b].position - points[s.a].position;
        float length = delta.magnitude();
        // Two points at one spot give no direction, and the division below would produce NaN.
        if (length < 1e-6f)
            continue;
        Vector3 dir = delta / length;
        float relative = Vector3::Dot(points[s.b].velocity - points[s.a].velocity, dir);
        // Positive when the spring is too long or its ends move apart, which pulls a towards b.
        // With the default stiffness, 0.1 of stretch at rest pulls with 12.
        Vector3 f = dir * (SpringStiffness * (length - s.restLength) + SpringDamping * relative);
        forces[s.a] += f;
        forces[s.b] -= f;
    }
}

void SoftBodyPrototype::AddPressureForces(std::array<Vector3, 8>& forces) const {
    float volume = Volume();
    if (volume <= 1e-6f)
        volume = 1e-6f;
    // Positive when squeezed, so the faces push outwards: a rest volume of 1 squeezed to 0.9 gives
    // 20 * 0.1 = 2. Above the rest volume it turns negative and pulls the hull in.
    float pressure = PressureMultiplier * (restVolume - volume) / restVolume;
    Vector3 c = Centroid();
    for (const auto& face : FACES) {
        for (int t = 0; t < 2; ++t) {
            int ia = face[0], ib = face[1 + t], id = face[2 + t];
            Vector3 n = Vector3::Cross(points[ib].position - points[ia].position,
                                       points[id].position - points[ia].position) * 0.5f; // area-weighted
            Vector3 centre = (points[ia].position + points[ib].position + points[id].position) / 3.0f;
            // The windings in FACES differ, so the normal is turned to point away from the
            // centroid; otherwise some faces would push inwards.
            if (Vector3::Dot(n, centre - c) < 0.0f)
                n = -n;
            Vector3 f = n * (pressure / 3.0f);
            forces[ia] += f;
            forces[ib] += f;
            forces[id] += f;
        }
    }
}

// Treats the point as a small sphere and moves it out of each solid collider it overlaps. With a
// radius of 0.05 and a surface 0.03 away, it moves by 0.02.
void SoftBodyPrototype::ResolveOverlaps(PointMass& point) {
    for (engine::Collider* other : engine::Physics::OverlapSphere(point.position, pointRadius)) {
        if (!other || other->isTrigger() || other->gameObject() == gameObject() || other == probe.get())
            continue;
        engine::Transform* t = other->transform();
        Vector3 closest = engine::Physics::ClosestPoint(point.position, *other, t->position(), t->rotation());
        Vector3 away = point.position - closest;
        float distance = away.magnitude();
        Vector3 normal;
        float depth = 0.0f;
        // At or inside the collider the closest point is the point itself, which gives no
        // direction; the probe's shape then asks ComputePenetration for normal and depth.
        if (distance > 1e-5f) {
            normal = away / distance;
            depth = pointRadius - distance;
        } else if (!probe || !engine::Physics::ComputePenetration(*probe, point.position, engine::Quaternion::identity(),
                                                                  *other, t->position(), t->rotation(), normal,
                                                                  depth)) {
            continue;
        }
        if (depth <= 0.0f)
            continue;
        point.position += normal * depth;
        // Splits the velocity into a part along the normal and a part along the surface. Only
        // motion into the surface is reversed: at the default bounce of 0.3, a point falling at 10
        // leaves at 3.
        float along = Vector3::Dot(point.velocity, normal);
        Vector3 normalPart = normal * along, surfacePart = point.velocity - normalPart;
        if (along < 0.0f)
            normalPart = normalPart * -BounceCoefficient;
        point.velocity = normalPart + surfacePart * SlideCoefficient;
    }
}

bool SoftBodyPrototype::Broken() const {
    return std::any_of(points.begin(), points.end(),
                       [](const PointMass& p) { return !Finite(p.position) || !Finite(p.velocity); });
}

void SoftBodyPrototype::FixedUpdate() {
    // No springs means that Start has not set up the body yet.
    if (springs.empty())
        return;
    if (Broken()) {
        Respawn("simulation destabilized, NaN detected, and will be respawned");
        return;
    }
    float dt = engine::Time::fixedDeltaTime();
    std::array<Vector3, 8> forces{};
    // The points have no mass, so gravity goes in as it is and the sums act as accelerations.
    for (Vector3& f : forces)
        f = engine::Physics::gravity();
    AddSpringForces(forces);
    AddPressureForces(forces);
    // Disarmed before the loop, so one landing gives all eight points a single kick, in the first
    // step at or after the end of the wait.
    bool jump = jumpArmed && engine::Time::time() - landingTime >= jumpWait;
    if (jump)
        jumpArmed = false;
    for (int i = 0; i < 8; ++i) {
        // The velocity is updated before the position that uses it (semi-implicit Euler), which
        // keeps springs steadier than the reverse order.
        points[i].velocity += forces[i] * dt;
        if (jump)
            points[i].velocity.y += JumpSpeed;
        points[i].position += points[i].velocity * dt;
        ResolveOverlaps(points[i]);
    }
    // Checked again before the transform is written, so NaN from this step does not reach it.
    if (Broken()) {
        Respawn("simulation destabilized, NaN detected, and will be respawned");
        return;
    }
    Vector3 low = points[0].position, high = points[0].position;
    for (const PointMass& p : points) {
        low = Vector3::Min(low, p.position);
        high = Vector3::Max(high, p.position);
    }
    transform()->SetPosition(Centroid());
    Vector3 size = high - low;
    // The floor of 0.01 keeps a flattened box from getting a scale of zero.
    transform()->SetLocalScale({std::max(size.x, 0.01f), std::max(size.y, 0.01f), std::max(size.z, 0.01f)});
}

// Counts as a landing only when the centre of the solid collider's bounds is below this object.
// Another landing draws a new wait and starts it afresh.
void SoftBodyPrototype::OnTriggerEnter(engine::Collider& other) {
    if (other.isTrigger() || other.bounds().center.y >= transform()->position().y)
        return;
    landingTime = engine::Time::time();
    jumpWait = engine::Random::Range(JumpWaitMin, JumpWaitMax);
    jumpArmed = true;
}

void SoftBodyPrototype::OnTriggerExit(engine::Collider& other) {
    int playArea = engine::LayerMask::NameToLayer(PLAY_AREA_LAYER);
    // A negative index means that the layer does not exist, and then nothing counts as the play
    // area.
    if (playArea >= 0 && other.gameObject()->layer() == playArea)
        Respawn("left the play area, and will be respawned");
}

// The probe was created without this object as its parent, so it has to be destroyed separately.
void SoftBodyPrototype::OnDestroy() {
    if (probe)
        engine::Destroy(probe->gameObject());
}

std::string SoftBodyPrototype::LogName() const {
    engine::Transform* parent = transform()->parent();
    return (parent ? parent->gameObject()->name : std::string("(no parent)")) + ">" + gameObject()->name;
}

// Drops a waiting jump and puts the points back at rest. The springs and the rest volume stay as
// Start measured them, which still fits because startScale has not changed.
void SoftBodyPrototype::Respawn(const std::string& reason) {
    engine::Log(LogName() + " " + reason);
    transform()->SetPosition(startPosition);
    transform()->SetLocalScale(startScale);
    jumpArmed = false;
    PlacePoints();
}

} // namespace maze_paint
