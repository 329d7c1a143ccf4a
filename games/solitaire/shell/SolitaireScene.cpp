#include "games/solitaire/shell/SolitaireScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/solitaire/shell/AudioController.h"
#include "games/solitaire/shell/PlayGameController.h"
#include "games/solitaire/shell/PopUpRateController.h"
#include "games/solitaire/shell/PopupController.h"
#include "games/solitaire/shell/SoliteGameData.h"
#include "games/solitaire/shell/SoluteGameControl.h"
#include "games/solitaire/shell/SoluteSceneManager.h"
#include "games/solitaire/shell/SoluteSoundManager.h"
#include "games/solitaire/table/CardArt.h"
#include "games/solitaire/table/DrawCard.h"
#include "games/solitaire/table/Table.h"
#include "hub/HubUi.h"
#include "hub/MainAll.h"

#include <functional>

namespace solitaire {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Vector2;
namespace ui = hub::ui;

namespace {

Color Felt() {
    return Color(0.05f, 0.36f, 0.2f, 1.0f);
}

template <class T> std::function<void()> Call(engine::Ref<T> target, void (T::*operation)()) {
    return [target, operation] {
        if (target)
            (target.get()->*operation)();
    };
}

// Centres a panel on its parent, so a local position of (0, 150) is 150
// reference pixels above the middle.
void Centre(GameObject* object, const Vector2& size) {
    auto* rt = static_cast<engine::RectTransform*>(object->transform());
    rt->SetAnchorMin(Vector2(0.5f, 0.5f));
    rt->SetAnchorMax(Vector2(0.5f, 0.5f));
    rt->SetPivot(Vector2(0.5f, 0.5f));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(Vector2(0, 0));
}

GameObject* MakeStretched(engine::Transform* parent, const std::string& name) {
    GameObject* object = GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rt = static_cast<engine::RectTransform*>(object->transform());
    rt->SetAnchorMin(Vector2(0, 0));
    rt->SetAnchorMax(Vector2(1, 1));
    rt->SetSizeDelta(Vector2(0, 0));
    return object;
}

// A dimmed full-screen popup with a box in the middle; inactive when hidden.
engine::Transform* MakeModal(engine::Transform* root, const std::string& name, const std::string& title) {
    GameObject* modal = ui::MakeFullPanel(root, name, Color(0, 0, 0, 0.55f));
    GameObject* box = ui::MakePanel(modal->transform(), name + "Box", Rect(60, 330, 420, 260), ui::Dark());
    ui::MakeLabel(box->transform(), name + "Title", Rect(10, 20, 400, 60), title, 28, ui::Light());
    return box->transform();
}

} // namespace

void SolitaireScene::Register() {
    engine::Engine::Current().RegisterScene(NAME, Build);
}

void SolitaireScene::Build() {
    SoliteGameData::ResetStatics();
    const CardArt& art = CardArt::Get();

    // Sizes first: every layout below reads them.
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition(engine::Vector3(0, 0, -800));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Felt();
    auto* control = cameraObject->AddComponent<SoluteGameControl>();
    (void)control;

    GameObject* audioObject = GameObject::Create("AudioController");
    auto* source = audioObject->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto* audio = audioObject->AddComponent<AudioController>();
    audio->Clip = AudioController::MakeClips();
    audioObject->AddComponent<SoluteSoundManager>();

    engine::Ref<hub::MainAll> mainAll = GameObject::Create("MainAll")->AddComponent<hub::MainAll>();

    // The table, its cards and the stock.
    GameObject* tableObject = GameObject::Create("Table");
    Table* table = tableObject->AddComponent<Table>();
    DrawCard* stock = DrawCard::Make(tableObject->transform());
    table->m_CardDraw = stock;
    stock->RefreshPicture();
    (void)art;

    // The play screen: texts take no presses, buttons sit below the table.
    GameObject* canvas = ui::MakeCanvas("SolitaireCanvas", 0);
    engine::Transform* root = canvas->transform();
    GameObject* play = MakeStretched(root, "PlayGame");
    auto* group = play->AddComponent<engine::CanvasGroup>();
    PlayGameController* playGame = play->AddComponent<PlayGameController>();
    engine::Ref<PlayGameController> p = playGame;
    playGame->PlayGame = group;
    playGame->table = table;
    playGame->MainCamera = cameraObject->transform();
    table->playGame = playGame;
    engine::Transform* pt = play->transform();
    playGame->LevelText = ui::MakeLabel(pt, "LevelText", Rect(10, 4, 160, 30), "", 18, ui::Light(), false);
    playGame->MoveText =
        ui::MakeLabel(pt, "MoveText", Rect(190, 4, 160, 30), PlayGameController::MoveString(0), 18, ui::Light());
    playGame->TimeText =
        ui::MakeLabel(pt, "TimeText", Rect(370, 4, 160, 30), PlayGameController::TimeString(0), 18, ui::Light());
    const float y = 800, h = 56;
    playGame->m_NewGame =
        ui::MakeButton(pt, "NewGame", Rect(12, y, 120, h), "New", ui::Accent(), Call(p, &PlayGameController::NewGame));
    playGame->m_Hint =
        ui::MakeButton(pt, "Hint", Rect(144, y, 120, h), "Hint", ui::Dark(), Call(p, &PlayGameController::Hint));
    engine::Button* undo =
        ui::MakeButton(pt, "Undo", Rect(276, y, 120, h), "Undo", ui::Dark(), Call(p, &PlayGameController::Undo));
    playGame->m_Undo = undo;
    playGame->UndoText = undo->gameObject()->GetComponentInChildren<engine::Text>();
    ui::MakeButton(pt, "Back", Rect(408, y, 120, h), "Back", ui::Dark(), Call(mainAll, &hub::MainAll::BackMM));

    // The auto-win offer and the lose popup: shown by activating them.
    engine::Transform* offer = MakeModal(root, "AutoWinPopUp", "Finish automatically?");
    ui::MakeButton(offer, "AutoWin", Rect(30, 150, 170, 64), "Auto win", ui::Accent(),
                   Call(p, &PlayGameController::RunAutoWin));
    ui::MakeButton(offer, "Later", Rect(220, 150, 170, 64), "Later", ui::Background(),
                   Call(p, &PlayGameController::HideAutoPopUp));
    playGame->AutoWinPopUp = offer->parent()->gameObject();
    playGame->AutoWinPopUp->SetActive(false);
    engine::Transform* lose = MakeModal(root, "LosePopUp", "No more moves");
    ui::MakeButton(lose, "LoseNewGame", Rect(110, 150, 200, 64), "New game", ui::Accent(),
                   Call(p, &PlayGameController::RunLose));
    playGame->LosePopUp = lose->parent()->gameObject();
    playGame->LosePopUp->SetActive(false);

    // The win popup and the rate popup: hidden by opacity and place.
    GameObject* win = ui::MakePanel(root, "WinPopUp", Rect(0, 0, 540, 1400), Color(0, 0, 0, 0.55f));
    Centre(win, Vector2(540, 1400));
    auto* winGroup = win->AddComponent<engine::CanvasGroup>();
    PopupController* popup = win->AddComponent<PopupController>();
    engine::Ref<PopupController> pop = popup;
    popup->Alpha = winGroup;
    popup->playGame = playGame;
    playGame->popup = popup;
    GameObject* panel = ui::MakePanel(win->transform(), "WinPanel", Rect(60, 440, 420, 380), ui::Dark());
    Centre(panel, Vector2(420, 380));
    popup->Panel = panel;
    engine::Transform* wp = panel->transform();
    ui::MakeLabel(wp, "WinTitle", Rect(10, 10, 400, 50), "You win!", 32, ui::Accent());
    popup->Level = ui::MakeLabel(wp, "WinLevel", Rect(10, 60, 400, 30), "", 20, ui::Light());
    GameObject* stars = GameObject::CreateWith<engine::RectTransform>("Stars", wp);
    popup->Stars = stars;
    for (int i = 0; i < 3; ++i)
        popup->Star[i] = ui::MakePanel(wp, "Star" + std::to_string(i), Rect(110 + i * 70, 100, 50, 50), ui::Accent());
    GameObject* top = GameObject::CreateWith<engine::RectTransform>("TopScore", wp);
    popup->TopScore = top;
    for (int i = 0; i < 3; ++i)
        popup->Top[i] = ui::MakeLabel(wp, "Top" + std::to_string(i), Rect(10, 100 + i * 34, 400, 30),
                                      "TOP " + std::to_string(i + 1) + "   -", 20, ui::Light());
    popup->YourScore = ui::MakeLabel(wp, "YourScore", Rect(10, 210, 400, 30), "", 22, ui::Light());
    ui::MakeButton(wp, "WinNext", Rect(230, 280, 170, 64), "Next", ui::Accent(),
                   Call(pop, &PopupController::OnButtonNextClick));
    popup->Retry = ui::MakeButton(wp, "WinRetry", Rect(20, 280, 170, 64), "Retry", ui::Background(),
                                  Call(pop, &PopupController::OnButtonRetryClick))
                       ->gameObject();

    GameObject* ratePanel = ui::MakePanel(root, "RatePopUp", Rect(60, 380, 420, 240), ui::Dark());
    Centre(ratePanel, Vector2(420, 240));
    auto* rateGroup = ratePanel->AddComponent<engine::CanvasGroup>();
    PopUpRateController* rate = ratePanel->AddComponent<PopUpRateController>();
    engine::Ref<PopUpRateController> r = rate;
    rate->Alpha = rateGroup;
    popup->rate = rate;
    ui::MakeLabel(ratePanel->transform(), "RateTitle", Rect(10, 20, 400, 60), "Enjoying the game?", 26, ui::Light());
    ui::MakeButton(ratePanel->transform(), "RateNow", Rect(20, 150, 180, 64), "Rate now", ui::Accent(),
                   Call(r, &PopUpRateController::OnButtonRateClick));
    ui::MakeButton(ratePanel->transform(), "NotNow", Rect(220, 150, 180, 64), "Not now", ui::Background(),
                   Call(r, &PopUpRateController::OnButtonNotNowClick));
    popup->HidePopup();
    rate->HidePopUpRate();

    // Last: the stored defaults, then (at its start) the restore or a new deal.
    SoluteSceneManager* manager = GameObject::Create("SoluteSceneManager")->AddComponent<SoluteSceneManager>();
    manager->playGame = playGame;
    manager->table = table;
}

} // namespace solitaire
