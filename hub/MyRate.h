#pragma once
// The rate-us popup. Its object is the popup; its buttons call Rate and
// CloseRate.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hub {

class MyRate : public engine::Behaviour {
public:
    static engine::Ref<MyRate> instance; // the first registered stays
    static bool _isRating;

    static MyRate* GetInstance();
    void Awake() override;
    void Start() override;

    void Show();
    void CloseRate();
    void Rate();
};

} // namespace hub
