#pragma once
// Hands out pooled Bars under barsRoot.
#include "games/snake/Bar.h"
#include "games/snake/SnakeFactory.h"

namespace Quarnish {

class BarFactory : public SnakeFactory<Bar, BarFactory> {
public:
    engine::Ref<engine::Transform> barsRoot;

    Bar* CreateBar() { return CreateUnder(barsRoot); }
};

} // namespace Quarnish
