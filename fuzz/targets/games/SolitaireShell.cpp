#include "fuzz/targets/games/SolitaireShell.h"

#include "games/solitaire/shell/SoluteSceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"

namespace fuzz {
namespace {

struct Shell {
    Shell() {
        engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
        engine.RegisterScene("solitaire", [] {});
        engine.LoadSceneNow("solitaire");
        manager = engine::GameObject::Create("SoluteSceneManager")->AddComponent<solitaire::SoluteSceneManager>();
    }
    engine::Engine engine;
    solitaire::SoluteSceneManager* manager = nullptr;
};

} // namespace

solitaire::SoluteSceneManager& SolitaireShell::Manager() {
    static Shell shell;
    return *shell.manager;
}

} // namespace fuzz
