#pragma once

namespace GameFramework {

// The observable state of a game scene.
enum class EGameState { Cover = 0, Play = 1, GameOver = 2 };

} // namespace GameFramework
