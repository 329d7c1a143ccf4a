#pragma once
// The demonstration scene shown until the hub exists: a camera, a light,
// a few flat sprites, a spinning box and a title, so the window, screenshots
// and scripts have something to show. Build index 0.
namespace app {

class DemoScene {
public:
    static constexpr const char* NAME = "Demo";
    static void Build();
};

} // namespace app
