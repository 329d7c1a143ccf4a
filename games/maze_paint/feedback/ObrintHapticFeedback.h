#pragma once
// A component-style haptic interface that only says haptics are not
// supported here; the game's pulses go through HapticFeedbackHelper.
#include "engine/core/Behaviour.h"

namespace maze_paint {

class ObrintHapticFeedback : public engine::Behaviour {
public:
    enum class HapticForce { Light = 0, Medium = 1, Heavy = 2 };
    enum class NotificationType { Error = 0, Success = 1, Warning = 2 };

    void DoNotificationHapticError() { DoFallbackHapticNope(); }
    void DoNotificationHapticSuccess() { DoFallbackHapticNope(); }
    void DoNotificationHapticWarning() { DoFallbackHapticNope(); }
    void DoSelectionHaptic() { DoFallbackHapticNope(); }
    void DoLightImapactHaptic() { DoFallbackHapticNope(); }
    void DoMediumImapactHaptic() { DoFallbackHapticNope(); }
    void DoHeavyImapactHaptic() { DoFallbackHapticNope(); }
    static void DoHaptic() { DoFallbackHapticNope(); }
    static void DoHaptic(HapticForce) { DoFallbackHapticNope(); }
    static void DoHaptic(NotificationType) { DoFallbackHapticNope(); }
    static void DoFallbackHapticNope();
};

} // namespace maze_paint
