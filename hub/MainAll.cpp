/*
 * Starts the hub's games from one table and brings the player back with the engine settings
 * restored. The button methods pass a fixed row number to Launch, which applies the physics
 * settings a game needs, records the game in the static _indexGame, loads its scene and switches
 * the promotion tiles. BackMM later undoes the global settings and uses _indexGame to decide
 * whether leftover objects must be destroyed. A global setting changed in Launch therefore needs
 * its counterpart in BackMMDelay.
 */
#include "hub/MainAll.h"

#include "hub/DataGame.h"
#include "hub/HubServices.h"
#include "hub/MyAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace hub {

int MainAll::_PlayVendrisk = 0;
int MainAll::_PlayKelvarin = 1;
int MainAll::_PlayBallMaze = 2;
int MainAll::_PlayMisquell = 3;
int MainAll::_PlayTamoleth = 4;
int MainAll::_PlayCreluneBall = 5;
int MainAll::_PlaySnake = 6;
int MainAll::_PlayBootle = 7;
int MainAll::_PlaySTACK = 8;
int MainAll::_PlayGorvatel = 9;
int MainAll::_PlayFenwarro = 10;
int MainAll::_PlayYublinor3d = 11;
int MainAll::_PlaySolite = 12;
int MainAll::_PlayCarPickUp = 13;
int MainAll::_PlayCarClassic = 14;
int MainAll::_indexGame = 0;

// Row order is a contract: the Play methods pass literal row numbers, so inserting or moving a row
// means renumbering them. Each row points at its index field instead of copying it, so Launch
// reads the field's current value. For rows with HideAll the slot number is not used.
const std::array<MainAll::Entry, 15>& MainAll::Entries() {
    using T = Tiles;
    static const std::array<Entry, 15> entries = {{
        {&_PlayVendrisk, "PlayVendrisk", "Vendrisk", "Grap1Scene", nullptr, T::HideAll, 0},
        {&_PlayKelvarin, "PlayKelvarin", "Kelvarin", "Scene", nullptr, T::ShowNextFrame, 1},
        {&_PlayBallMaze, "PlayBallMaze", "Ball Maze", "BallMaze", nullptr, T::ShowNextFrame, 0},
        {&_PlayMisquell, "PlayMisquell", "Misquell", "GameMain", nullptr, T::ShowNextFrame, 0},
        {&_PlayTamoleth, "PlayTamoleth", "Tamoleth", "RiseGame", nullptr, T::ShowNextFrame, 1},
        {&_PlayCreluneBall, "PlayObrintBallp", "Maze Paint", "_GameScene", "PlayObrintBallp", T::HideAll, 0},
        {&_PlaySnake, "PlaySnake", "Snake & Blocks", "scene_Quarnish", "PlaySnake", T::ShowNextFrame, 0},
        {&_PlayBootle, "PlayBootle", "Bottle Flip", "SampleScene", "PlayBootle", T::ShowNextFrame, 0},
        {&_PlaySTACK, "PlaySTACK", "Stack", "MainStack", nullptr, T::ShowNextFrame, 0},
        {&_PlayGorvatel, "PlayJolvask", "Gorvatel", "Grap1Scene", nullptr, T::HideAll, 0},
        {&_PlayFenwarro, "PlaySTPirrendo", "Pirrendo", "PreloaderScene", "Pirrendo", T::ShowNextFrame, 1},
        {&_PlayYublinor3d, "PlayYublinor3d", "Yublinor 3D", "GamePlayScene", "PlayYublinor3d", T::ShowNow, 1},
        {&_PlaySolite, "PlaySolite", "Solitaire", "OneSceneOnly", "PlaySolite", T::ShowNow, 1},
        {&_PlayCarPickUp, "PlayCarPickUp", "Taxi Pick-Up", "Game", "CarPickUp", T::HideAll, 0},
        {&_PlayCarClassic, "PlayCarClass", "Car Classic", "CarGame", "CarClass", T::ShowNow, 0},
    }};
    return entries;
}

