#pragma once
// The framework's star-rating popup, opened and closed through its activator
// (0 closed, 1 open). Each ask it was opened for ends once: the first RateEnd
// reports it to the rate manager, later ones only close.
#include "framework/support/activation/Activator.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace GameFramework::SimpleGame::Rate {

class RatePopUp : public engine::Behaviour {
public:
    bool debug_startOpened = false; // read by nothing
    engine::Ref<UniActivation::Activator> activator;

    bool IsOpen() const { return open; }
    void _Open(bool value);
    void Open() {
        if (!open)
            _Open(true);
    }
    void Close() { _Open(false); }
    // Closes the popup and reports the end of the ask.
    void RateEnd();

    void Awake() override;
    void OnDisable() override { _Open(false); }

private:
    bool created = false;
    bool open = false;
    bool askPending = false;
};

} // namespace GameFramework::SimpleGame::Rate
