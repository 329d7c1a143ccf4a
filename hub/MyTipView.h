#pragma once
// The toast: a short text on top of everything for 2 seconds.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Text;
}

namespace hub {

class MyTipView : public engine::Behaviour {
public:
    static engine::Ref<MyTipView> instance;
    engine::Ref<engine::Text> lblText;

    void Awake() override;
    void Start() override;

    // Shows the toast with `text`; hidden again 2 seconds (scaled) later.
    // Without a toast it logs and does nothing.
    static void ShowTips(const std::string& text);

private:
    engine::Routine HideLater();
};

} // namespace hub
