#pragma once
// Colours an interface graphic by the theme: the dark interface colour on a
// won level of a theme with the victory colour animation, else the light
// one. A dark-mode change only re-runs the choice.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace maze_paint {

class PlayerAccount;
class ThemeMaterials;
class WorldManager;

class UColorizer : public engine::Behaviour {
public:
    void Start() override;
    void Init();
    void UpdateColors();

private:
    engine::Ref<engine::Graphic> _graphic;
    engine::Ref<WorldManager> _worldManager;
    engine::Ref<ThemeMaterials> _worldColorManager;
    engine::Ref<PlayerAccount> _playerAccount;
    engine::Subscription levelEndSubscription, darkModeSubscription;
};

} // namespace maze_paint
