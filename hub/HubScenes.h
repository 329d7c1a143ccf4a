#pragma once
// Registers the hub's scenes in build order: the start-up scene (index 0),
// the hub "MainMenuGame" (index 1), the return scene "LoadingBackMM" and a
// placeholder for every entry's scene that has no game of its own here.
#include <string>
#include <vector>

namespace hub {

void RegisterHubScenes();
// Registers the placeholder scene for a game scene name, unless a game has
// registered the name already.
void RegisterPlaceholder(const std::string& sceneName, const std::string& title);
// Placeholders for every entry scene no game has registered; call after the
// games registered theirs.
void RegisterPlaceholdersForAllEntries();
// The start-up scene's name.
extern const char* const STARTUP_SCENE;

} // namespace hub
