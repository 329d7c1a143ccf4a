#pragma once
#include "engine/core/Behaviour.h"

namespace hub {

// A link to the maker's page of apps in the store.
class MoreGame : public engine::Behaviour {
public:
    void OpenDeveloperPage();
};

} // namespace hub
