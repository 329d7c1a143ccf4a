#include "fuzz/targets/games/SolitaireShell.h"

#include "games/solitaire/shell/SoluteSceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"

#include <memory>

namespace fuzz {
namespace {

// One engine at a time: when another harness of this process made one (the
// whole regression test in one process), the manager joins its scene.
struct Shell {
    Shell() {
        engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
        if (!engine::Engine::Exists()) {
            own = std::make_unique<engine::Engine>();
            own->RegisterScene("solitaire", [] {});
            own->LoadSceneNow("solitaire");
        }
        manager = engine::GameObject::Create("SoluteSceneManager")->AddComponent<solitaire::SoluteSceneManager>();
    }
    std::unique_ptr<engine::Engine> own;
    solitaire::SoluteSceneManager* manager = nullptr;
};

} // namespace

solitaire::SoluteSceneManager& SolitaireShell::Manager() {
    static Shell shell;
    return *shell.manager;
}

} // namespace fuzz
