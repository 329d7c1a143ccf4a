#pragma once
// Shows the normal objects on a normal screen and the tall-screen objects on a tall one.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace helpers {

class ActivateByDevice : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> normal;
    std::vector<engine::Ref<engine::GameObject>> iphoneXGO;

    void Start() override;
};

} // namespace helpers
