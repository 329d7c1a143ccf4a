// One physics step, ours against the library's own, on the same scene:
//  - 2D: 500 dynamic circles dropped into a box (Box2D);
//  - 3D: 200 dynamic boxes dropped on a floor (Bullet).
// "Ours" builds the scene from components and runs engine frames of one fixed
// step each (transform sync, moves, the step, contact bookkeeping, write-back
// to transforms). "Raw" builds the same bodies, shapes, masses and settings
// directly in the library and calls its step. Each run drops the scene, skips
// the first WARMUP steps and times the next STEPS (the pile forming: the busy
// part). Both runs follow the same trajectory to the last bit; the mean_y
// counter shows it. The goal is ours under 1.3 times raw.
//
// The resting benchmarks count the heap allocations of their timed loop
// (allocs_per_step): every operator new of the process is counted, which
// covers our code; the libraries allocate through their own allocators.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {
std::size_t allocations = 0;
} // namespace

// Out of line, so the compiler does not pair the free below with a new it inlined.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    return ::operator new(size);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace engine;

constexpr float DT = 0.02f;
constexpr int WARMUP = 30;
constexpr int STEPS_2D = 200;
constexpr int STEPS_3D = 120;

// ---- the 2D scene ------------------------------------------------------------

constexpr int CIRCLES = 500;
constexpr float RADIUS = 0.25f;

struct Wall {
    float x, y, hw, hh;
};
constexpr Wall WALLS[] = {{0, -0.5f, 9, 0.5f}, {-8.5f, 15, 0.5f, 15}, {8.5f, 15, 0.5f, 15}, {0, 30.5f, 9, 0.5f}};

b2Vec2 CirclePosition(int i) {
    int column = i % 25;
    int row = i / 25;
    return {-7.2f + column * 0.6f + (row % 2) * 0.15f, 1.0f + row * 0.6f};
}

void Build2DOurs() {
    BuildScope scope;
    for (const Wall& w : WALLS) {
        GameObject* go = GameObject::Create("wall");
        go->transform()->SetPosition(Vector3(w.x, w.y, 0));
        go->AddComponent<BoxCollider2D>()->SetSize({w.hw * 2, w.hh * 2});
    }
    for (int i = 0; i < CIRCLES; ++i) {
        GameObject* go = GameObject::Create("circle");
        b2Vec2 p = CirclePosition(i);
        go->transform()->SetPosition(Vector3(p.x, p.y, 0));
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<CircleCollider2D>()->SetRadius(RADIUS);
    }
}

std::unique_ptr<b2World> Build2DRaw() {
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
    for (const Wall& w : WALLS) {
        b2BodyDef def;
        def.position.Set(w.x, w.y);
        b2Body* body = world->CreateBody(&def);
        // The same outline, in the same order, as BoxCollider2D hands over.
        b2Vec2 corners[4] = {{-w.hw, -w.hh}, {w.hw, -w.hh}, {w.hw, w.hh}, {-w.hw, w.hh}};
        b2PolygonShape box;
        box.Set(corners, 4);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.friction = 0.4f;
        fixture.density = 1.0f;
        body->CreateFixture(&fixture);
    }
    for (int i = 0; i < CIRCLES; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = CirclePosition(i);
        def.angularDamping = 0.05f;
        b2Body* body = world->CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = RADIUS;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.friction = 0.4f;
        fixture.density = 1.0f;
        body->CreateFixture(&fixture);
        // Mass 1 whatever the size, as the component's default.
        b2MassData mass;
        body->GetMassData(&mass);
        mass.I *= 1.0f / mass.mass;
        mass.mass = 1.0f;
        body->SetMassData(&mass);
    }
    return world;
}

void BM_Step2D_Ours(benchmark::State& state) {
    Engine engine;
    engine.RegisterScene("bench", Build2DOurs);
    engine.LoadSceneNow("bench");
    for (int i = 0; i < WARMUP; ++i)
        engine.Step(DT);
    for (auto _ : state)
        engine.Step(DT);
    // The same scene as the raw run: the heights agree.
    double height = 0.0;
    for (Rigidbody2D* body : FindObjectsOfType<Rigidbody2D>())
        height += body->position().y;
    state.counters["mean_y"] = height / CIRCLES;
}

void BM_Step2D_Raw(benchmark::State& state) {
    std::unique_ptr<b2World> world = Build2DRaw();
    for (int i = 0; i < WARMUP; ++i)
        world->Step(DT, 8, 3);
    for (auto _ : state)
        world->Step(DT, 8, 3);
    double height = 0.0;
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext())
        if (body->GetType() == b2_dynamicBody)
            height += body->GetPosition().y;
    state.counters["mean_y"] = height / CIRCLES;
}

