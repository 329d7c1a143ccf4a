#pragma once
// Whether debug tools (the maze game's test menu) show: always in a
// development build of the engine, otherwise as the game last set it.
namespace helpers {

class DebugHelper {
public:
    static void SetDebugBuild(bool isDebug);
    static bool isDebugBuild();

private:
    static bool _inited;
    static bool _isDebugBuild;
};

} // namespace helpers
