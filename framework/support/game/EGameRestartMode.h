#pragma once

namespace GameFramework {

// HardSceneReload reloads the active scene; ManagedRestart loads a new play in
// the same scene.
enum class EGameRestartMode { HardSceneReload = 0, ManagedRestart = 1 };

} // namespace GameFramework
