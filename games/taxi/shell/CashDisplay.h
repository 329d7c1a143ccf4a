#pragma once
// Shows the stored cash total in short form ("12.3K" above 10000).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class RichText;
}

namespace taxi {

class CashDisplay : public engine::Behaviour {
public:
    engine::Ref<engine::RichText> cashText;

    void Awake() override;
    void Update() override;

    static std::string ShortCash(int cash);

private:
    void Refresh();
};

} // namespace taxi
