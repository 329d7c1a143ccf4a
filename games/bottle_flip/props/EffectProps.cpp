/*
 * Turns the engine's collision, trigger and enable callbacks into effects on objects that were
 * wired into public fields beforehand. A contact handler usually checks that the other side
 * carries the Player tag, then swaps a material, starts or stops particles, fires an animator
 * trigger or plays a sound by name. Wired references are tested before use, so a prop with a
 * missing light or mesh does less instead of failing. Several disable callbacks bring props back
 * to rest, so a room can be switched off in mid-effect and used again.
 */
#include "games/bottle_flip/props/EffectProps.h"

#include "games/bottle_flip/core/BootleGameManager.h"
#include "games/bottle_flip/core/GameData.h"
#include "games/bottle_flip/core/LevelColorData.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/lib/Observable.h"
#include "engine/lib/SoundGroupSystem.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <cmath>

namespace bottle_flip {

namespace {

// A null object counts as not the player, so handlers can pass a collision's object straight in.
bool IsPlayer(const engine::GameObject* object) {
    return object && object->tag == "Player";
}

// With either side missing the renderer keeps the material it had.
void Share(engine::Renderer* renderer, const std::shared_ptr<engine::Material>& material) {
    if (renderer && material)
        renderer->SetSharedMaterial(material);
}

} // namespace

void RoomLamp::TurnOff() {
    if (lampLight)
        lampLight->SetEnabled(false);
    Share(lampMesh.get(), lampOffMat);
}

void RoomLamp::OnCollisionEnter(const engine::Collision& collision) {
    // The light's own enabled flag records that the lamp is on. A second touch therefore ends here
    // and the sound plays once until TurnOff clears the flag; a lamp without a light never reacts,
    // not even its mesh.
    if (!IsPlayer(collision.gameObject()) || !lampLight || lampLight->enabled())
        return;
    lampLight->SetEnabled(true);
    Share(lampMesh.get(), lampOnMat);
    engine::SoundGroupSystem::Get().Play("light_on");
}

void RoomMicrowave::OnCollisionEnter(const engine::Collision& collision) {
    if (IsPlayer(collision.gameObject()))
        Share(microwaveMesh.get(), microwaveOnMat);
}

void RoomMicrowave::OnCollisionExit(const engine::Collision& collision) {
    if (IsPlayer(collision.gameObject()))
        Share(microwaveMesh.get(), microwaveOffMat);
}

// Covers a room switched off while the bottle still rests here, when the exit handler may not have
// run.
void RoomMicrowave::OnDisable() {
    Share(microwaveMesh.get(), microwaveOffMat);
}

void WaterCooler::OnCollisionEnter(const engine::Collision& collision) {
    if (IsPlayer(collision.gameObject()) && particles)
        particles->Play();
}

void WaterCooler::OnCollisionExit(const engine::Collision& collision) {
    if (IsPlayer(collision.gameObject()) && particles)
        particles->Stop();
}

void WaterCooler::OnEnable() {
    if (particles)
        particles->Stop();
}

// Any collision counts here, not just the bottle's. The emitter then runs until the timer stops
// it: 5000 ms / 1000 gives 5 seconds.
void CandyMachine::OnCollisionEnter(const engine::Collision&) {
    engine::Log("Candy collider....");
    if (emitter)
        emitter->Play();
    // The callback holds its own reference to the emitter instead of `this`, so it can run without
    // touching the component.
    engine::Ref<engine::ParticleSystem> target = emitter;
    timers.Add(engine::Observable::Timer(static_cast<float>(timeToTurnOn) / 1000.0f).Subscribe([target] {
        if (target)
            target->Stop();
    }));
}

void RoomLoudspeaker::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsPlayer(collision.gameObject()))
        return;
    // The trigger name must match the parameter that the speaker's animator controller was built
    // with.
    if (thisAnimator)
        thisAnimator->SetTrigger("Loudspeaker");
    if (BootleGameManager* manager = BootleGameManager::Instance())
        manager->PlayLoudspeaker();
}

void AnimatorOnTouch::Set(const std::string& trigger) {
    if (animator)
        animator->SetTrigger(trigger);
}

void ColliderAnimator::OnCollisionEnter(const engine::Collision& collision) {
    if (IsPlayer(collision.gameObject()))
        Set(animTrigOnCollide);
}

void ColliderAnimator::OnCollisionExit(const engine::Collision& collision) {
    if (IsPlayer(collision.gameObject()))
        Set(animTrigOnLeave);
}

void TriggerSound::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayer(other.gameObject()))
        engine::SoundGroupSystem::Get().Play(soundOnTrigger);
}

void ColliderSound::OnCollisionEnter(const engine::Collision& collision) {
    if (IsPlayer(collision.gameObject()))
        engine::SoundGroupSystem::Get().Play(soundOnCollide);
}

// Records the pose that OnDisable returns to, so the object must already stand in its place when
// this runs.
void RoomObjectResetter::Awake() {
    initialPosition = transform()->localPosition();
    initialRotation = transform()->localRotation();
}

void RoomObjectResetter::OnDisable() {
    if (resetPosition)
        transform()->SetLocalPosition(initialPosition);
    if (resetRotation)
        transform()->SetLocalRotation(initialRotation);
    if (resetRigidbody && thisRigidbody)
        thisRigidbody->SetVelocity(engine::Vector3(0, 0, 0));
}

void PositionOffsetRandomizer::Awake() {
    const float x = engine::Random::Range(offsetFrom.x, offsetTo.x);
    const float y = engine::Random::Range(offsetFrom.y, offsetTo.y);
    const float z = engine::Random::Range(offsetFrom.z, offsetTo.z);
    // The offset is added to the world position, so the result depends on where the object was
    // placed.
    transform()->SetPosition(transform()->position() + engine::Vector3(x, y, z));
}

void RoomBlock::Start() {
    manager = BootleGameManager::Instance();
    ApplyRoomColors();
}

void RoomBlock::ApplyRoomColors() {
    // Returns quietly while the manager is unset, which covers an OnEnable that comes before
    // Start, and when there are no colours to choose from.
    if (!manager || !manager->levelColors || manager->levelColors->configColors.empty())
        return;
    const LevelColor colors = manager->levelColors->ForLevel(GameData::Instance().CurrentLevel);
    if (wallRender)
        wallRender->material()->SetColor(colors.wallColor);
    if (floorRender)
        floorRender->material()->SetColor(colors.floorColor);
}

void UVNoise::OnEnable() {
    mat = renderModel ? renderModel->material() : nullptr;
    cr = StartRoutine(Flicker());
}

void UVNoise::OnDisable() {
    // Flicker loops for ever, so stopping the routine here is what ends it.
    StopRoutine(cr);
    cr = engine::RoutineHandle();
}

engine::Routine UVNoise::Flicker() {
    for (;;) {
        const float dt = engine::Time::deltaTime();
        // fmod keeps the running offset within one texture width: 0.9 + 0.2 becomes 0.1. The sign
        // is kept, so a negative scroll stays between -1 and 0.
        smX = std::fmod(smX + smoothScroll.x * dt, 1.0f);
        smY = std::fmod(smY + smoothScroll.y * dt, 1.0f);
        const float r = engine::Random::Range(0.0f, 1.0f);
        // One draw scales both axes and is added to the offset alone, so the jumps do not build up
        // in smX and smY.
        if (mat)
            mat->SetMainTextureOffset(engine::Vector2(smX, smY) + uvRand * r);
        co_await engine::WaitForSeconds{frameDelay};
    }
}

} // namespace bottle_flip
