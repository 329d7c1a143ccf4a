#pragma once
// Base of a game's persistent account: made on first use, kept for the rest
// of the run; it flushes the store after every scene load.
#include "games/maze_paint/store/DataStorage.h"
#include "games/maze_paint/levels/GameConfig.h"

#include "helpers/SceneSingleton.h"

namespace maze_paint {

template <class T> class BasePlayerAccount : public helpers::SceneSingleton<T> {
public:
    virtual void Init() = 0;
    virtual void Reset() = 0;

protected:
    void OnCreated() override {
        _gameConfig = GameConfig::GetInstance();
        Init();
    }
    bool OrderKeepAcrossScenes() const override { return true; }
    void OnSceneLoaded(engine::Scene, engine::LoadSceneMode) override { _dataStorage.SaveData(); }

    DataStorage _dataStorage;
    engine::Ref<GameConfig> _gameConfig;
};

} // namespace maze_paint