// ---- the 3D scene ------------------------------------------------------------

constexpr int BOXES = 200;
constexpr float HALF = 0.25f;

btVector3 BoxPosition(int i) {
    int x = i % 5;
    int z = (i / 5) % 5;
    int layer = i / 25;
    return {-1.2f + x * 0.6f + (layer % 2) * 0.1f, 0.5f + layer * 0.6f, -1.2f + z * 0.6f};
}
btQuaternion BoxRotation(int i) {
    return btQuaternion(btVector3(0, 1, 0), 0.3f * (i % 7));
}

void Build3DOurs() {
    BuildScope scope;
    GameObject* floor = GameObject::Create("floor");
    floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    for (int i = 0; i < BOXES; ++i) {
        GameObject* go = GameObject::Create("box");
        btVector3 p = BoxPosition(i);
        btQuaternion q = BoxRotation(i);
        go->transform()->SetPositionAndRotation(Vector3(p.x(), p.y(), p.z()), Quaternion(q.x(), q.y(), q.z(), q.w()));
        // The library has no spin limit: lift ours out of the way (its check still runs).
        go->AddComponent<Rigidbody>()->SetMaxAngularVelocity(1e9f);
        go->AddComponent<BoxCollider>()->SetSize({HALF * 2, HALF * 2, HALF * 2});
    }
}

