/*
 * Reports the entry of a collider tagged "Player" to GamePlayControl as a finished level and sets
 * off the confetti. The container bindings for the managers and the level progress are made here
 * too.
 */
#include "games/bottle_flip/core/FinishTrigger.h"

#include "games/bottle_flip/core/BootleGameManager.h"
#include "games/bottle_flip/core/DefaultBindingsInstaller.h"
#include "games/bottle_flip/core/GamePlayControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/ParticleSystem.h"

namespace bottle_flip {

void FinishTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Player"))
        return;
    engine::Log("Bottle was reached the finish point");
    if (GamePlayControl::Instance)
        GamePlayControl::Instance->FinishLevel();
    if (confettis) {
        confettis->Play();
        confettis->Emit(confettisAmount);
    }
}

void DefaultBindingsInstaller::InstallBindings() {
    // An unset scene reference leaves its type unbound instead of binding it to null.
    if (gameManager)
        Container().Bind<BootleGameManager>().FromInstance(gameManager.get());
    if (gamePlayControl)
        Container().Bind<GamePlayControl>().FromInstance(gamePlayControl.get());
    // AsSingle makes everyone who asks the container share one progress object.
    Container().Bind<LevelProgressControl>().AsSingle();
}

} // namespace bottle_flip
