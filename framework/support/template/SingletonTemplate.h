#pragma once
// A plain scene-component singleton: the first instance stays; a later one
// logs "A singleton can only be instantiated once!" and destroys its object.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Template {

class SingletonTemplate : public engine::Behaviour {
public:
    static SingletonTemplate* Instance() { return instance.get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<SingletonTemplate> instance;
};

} // namespace Template