btScalar Average(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar AverageBounce(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

struct Raw3D {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btBoxShape floorShape{btVector3(10, 0.5f, 10)};
    btBoxShape boxShape{btVector3(HALF, HALF, HALF)};
    btCollisionObject floor;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    Raw3D() {
        gCalculateCombinedFrictionCallback = Average;
        gCalculateCombinedRestitutionCallback = AverageBounce;
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        floorShape.setMargin(0.04f);
        boxShape.setMargin(0.04f);
        floor.setCollisionShape(&floorShape);
        floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        floor.setFriction(0.6f);
        floor.setActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(&floor);
        btVector3 inertia;
        boxShape.calculateLocalInertia(1.0f, inertia);
        // The angular drag of 0.05 in the library's per-second form, as the component sets it.
        float angular = 1.0f - std::pow(1.0f + DT * 0.05f, -1.0f / DT);
        for (int i = 0; i < BOXES; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &boxShape, inertia);
            auto body = std::make_unique<btRigidBody>(info);
            body->setWorldTransform(btTransform(BoxRotation(i), BoxPosition(i)));
            body->setInterpolationWorldTransform(body->getWorldTransform());
            // The world inertia at the body's own orientation, as the component path leaves it.
            body->updateInertiaTensor();
            body->setSleepingThresholds(0.1f, 0.1f);
            body->setDamping(0.0f, angular);
            body->setFriction(0.6f);
            world.addRigidBody(body.get());
            bodies.push_back(std::move(body));
        }
    }
    ~Raw3D() {
        for (auto& body : bodies)
            world.removeRigidBody(body.get());
        world.removeCollisionObject(&floor);
    }
};

void BM_Step3D_Ours(benchmark::State& state) {
    Engine engine;
    engine.RegisterScene("bench", Build3DOurs);
    engine.LoadSceneNow("bench");
    for (int i = 0; i < WARMUP; ++i)
        engine.Step(DT);
    for (auto _ : state)
        engine.Step(DT);
    double height = 0.0;
    for (Rigidbody* body : FindObjectsOfType<Rigidbody>())
        height += body->position().y;
    state.counters["mean_y"] = height / BOXES;
}

void BM_Step3D_Raw(benchmark::State& state) {
    Raw3D raw;
    for (int i = 0; i < WARMUP; ++i)
        raw.world.stepSimulation(DT, 0);
    for (auto _ : state)
        raw.world.stepSimulation(DT, 0);
    double height = 0.0;
    for (auto& body : raw.bodies)
        height += body->getWorldTransform().getOrigin().y();
    state.counters["mean_y"] = height / BOXES;
}

// ---- 500 bodies resting in one trigger -----------------------------------------
// The 2D pile settled, inside a static trigger box that covers it, with a
// script on the trigger counting its stay events; raw is the same pile with
// a sensor box and a hand-written walk over the library's contacts counting
// the touching sensor pairs. Awake: every body is woken before each step;
// asleep: the pile is left to fall asleep first (and then put to sleep,
// for the 3D piles below).
//
// Beside them, ours only: the same piles (2D, and the 3D one) with a script
// on the floor counting its collision stays and their points, and the 3D pile
// inside a trigger that was put in place by its transform after the pile
// settled (as level code moves a zone).

constexpr int SETTLE = 900;
constexpr Wall TRIGGER_BOX{0, 4, 8, 4};

struct StayCounter : Behaviour {
    long stays = 0;
    long points = 0;
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnCollisionStay2D(const Collision2D& c) override {
        ++stays;
        points += c.contactCount();
    }
    void OnCollisionStay(const Collision& c) override {
        ++stays;
        points += c.contactCount();
    }
};

void BuildRestingOurs() {
    Build2DOurs();
    BuildScope scope;
    GameObject* go = GameObject::Create("trigger");
    go->transform()->SetPosition(Vector3(TRIGGER_BOX.x, TRIGGER_BOX.y, 0));
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize({TRIGGER_BOX.hw * 2, TRIGGER_BOX.hh * 2});
    box->SetIsTrigger(true);
    go->AddComponent<StayCounter>();
}

// The object named "floor" or the lowest "wall" gets the counter.
template <class Build> void ListenOnFloor(Build build) {
    build();
    BuildScope scope;
    GameObject* floor = nullptr;
    Engine::Current().ForEachObject([&](GameObject& go) {
        if ((go.name == "floor" || go.name == "wall") &&
            (!floor || go.transform()->position().y < floor->transform()->position().y))
            floor = &go;
    });
    floor->AddComponent<StayCounter>();
}

void BuildFloorListened2D() {
    ListenOnFloor(Build2DOurs);
}
void BuildFloorListened3D() {
    ListenOnFloor(Build3DOurs);
}

void BuildResting3DOurs() {
    Build3DOurs();
    BuildScope scope;
    GameObject* go = GameObject::Create("trigger");
    go->transform()->SetPosition(Vector3(0, 20, 0));
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize({4, 5, 4});
    box->SetIsTrigger(true);
    go->AddComponent<StayCounter>();
}

template <class Body>
void RestingOurs(benchmark::State& state, bool awake, void (*build)(), void (*arrange)() = nullptr) {
    Engine engine;
    engine.RegisterScene("bench", build);
    engine.LoadSceneNow("bench");
    for (int i = 0; i < SETTLE; ++i)
        engine.Step(DT);
    if (arrange) {
        arrange();
        engine.Step(DT);
    }
    std::vector<Body*> bodies = FindObjectsOfType<Body>();
    // The 2D pile is asleep by now; the 3D towers never quite settle.
    if (!awake)
        for (Body* body : bodies)
            body->Sleep();
    StayCounter* counter = FindObjectsOfType<StayCounter>().front();
    counter->stays = counter->points = 0;
    std::size_t allocated = allocations;
    for (auto _ : state) {
        if (awake)
            for (Body* body : bodies)
                body->WakeUp();
        engine.Step(DT);
    }
    allocated = allocations - allocated;
    int sleeping = 0;
    for (Body* body : bodies)
        sleeping += body->IsSleeping() ? 1 : 0;
    auto perStep = [&](double value) { return value / static_cast<double>(state.iterations()); };
    state.counters["stays_per_step"] = perStep(static_cast<double>(counter->stays));
    if (counter->points > 0)
        state.counters["points_per_step"] = perStep(static_cast<double>(counter->points));
    state.counters["allocs_per_step"] = perStep(static_cast<double>(allocated));
    state.counters["sleeping"] = sleeping;
}

void PlaceTrigger3D() {
    for (BoxCollider* box : FindObjectsOfType<BoxCollider>())
        if (box->isTrigger())
            box->transform()->SetPosition(Vector3(0, 2.5f, 0));
}

void RestingOurs(benchmark::State& state, bool awake) {
    RestingOurs<Rigidbody2D>(state, awake, BuildRestingOurs);
}

void RestingRaw(benchmark::State& state, bool awake) {
    std::unique_ptr<b2World> world = Build2DRaw();
    b2BodyDef def;
    def.position.Set(TRIGGER_BOX.x, TRIGGER_BOX.y);
    b2Body* sensorBody = world->CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(TRIGGER_BOX.hw, TRIGGER_BOX.hh);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.isSensor = true;
    b2Fixture* sensor = sensorBody->CreateFixture(&fixture);
    for (int i = 0; i < SETTLE; ++i)
        world->Step(DT, 8, 3);
    long stays = 0;
    for (auto _ : state) {
        if (awake)
            for (b2Body* body = world->GetBodyList(); body; body = body->GetNext())
                if (body->GetType() == b2_dynamicBody)
                    body->SetAwake(true);
        world->Step(DT, 8, 3);
        for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext())
            if (contact->IsTouching() && (contact->GetFixtureA() == sensor || contact->GetFixtureB() == sensor))
                ++stays;
    }
    int sleeping = 0;
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext())
        sleeping += body->GetType() == b2_dynamicBody && !body->IsAwake() ? 1 : 0;
    state.counters["stays_per_step"] = static_cast<double>(stays) / static_cast<double>(state.iterations());
    state.counters["sleeping"] = sleeping;
}

