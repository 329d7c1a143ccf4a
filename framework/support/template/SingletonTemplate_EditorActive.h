#pragma once
// A plain scene-component singleton (also active in an editor preview, which
// this runtime does not have): the first instance stays; a later one
// logs "A singleton can only be instantiated once!" and destroys its object.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Template {

class SingletonTemplate_EditorActive : public engine::Behaviour {
public:
    static SingletonTemplate_EditorActive* Instance() { return instance.get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<SingletonTemplate_EditorActive> instance;
};

} // namespace Template
