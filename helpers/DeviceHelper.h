#pragma once
// Measures the screen's height-to-width ratio once and compares it, in whole
// hundredths, with the reference tall phone (1125 x 2436). A screen with a
// width or height of 0 (a window not yet sized) counts as not tall, with
// ratio 0, and is measured again at the next question.
namespace helpers {

class DeviceHelper {
public:
    static const int IPHONE_X_WIDTH;
    static float iPhoneXRation;
    static float actualRation;
    static bool isIPhoneX;
    static float actualToIPhoneX;

    static bool IsIPhoneX();
    static float GetActualRatioToIPhoneX();
    static void TryInit();
    static void Init();
    // Init with a given screen size in pixels.
    static void InitFor(int width, int height);

private:
    static bool _inited;
};

} // namespace helpers