void MainAll::Launch(int index) {
    // The bounds check of at() also covers negatives: -1 becomes a huge unsigned value and throws
    // std::out_of_range before any setting is changed.
    const Entry& entry = Entries().at(static_cast<std::size_t>(index));
    // These settings are global and outlive the scene. A step of 0.005 s means 200 physics steps
    // per second against 50 at the restored 0.02 s, and the gravity is ten times the restored
    // -9.81.
    if (*entry.indexField == _PlayMisquell) {
        engine::Time::SetFixedDeltaTime(0.005f);
        SetGravity3D(0.0f, -98.1f, 0.0f);
    } else if (*entry.indexField == _PlayFenwarro) {
        SetLayerZeroCollisionsIgnored2D(true);
    }
    if (entry.analytics)
        LogAnalytics("Game", entry.analytics, "Click");
    _indexGame = *entry.indexField;
    engine::SceneManager::LoadScene(entry.scene);

    // The scene load has already been requested here, so a missing promotion object costs the
    // tiles and not the launch.
    MyAds* ads = MyAds::instance.get();
    if (!ads) {
        engine::Log("MainAll : no promotion object");
        return;
    }
    switch (entry.tiles) {
    case Tiles::HideAll:
        ads->HideAll();
        break;
    case Tiles::ShowNow:
        ads->Show(entry.slot);
        break;
    case Tiles::ShowNextFrame:
        ads->ShowDelay(entry.slot);
        break;
    }
}

void MainAll::PlayVendrisk() {
    Launch(0);
}
void MainAll::PlayKelvarin() {
    Launch(1);
}
void MainAll::PlayBallMaze() {
    Launch(2);
}
void MainAll::PlayMisquell() {
    Launch(3);
}
void MainAll::PlayTamoleth() {
    Launch(4);
}
// The method name follows the row's operation text, while the row itself belongs to
// _PlayCreluneBall.
void MainAll::PlayObrintBallp() {
    Launch(5);
}
void MainAll::PlaySnake() {
    Launch(6);
}
void MainAll::PlayBootle() {
    Launch(7);
}
void MainAll::PlaySTACK() {
    Launch(8);
}
void MainAll::PlayJolvask() {
    Launch(9);
}
void MainAll::PlaySTPirrendo() {
    Launch(10);
}
void MainAll::PlayYublinor3d() {
    Launch(11);
}
void MainAll::PlaySolite() {
    Launch(12);
}
void MainAll::PlayCarPickUp() {
    Launch(13);
}
void MainAll::PlayCarClass() {
    Launch(14);
}

void MainAll::Rating() {
    Rating2();
}
void MainAll::Rating2() {
    OpenLink(HubConfig::StoreLink());
}
void MainAll::GoToFacebook() {
    OpenLink(HubConfig::Current().socialPage);
}
void MainAll::ViewPolicy() {
    OpenLink(HubConfig::Current().privacyPolicy);
}

void MainAll::OKPricacy() {
    if (engine::GameObject* popup = engine::GameObject::Find("PopupPrivacyPolicy"))
        popup->SetActive(false);
}

void MainAll::BackMM() {
    StartRoutine(BackMMDelay());
}

// Waits for the end of the frame, so the rest of the current frame still runs under the game's own
// settings. The resets are unconditional: they cover whatever Launch changed, and also 2D gravity
// and multi-touch, which Launch does not touch.
engine::Routine MainAll::BackMMDelay() {
    co_await engine::WaitForEndOfFrame{};
    engine::Time::SetFixedDeltaTime(0.02f);
    SetGravity2D(0.0f, -9.81f);
    SetGravity3D(0.0f, -9.81f, 0.0f);
    SetLayerZeroCollisionsIgnored2D(false);
    SetMultiTouchEnabled(true);
    // These two objects are looked up by name and destroyed only when this game was the last one
    // launched. The check relies on _indexGame keeping its value while the game runs.
    if (_indexGame == _PlayCreluneBall) {
        if (engine::GameObject* data = engine::GameObject::Find("_DataManager"))
            engine::Destroy(data);
        if (engine::GameObject* config = engine::GameObject::Find("_GameConfig"))
            engine::Destroy(config);
    }
    engine::SceneManager::LoadScene("LoadingBackMM");
}

} // namespace hub
