#pragma once
namespace engine {

// How a tween with several loops starts each new loop.
enum class LoopType {
    Restart,     // jumps back to the start value
    Yoyo,        // runs backwards on every second loop
    Incremental, // each loop continues from where the last ended
};

} // namespace engine
