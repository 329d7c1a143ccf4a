/*
 * Switches a popup's own game object on and off: Start hides it, Show reveals it, and CloseRate
 * and Rate hide it again, Rate after it has called MainAll::Rating2.
 */
#include "hub/MyRate.h"

#include "hub/MainAll.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticInstance.h"

namespace hub {

engine::Ref<MyRate> MyRate::instance;
bool MyRate::_isRating = false;

MyRate* MyRate::GetInstance() {
    return engine::FindInstanceIfEmpty(instance);
}

void MyRate::Awake() {
    // Registers through the search: the first popup registered stays.
    if (!instance)
        instance = this;
    GetInstance();
}

void MyRate::Start() {
    _isRating = false;
    gameObject()->SetActive(false);
}

void MyRate::Show() {
    gameObject()->SetActive(true);
}
void MyRate::CloseRate() {
    gameObject()->SetActive(false);
}

void MyRate::Rate() {
    MainAll::Rating2();
    gameObject()->SetActive(false);
}

} // namespace hub