void BM_RestingInTrigger_Raw_Awake(benchmark::State& state) {
    RestingRaw(state, true);
}
void BM_RestingInTrigger_Ours_Awake(benchmark::State& state) {
    RestingOurs(state, true);
}
void BM_RestingInTrigger_Raw_Asleep(benchmark::State& state) {
    RestingRaw(state, false);
}
void BM_RestingInTrigger_Ours_Asleep(benchmark::State& state) {
    RestingOurs(state, false);
}
BENCHMARK(BM_RestingInTrigger_Raw_Awake)->Unit(benchmark::kMicrosecond)->Iterations(200)->ReportAggregatesOnly(true);
BENCHMARK(BM_RestingInTrigger_Ours_Awake)->Unit(benchmark::kMicrosecond)->Iterations(200)->ReportAggregatesOnly(true);
BENCHMARK(BM_RestingInTrigger_Raw_Asleep)->Unit(benchmark::kMicrosecond)->Iterations(200)->ReportAggregatesOnly(true);
BENCHMARK(BM_RestingInTrigger_Ours_Asleep)->Unit(benchmark::kMicrosecond)->Iterations(200)->ReportAggregatesOnly(true);

void BM_CollisionStays2D_Ours_Awake(benchmark::State& state) {
    RestingOurs<Rigidbody2D>(state, true, BuildFloorListened2D);
}
void BM_CollisionStays2D_Ours_Asleep(benchmark::State& state) {
    RestingOurs<Rigidbody2D>(state, false, BuildFloorListened2D);
}
void BM_CollisionStays3D_Ours_Awake(benchmark::State& state) {
    RestingOurs<Rigidbody>(state, true, BuildFloorListened3D);
}
void BM_CollisionStays3D_Ours_Asleep(benchmark::State& state) {
    RestingOurs<Rigidbody>(state, false, BuildFloorListened3D);
}
void BM_RestingInTrigger3D_Ours_Awake(benchmark::State& state) {
    RestingOurs<Rigidbody>(state, true, BuildResting3DOurs, PlaceTrigger3D);
}
void BM_RestingInTrigger3D_Ours_Asleep(benchmark::State& state) {
    RestingOurs<Rigidbody>(state, false, BuildResting3DOurs, PlaceTrigger3D);
}
BENCHMARK(BM_CollisionStays2D_Ours_Awake)->Unit(benchmark::kMicrosecond)->Iterations(200)->ReportAggregatesOnly(true);
BENCHMARK(BM_CollisionStays2D_Ours_Asleep)->Unit(benchmark::kMicrosecond)->Iterations(200)->ReportAggregatesOnly(true);
BENCHMARK(BM_CollisionStays3D_Ours_Awake)->Unit(benchmark::kMicrosecond)->Iterations(200)->ReportAggregatesOnly(true);
BENCHMARK(BM_CollisionStays3D_Ours_Asleep)->Unit(benchmark::kMicrosecond)->Iterations(200)->ReportAggregatesOnly(true);
BENCHMARK(BM_RestingInTrigger3D_Ours_Awake)->Unit(benchmark::kMicrosecond)->Iterations(200)->ReportAggregatesOnly(true);
BENCHMARK(BM_RestingInTrigger3D_Ours_Asleep)->Unit(benchmark::kMicrosecond)->Iterations(200)->ReportAggregatesOnly(true);

BENCHMARK(BM_Step2D_Raw)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(STEPS_2D)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Step2D_Ours)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(STEPS_2D)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Step3D_Raw)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(STEPS_3D)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Step3D_Ours)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(STEPS_3D)
    ->ReportAggregatesOnly(true);

} // namespace

MINIGAMES_BENCHMARK_MAIN(5)
