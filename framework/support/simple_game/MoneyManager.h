#pragma once
// The money balance ("Money" in the settings store), changed only through
// AddMoney; each change is published as a static event.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>

namespace GameFramework::SimpleGame {

class MoneyManager : public engine::Behaviour {
public:
    static const std::string money_saveKey;
    static engine::Event<> onMoneyChange;

    static MoneyManager* Instance() { return instance.get(); }
    static int StoredMoney();

    int money = 0; // read by nothing; the balance is the stored value
    int Money() const { return StoredMoney(); }
    void AddMoney(int value) { Set_Money(StoredMoney() + value); }
    int _Money() const { return StoredMoney(); }
    void Set_Money(int value);

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<MoneyManager> instance;
};

} // namespace GameFramework::SimpleGame
