/*
 * Measures the screen on the first question and keeps the answer for later ones. A screen counts
 * as tall when its height-to-width ratio reaches that of 1125 x 2436.
 */
#include "helpers/DeviceHelper.h"

#include "engine/input/Screen.h"

namespace helpers {

const int DeviceHelper::IPHONE_X_WIDTH = 1125;
float DeviceHelper::iPhoneXRation = 2436.0f / 1125.0f;
float DeviceHelper::actualRation = 0.0f;
bool DeviceHelper::isIPhoneX = false;
float DeviceHelper::actualToIPhoneX = 0.0f;
bool DeviceHelper::_inited = false;

bool DeviceHelper::IsIPhoneX() {
    TryInit();
    return isIPhoneX;
}

float DeviceHelper::GetActualRatioToIPhoneX() {
    TryInit();
    return actualToIPhoneX;
}

void DeviceHelper::TryInit() {
    if (!_inited)
        Init();
}

void DeviceHelper::Init() {
    InitFor(engine::Screen::width(), engine::Screen::height());
}

void DeviceHelper::InitFor(int width, int height) {
    iPhoneXRation = 2436.0f / static_cast<float>(IPHONE_X_WIDTH);
    // Besides preventing a division by zero, this returns without setting _inited, so the next
    // question measures again.
    if (width <= 0 || height <= 0) {
        actualRation = 0.0f;
        isIPhoneX = false;
        actualToIPhoneX = 0.0f;
        return;
    }
    actualRation = static_cast<float>(height) / static_cast<float>(width);
    // Truncated hundredths on both sides: 1080 x 2330 (2.157) is not tall.
    const int actual = static_cast<int>(actualRation * 100.0f);
    const int reference = static_cast<int>(iPhoneXRation * 100.0f);
    // 1080 x 2400 gives 222 against a reference of 216: tall, with a relative ratio of 1.03. The
    // same screen on its side gives 45 and is not.
    isIPhoneX = actual >= reference;
    actualToIPhoneX = static_cast<float>(actual) / static_cast<float>(reference);
    // From here on the questions no longer look at the screen, so a later change of size counts
    // only after another direct InitFor or Init.
    _inited = true;
}

} // namespace helpers
