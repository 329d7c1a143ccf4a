#pragma once
// The maze game's haptic pulses, through the platform bridge's player view,
// only while the player's "IsVibroOn" is on. Light pulses use the platform's
// VIRTUAL_KEY constant; medium and heavy use 0. Never throws: a bridge
// failure is logged and the next pulse tries again.
#include "engine/services/AndroidObject.h"

#include <memory>

namespace maze_paint {

class HapticFeedbackHelper {
public:
    enum class HapticForce { Light = 0, Medium = 1, Heavy = 2 };

    class HapticFeedbackManager {
    public:
        HapticFeedbackManager();
        bool Execute(HapticForce force);

        int HapticFeedbackConstantsKey = 0;
        int HapticFeedbackMediumKey = 0;
        engine::AndroidObject EnginePlayerView;
    };

    static void DoLight();
    static void DoMedium();
    static void DoHeavy();

private:
    static void Pulse(HapticForce force);
    static bool AnroidHapticFeedback(HapticForce force);
    static std::unique_ptr<HapticFeedbackManager>& Manager();
};

} // namespace maze_paint
