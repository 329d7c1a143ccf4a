/*
 * Moves an object out of scene ownership and ties its removal to the scene-loaded event.
 */
#include "games/taxi/shell/KeptForGameScene.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

namespace taxi {

bool KeepForGameScene(engine::Behaviour* self, engine::Subscription& sceneLoads) {
    engine::GameObject* object = self->gameObject();
    // The whole root is kept, since persistence applies to root objects; the handler below
    // destroys only the behaviour's own object.
    engine::Object::DontDestroyOnLoad(object->transform()->root()->gameObject());
    engine::Ref<engine::GameObject> kept = object;
    sceneLoads = engine::SceneManager::sceneLoaded().Subscribe([kept](engine::Scene scene, engine::LoadSceneMode) {
        if (kept && scene.name != GAME_SCENE)
            engine::Object::Destroy(kept.get());
    });
    return true;
}

} // namespace taxi
