#pragma once
// The demonstration scene's UI: a canvas with a button that counts taps, a
// slider that sets the box's spin speed and a toggle that starts and stops
// the spin. Scripts reach them with `click DemoButton`, `click DemoSlider`
// and `click DemoToggle`.
namespace app {

class DemoUi {
public:
    static void Build();
};

} // namespace app
