/*
 * Keeps the balance in PlayerPrefs alone, so the static StoredMoney works without an instance and
 * gives 0 before anything is saved.
 */
#include "framework/support/simple_game/MoneyManager.h"

#include "engine/core/StaticInstance.h"
#include "engine/store/PlayerPrefs.h"

namespace GameFramework::SimpleGame {

const std::string MoneyManager::money_saveKey = "Money";
engine::Event<> MoneyManager::onMoneyChange;
engine::Ref<MoneyManager> MoneyManager::instance;

int MoneyManager::StoredMoney() {
    return engine::PlayerPrefs::GetInt(money_saveKey, 0);
}

void MoneyManager::Set_Money(int value) {
    // Stored before the event is raised, because listeners such as MoneyCounter read the balance
    // back from the store.
    engine::PlayerPrefs::SetInt(money_saveKey, value);
    onMoneyChange.Raise();
}

void MoneyManager::Awake() {
    engine::ClaimInstance(instance, this, engine::InstancePolicy::FirstStaysLogged);
}

void MoneyManager::OnDestroy() {
    if (instance.get() == this)
        instance.reset();
}

} // namespace GameFramework::SimpleGame
