/*
 * Connects slider rows to the bottle's flight values while the game runs. A slider move goes
 * through OnSliderChange to the row's FloatValue, its text and PlayerPrefs; BottleTweaks
 * subscribes to the FloatValues and writes them into the bottle. An angle overlay and a log switch
 * stand apart from that path.
 */
#include "games/bottle_flip/core/DevTools.h"
#include "games/bottle_flip/core/BottleControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace bottle_flip {

// The property is rebuilt from its bare number, so the members are listed by hand. A member added
// to the class must be added here too, or clones get its default.
TweakableFloat::TweakableFloat(const TweakableFloat& other)
    : engine::Behaviour(other), slider(other.slider), label(other.label), value(other.value), minValue(other.minValue),
      maxValue(other.maxValue), stepValue(other.stepValue), nameParam(other.nameParam),
      FloatValue(other.FloatValue.Value()) {}

void TweakableFloat::Start() {
    const std::string key = StoredKey(nameParam);
    const float v = engine::PlayerPrefs::HasKey(key) ? engine::PlayerPrefs::GetFloat(key, minValue) : minValue;
    if (slider) {
        slider->SetMinValue(minValue);
        slider->SetMaxValue(maxValue);
        // Set silently and before the listener is added, so the starting value is handled once, by
        // the direct call at the end of Start. That call also serves a row without a slider.
        slider->SetValueWithoutNotify(v);
        slider->onValueChanged.AddListener([this](float next) { OnSliderChange(next); });
    }
    if (label)
        label->SetText(nameParam);
    OnSliderChange(v);
}

void TweakableFloat::OnSliderChange(float v) {
    FloatValue.SetValue(v);
    if (value)
        value->SetText(engine::Str(std::floor(v * 1000.0f) / 1000.0f));
    engine::PlayerPrefs::SetFloat(StoredKey(nameParam), v);
    engine::PlayerPrefs::Save();
}

void BottleTweaks::Awake() {
    if (rootView)
        rootView->SetActive(false);
}

void BottleTweaks::Start() {
    // All five rows are needed: if one is missing, none is wired.
    if (!gravity || !horizontalSpeed || !verticalSpeed || !speedFlip || !overshootKoeff)
        return;
    subscriptions.Add(gravity->FloatValue.Subscribe([this](float v) {
        if (bottle)
            bottle->gravity = v;
    }));
    subscriptions.Add(horizontalSpeed->FloatValue.Subscribe([this](float v) { UpdateKick(v); }));
    subscriptions.Add(verticalSpeed->FloatValue.Subscribe([this](float v) { UpdateKick(v); }));
    subscriptions.Add(speedFlip->FloatValue.Subscribe([this](float v) {
        if (bottle)
            bottle->SetSpeedKoeff(v);
    }));
    subscriptions.Add(overshootKoeff->FloatValue.Subscribe([this](float v) {
        if (bottle)
            bottle->SetOvershootKoeff(v);
    }));
}

// The argument is ignored because a kick needs both components; whichever row moved, both are read
// afresh.
void BottleTweaks::UpdateKick(float) {
    if (bottle && horizontalSpeed && verticalSpeed)
        bottle->firstKickVector = {horizontalSpeed->FloatValue.Value(), verticalSpeed->FloatValue.Value(), 0.0f};
}

void BottleTweaks::Show() {
    if (rootView)
        rootView->SetActive(true);
    if (!bottle || !gravity || !horizontalSpeed || !verticalSpeed || !speedFlip || !overshootKoeff)
        return;
    bottle->firstKickPower = 1.0f;
    // Gravity and the kick go from the rows to the bottle. The last two lines go the other way and
    // take the bottle's current factors into the rows.
    bottle->gravity = gravity->FloatValue.Value();
    UpdateKick(0.0f);
    overshootKoeff->FloatValue.SetValue(bottle->overshootTimeKoeff);
    speedFlip->FloatValue.SetValue(bottle->speedKoeff);
}

void BottleTweaks::Hide() {
    if (rootView)
        rootView->SetActive(false);
}

float RigidBodyInfoUI::NormalizeAndClapAngle(float a) {
    // fmod keeps the sign and leaves less than one full turn, so the loop runs once at most: -450
    // becomes -90, then 270.
    float r = std::fmod(a, 360.0f);
    while (r < 0.0f)
        r += 360.0f;
    return r;
}

void RigidBodyInfoUI::Update() {
    if (!label || !body)
        return;
    // The angle is negated before wrapping, so a z rotation of 30 is shown as 330.
    label->SetText(engine::Str("avZ:", body->angularVelocity().z, "\nnaZ:",
                               NormalizeAndClapAngle(-body->rotation().eulerAngles().z), "\nvY:", body->velocity().y));
}

void DebugManager::Awake() {
    engine::LogSettings::SetEnabled(false);
}

} // namespace bottle_flip
