#pragma once
// The program's composition root: every scene in build order, and the
// modules' answers to the script runner.
namespace app {

// Build index 0 is the first scene loaded at start.
void RegisterAllScenes();
// Lets modules fill the ScriptHooks of the current engine (UI screen rects,
// the advertising stand-in's script actions).
void InstallScriptHooks();

} // namespace app
