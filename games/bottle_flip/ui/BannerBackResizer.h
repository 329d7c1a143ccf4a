#pragma once
// Sizes the strip behind the advertising banner from the device's size and
// density: the phone banner up to 6.5 inches across, the tablet one above.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class RectTransform;
}

namespace bottle_flip {

class BannerBackResizer : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> bannerBack;

    void Start() override;
    static engine::Vector2 GetDeviceBannerSize();
    static engine::Vector2 GetPhoneBannerSize() { return engine::Vector2(320, 50); }
    static engine::Vector2 GetTabletBannerSize() { return engine::Vector2(728, 90); }
    static int DpToPx(float dp);
    static float DeviceDiagonalSizeInInches();
};

} // namespace bottle_flip
