/*
 * Assembles the complete solitaire scene in code. Small helpers make stars, modals and screens;
 * one builder per screen creates its objects, fills in the controller's references, connects the
 * buttons and, except for the loading screen, hides the result. Build calls them in dependency
 * order: camera, audio and table first, then the canvas screens, and last the manager that
 * receives links to nearly all of them. Handlers hold Refs to controllers instead of raw pointers
 * and test them on each click.
 */
#include "games/solitaire/shell/SolitaireScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/solitaire/shell/AudioController.h"
#include "games/solitaire/shell/ChooserController.h"
#include "games/solitaire/shell/ChooserItem.h"
#include "games/solitaire/shell/LevelController.h"
#include "games/solitaire/shell/LoadingController.h"
#include "games/solitaire/shell/MainMenuController.h"
#include "games/solitaire/shell/MainSettingController.h"
#include "games/solitaire/shell/MapBoxController.h"
#include "games/solitaire/shell/MapController.h"
#include "games/solitaire/shell/PlayGameController.h"
#include "games/solitaire/shell/PopUpRateController.h"
#include "games/solitaire/shell/PopupController.h"
#include "games/solitaire/shell/SettingController.h"
#include "games/solitaire/shell/SoliteGameData.h"
#include "games/solitaire/shell/SoluteGameControl.h"
#include "games/solitaire/shell/SoluteHomeController.h"
#include "games/solitaire/shell/SoluteSceneManager.h"
#include "games/solitaire/shell/SoluteSoundManager.h"
#include "games/solitaire/table/CardArt.h"
#include "games/solitaire/table/DrawCard.h"
#include "games/solitaire/table/Table.h"
#include "hub/HubUi.h"
#include "hub/MainAll.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace solitaire {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Vector2;
namespace ui = hub::ui;

namespace {

// Background 0 is the camera's starting colour; the background chooser can replace it later
// through ChangeBG.
Color Felt() {
    return SoluteGameControl::BackgroundColour(0);
}

// A five-pointed star, drawn once.
std::shared_ptr<engine::Sprite> StarSprite() {
    // The static initialiser runs the lambda on the first call only, so the win popup and all the
    // level buttons share one sprite and one texture.
    static std::shared_ptr<engine::Sprite> sprite = [] {
        const int n = 48;
        auto tex = engine::Texture2D::Create(n, n, engine::Color32{0, 0, 0, 0});
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Pixel centres are mapped to the range -1 to 1, so x = 0 gives u = -0.979 and x =
                // 47 gives 0.979. Adding about a quarter turn to the angle makes a zero in the
                // direction of low y, which places one point of the star there.
                float u = (x + 0.5f) / n * 2 - 1, v = (y + 0.5f) / n * 2 - 1;
                float r = std::sqrt(u * u + v * v), a = std::atan2(v, u) + 1.5708f;
                // The outline radius changes with the angle. The absolute cosine of 2.5 times the
                // angle peaks five times per turn, giving five points at radius 0.95 with valleys
                // at 0.45 between them; the cube narrows the points. Pixels beyond the outline
                // keep the transparent fill.
                float edge = 0.45f + 0.5f * std::pow(std::fabs(std::cos(a * 2.5f)), 3.0f);
                if (r <= edge)
                    tex->SetPixel32(x, y, engine::Color32{255, 214, 64, 255});
            }
        tex->Apply();
        return engine::Sprite::Create(tex, 100.0f);
    }();
    return sprite;
}

// Turns a controller method without arguments into a click handler. The Ref is copied into the
// handler and tested at each click, so an empty one makes the click do nothing. Methods that take
// an argument need their own lambda, as the draw-mode buttons show.
template <class T> std::function<void()> Call(engine::Ref<T> target, void (T::*operation)()) {
    return [target, operation] {
        if (target)
            (target.get()->*operation)();
    };
}

// Centres a panel on its parent, so a local position of (0, 150) is 150
// reference pixels above the middle.
void Centre(GameObject* object, const Vector2& size) {
    // The object must have been created with a RectTransform, since the cast is unchecked. With
    // both anchors on the same point the size delta is the full size, and the centred pivot makes
    // position (0, 0) the middle of the parent. This replaces the rectangle the panel was created
    // with.
    auto* rt = static_cast<engine::RectTransform*>(object->transform());
    rt->SetAnchorMin(Vector2(0.5f, 0.5f));
    rt->SetAnchorMax(Vector2(0.5f, 0.5f));
    rt->SetPivot(Vector2(0.5f, 0.5f));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(Vector2(0, 0));
}

// Anchors on opposite corners with a zero size delta make the object exactly as large as its
// parent, and it follows the parent when that is resized. It carries no image, so it groups
// children without painting anything itself.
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
    // The box's transform is returned, not the modal's, so buttons are placed in box coordinates.
    // A caller that wants to switch the entire popup has to go through parent(), otherwise the
    // dimming layer would stay behind.
    GameObject* modal = ui::MakeFullPanel(root, name, Color(0, 0, 0, 0.55f));
    GameObject* box = ui::MakePanel(modal->transform(), name + "Box", Rect(60, 330, 420, 260), ui::Dark());
    ui::MakeLabel(box->transform(), name + "Title", Rect(10, 20, 400, 60), title, 28, ui::Light());
    return box->transform();
}

GameObject* MakeStar(engine::Transform* parent, const std::string& name, const Rect& rect) {
    GameObject* star = ui::MakePanel(parent, name, rect, Color::white());
    star->GetComponent<engine::Image>()->SetSprite(StarSprite());
    // Stars also lie on top of level buttons. Without this they would catch the click meant for
    // the button below.
    star->GetComponent<engine::Image>()->SetRaycastTarget(false);
    return star;
}

// One entry of a chooser: a sprite with a tint, or a null sprite where the colour alone is the
// picture. White is the default so that card sprites keep their own colours.
struct Picture {
    std::shared_ptr<engine::Sprite> sprite;
    Color colour = Color::white();
};

std::vector<Picture> BackPictures() {
    std::vector<Picture> list;
    // The order matters: a picture's position in this list becomes its item's IndexCard in
    // BuildChooser. The same holds for faces and backgrounds.
    for (const auto& back : CardArt::Get().backs)
        list.push_back({back});
    return list;
}

std::vector<Picture> FacePictures() {
    std::vector<Picture> list;
    // Takes one sample face per set, starting at index 48, so the faces array must hold at least
    // 48 + FACE_SETS entries.
    for (int set = 0; set < CardArt::FACE_SETS; ++set)
        list.push_back({CardArt::Get().faces[48 + set]});
    return list;
}

std::vector<Picture> BackgroundPictures() {
    std::vector<Picture> list;
    for (int i = 0; i < SoluteGameControl::BACKGROUNDS; ++i)
        list.push_back({nullptr, SoluteGameControl::BackgroundColour(i)});
    return list;
}

// The play screen: header (back, level, moves, clock, settings) above the
// table, New game, Hint and Undo below it, its popups inside it.
PlayGameController* BuildPlayScreen(engine::Transform* root, Table* table, engine::Transform* camera) {
    // The play screen is only a stretched container without a background, so the area between its
    // header and its lower buttons stays open for the table.
    GameObject* play = MakeStretched(root, "PlayGame");
    auto* group = play->AddComponent<engine::CanvasGroup>();
    PlayGameController* playGame = play->AddComponent<PlayGameController>();
    engine::Ref<PlayGameController> p = playGame;
    playGame->PlayGame = group;
    playGame->table = table;
    playGame->MainCamera = camera;
    // Table and controller refer to each other, so the table has to exist before this screen is
    // built.
    table->playGame = playGame;
    engine::Transform* pt = play->transform();
    ui::MakeButton(pt, "PlayBack", Rect(4, 4, 70, 36), "Back", ui::Dark(),
                   Call(p, &PlayGameController::OnButtonBackClick));
    playGame->LevelText = ui::MakeLabel(pt, "LevelText", Rect(80, 6, 120, 32), "", 16, ui::Light());
    playGame->MoveText =
        ui::MakeLabel(pt, "MoveText", Rect(200, 6, 120, 32), PlayGameController::MoveString(0), 16, ui::Light());
    playGame->TimeText =
        ui::MakeLabel(pt, "TimeText", Rect(320, 6, 140, 32), PlayGameController::TimeString(0), 16, ui::Light());
    ui::MakeButton(pt, "PlaySettings", Rect(466, 4, 70, 36), "Set", ui::Dark(),
                   Call(p, &PlayGameController::OnSettingClick));
    // The three lower buttons share this row. Each is 155 wide, covering x from 20 to 175, 192 to
    // 347 and 365 to 520.
    const float y = 800, h = 56;
    playGame->m_NewGame =
        ui::MakeButton(pt, "NewGame", Rect(20, y, 155, h), "New", ui::Accent(), Call(p, &PlayGameController::NewGame));
    playGame->m_Hint =
        ui::MakeButton(pt, "Hint", Rect(192, y, 155, h), "Hint", ui::Dark(), Call(p, &PlayGameController::Hint));
    engine::Button* undo =
        ui::MakeButton(pt, "Undo", Rect(365, y, 155, h), "Undo", ui::Dark(), Call(p, &PlayGameController::Undo));
    playGame->m_Undo = undo;
    // The button's own label is kept as well as the button, which gives the controller a handle on
    // the caption.
    playGame->UndoText = undo->gameObject()->GetComponentInChildren<engine::Text>();

    // The auto-win offer and the lose popup: shown by activating them.
    engine::Transform* offer = MakeModal(pt, "AutoWinPopUp", "Finish automatically?");
    ui::MakeButton(offer, "AutoWin", Rect(30, 150, 160, 64), "Auto win", ui::Accent(),
                   Call(p, &PlayGameController::RunAutoWin));
    ui::MakeButton(offer, "Later", Rect(200, 150, 150, 64), "Later", ui::Background(),
                   Call(p, &PlayGameController::HideAutoPopUp));
    // The parent of the box is the full-screen modal, so activating or deactivating this object
    // switches the dimming and the box together. The lose popup is stored the same way.
    playGame->AutoWinPopUp = offer->parent()->gameObject();
    playGame->AutoWinPopUp->SetActive(false);
    engine::Transform* lose = MakeModal(pt, "LosePopUp", "No more moves");
    ui::MakeButton(lose, "LoseNewGame", Rect(110, 150, 200, 64), "New game", ui::Accent(),
                   Call(p, &PlayGameController::RunLose));
    playGame->LosePopUp = lose->parent()->gameObject();
    playGame->LosePopUp->SetActive(false);

    // The win popup: hidden by opacity and place.
    GameObject* win = ui::MakePanel(pt, "WinPopUp", Rect(0, 0, 540, 2000), Color(0, 0, 0, 0.55f));
    Centre(win, Vector2(540, 2000)); // tall enough to dim a 9:21 window below the raised panel
    // The group sits on the outer object, so its opacity and input blocking cover the panel and
    // everything inside it. The PopupController is on that object too, because ShowPopup and
    // HidePopup move their own transform and the panel travels with it.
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
    // Each group covers the panel, so its children keep the panel's coordinates.
    popup->Stars = MakeStretched(wp, "Stars");
    engine::Transform* stars = popup->Stars->transform();
    // The stars start at x = 110, 180 and 250, each 50 wide. HidePopup below switches them off,
    // and ShowPopup turns on as many as the time earned.
    for (int i = 0; i < 3; ++i)
        popup->Star[i] = MakeStar(stars, "Star" + std::to_string(i), Rect(110 + i * 70, 100, 50, 50));
    popup->TopScore = MakeStretched(wp, "TopScore");
    engine::Transform* top = popup->TopScore->transform();
    // The dash is what the player sees for a place with no recorded time, because ShowPopup writes
    // only the places that have one.
    for (int i = 0; i < 3; ++i)
        popup->Top[i] = ui::MakeLabel(top, "Top" + std::to_string(i), Rect(10, 100 + i * 34, 400, 30),
                                      "TOP " + std::to_string(i + 1) + "   -", 20, ui::Light());
    // This label is a child of TopScore, not of the panel, so it appears only when ShowPopup
    // activates that group, which it does outside Arcade mode.
    popup->YourScore = ui::MakeLabel(top, "YourScore", Rect(10, 210, 400, 30), "", 22, ui::Light());
    ui::MakeButton(wp, "WinNext", Rect(190, 290, 150, 64), "Next", ui::Accent(),
                   Call(pop, &PopupController::OnButtonNextClick));
    // Retry is stored as an object rather than a button because ShowPopup activates it in Arcade
    // mode and deactivates it otherwise.
    popup->Retry = ui::MakeButton(wp, "WinRetry", Rect(20, 290, 150, 64), "Retry", ui::Background(),
                                  Call(pop, &PopupController::OnButtonRetryClick))
                       ->gameObject();
    // Hiding comes after the wiring: HidePopup skips references that are still empty, so an
    // earlier call would leave the stars and both groups active.
    popup->HidePopup();
    return playGame;
}

PopUpRateController* BuildRatePopup(engine::Transform* root) {
    // The popup hangs from the canvas root and not from the win popup, so closing or moving the
    // win popup leaves it alone. It has its own group for the same reason.
    GameObject* ratePanel = ui::MakePanel(root, "RatePopUp", Rect(60, 380, 420, 240), ui::Dark());
    Centre(ratePanel, Vector2(420, 240));
    auto* rateGroup = ratePanel->AddComponent<engine::CanvasGroup>();
    PopUpRateController* rate = ratePanel->AddComponent<PopUpRateController>();
    engine::Ref<PopUpRateController> r = rate;
    rate->Alpha = rateGroup;
    ui::MakeLabel(ratePanel->transform(), "RateTitle", Rect(10, 20, 400, 60), "Enjoying the game?", 26, ui::Light());
    ui::MakeButton(ratePanel->transform(), "RateNow", Rect(20, 140, 170, 64), "Rate now", ui::Accent(),
                   Call(r, &PopUpRateController::OnButtonRateClick));
    ui::MakeButton(ratePanel->transform(), "NotNow", Rect(200, 140, 150, 64), "Not now", ui::Background(),
                   Call(r, &PopUpRateController::OnButtonNotNowClick));
    // Alpha must be set by now, otherwise only the position would change and the popup would stay
    // opaque and keep its input.
    rate->HidePopUpRate();
    return rate;
}

// A full-screen panel with its own group and a title.
GameObject* MakeScreen(engine::Transform* root, const std::string& name, const std::string& title) {
    GameObject* screen = ui::MakeFullPanel(root, name, ui::Background());
    // Callers fetch this group with GetComponent and give it to their controller, which uses it to
    // show and hide the screen. An empty title adds no label, as on the loading screen.
    screen->AddComponent<engine::CanvasGroup>();
    if (!title.empty())
        ui::MakeLabel(screen->transform(), name + "Title", Rect(20, 40, 500, 60), title, 36, ui::Light());
    return screen;
}

// Builds one page of twenty level buttons. The name prefix keeps the objects of the two pages
// apart, and each button carries its own LevelController, listed in the page's CurrentLevelList.
MapBoxController* BuildMapBox(engine::Transform* parent, const std::string& name) {
    GameObject* boxObject = GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rt = static_cast<engine::RectTransform*>(boxObject->transform());
    rt->SetAnchorMin(Vector2(0, 0));
    rt->SetAnchorMax(Vector2(1, 1));
    rt->SetSizeDelta(Vector2(0, 0));
    MapBoxController* box = boxObject->AddComponent<MapBoxController>();
    box->Level = ui::MakeLabel(boxObject->transform(), name + "Number", Rect(20, 100, 500, 30), "", 22, ui::Light());
    for (int i = 0; i < 20; ++i) {
        // Four columns clear of the promotion tile on the right (x from 410).
        const float x = 30 + static_cast<float>(i % 4) * 95, y = 140 + static_cast<float>(i / 4) * 112;
        // Entry 7 is in column 3 of row 1, so x = 30 + 3 * 95 = 315 and y = 140 + 112 = 252. The
        // last column ends at 315 + 85 = 400. Colours repeat after fifteen entries. No handler is
        // passed yet, because the controller it calls is added to this very button afterwards.
        engine::Button* button = ui::MakeButton(boxObject->transform(), name + "Level" + std::to_string(i),
                                                Rect(x, y, 85, 100), "", ui::EntryColour(i % 15), nullptr);
        LevelController* level = button->gameObject()->AddComponent<LevelController>();
        engine::Ref<LevelController> ref = level;
        button->onClick.AddPersistentListener(Call(ref, &LevelController::OnThisLevelClick));
        engine::Transform* bt = button->transform();
        level->LevelText =
            ui::MakeLabel(bt, name + "LevelText" + std::to_string(i), Rect(0, 10, 85, 50), "", 28, ui::Light());
        // Three stars of 22 start at x = 6, 32 and 58, so the last ends at 80, inside the 85 wide
        // button.
        for (int k = 0; k < 3; ++k)
            level->StarList[k] = MakeStar(bt, name + "LevelStar" + std::to_string(i) + "_" + std::to_string(k),
                                          Rect(6 + static_cast<float>(k) * 26, 66, 22, 22))
                                     ->GetComponent<engine::Image>();
        // The grey cover has the size of the button and is created after the number and stars. It
        // takes no raycasts, so a click on a covered level still reaches OnThisLevelClick, which
        // has to deal with it.
        engine::Image* block = ui::MakeImage(bt, name + "LevelLock" + std::to_string(i), Rect(0, 0, 85, 100),
                                             Color(137 / 255.0f, 137 / 255.0f, 137 / 255.0f, 1));
        block->SetRaycastTarget(false);
        level->Block = block;
        // Levels are appended in grid order, so the index in this list equals the button's place
        // on the page, counted from 0 by rows.
        box->CurrentLevelList.push_back(level);
    }
    return box;
}

MapController* BuildMap(engine::Transform* root) {
    GameObject* screen = MakeScreen(root, "MapPanel", "Arcade");
    MapController* map = screen->AddComponent<MapController>();
    engine::Ref<MapController> m = map;
    map->Map = screen->GetComponent<engine::CanvasGroup>();
    // Both pages are stretched over the same screen and therefore overlap; it is up to
    // MapController to arrange them.
    map->MapBox1 = BuildMapBox(screen->transform(), "MapBox1");
    map->MapBox2 = BuildMapBox(screen->transform(), "MapBox2");
    // There is one marker per map page. The count has to match the upper limit of 15 tested by the
    // next button below.
    for (int i = 0; i < 15; ++i)
        map->MiniMap.push_back(ui::MakePanel(screen->transform(), "MiniMap" + std::to_string(i),
                                             Rect(60 + i * 28.0f, 720, 20, 20), ui::Accent()));
    // The range check sits in the handler: on page 1 the button does nothing, and the next button
    // does the same on page 15. OnChangeMapClick is therefore not called from here with a step
    // outside 1 to 15.
    ui::MakeButton(screen->transform(), "MapPrev", Rect(20, 780, 150, 56), "<", ui::Dark(), [m] {
        if (m && m->_currentLevel > 1)
            m->OnChangeMapClick(false);
    });
    ui::MakeButton(screen->transform(), "MapBack", Rect(195, 780, 150, 56), "Back", ui::Dark(),
                   Call(m, &MapController::OnBackClick));
    ui::MakeButton(screen->transform(), "MapNext", Rect(370, 780, 150, 56), ">", ui::Dark(), [m] {
        if (m && m->_currentLevel < 15)
            m->OnChangeMapClick(true);
    });
    map->HideMap();
    return map;
}

// One builder serves card backs, card faces and backgrounds. They differ in the pictures, the key
// given to the chooser and the apply callback, which receives an index and carries out the choice.
ChooserController* BuildChooser(engine::Transform* root, const std::string& name, const std::string& title,
                                const std::string& key, const std::vector<Picture>& pictures,
                                std::function<void(int)> apply) {
    GameObject* screen = MakeScreen(root, name + "Panel", title);
    ChooserController* chooser = screen->AddComponent<ChooserController>();
    engine::Ref<ChooserController> c = chooser;
    chooser->group = screen->GetComponent<engine::CanvasGroup>();
    chooser->key = key;
    chooser->apply = std::move(apply);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Items fill rows of four. Item 5 lands at x = 30 + 125 = 155 and y = 200 + 170 = 370, and
        // the last column ends at 405 + 105 = 510.
        const float x = 30 + static_cast<float>(i % 4) * 125, y = 200 + static_cast<float>(i / 4) * 170;
        engine::Button* button = ui::MakeButton(screen->transform(), name + "Item" + std::to_string(i),
                                                Rect(x, y, 105, 147), "", pictures[i].colour, nullptr);
        // For backgrounds the sprite is null, which leaves the button showing the plain colour it
        // was created with.
        button->GetComponent<engine::Image>()->SetSprite(pictures[i].sprite);
        ChooserItem* item = button->gameObject()->AddComponent<ChooserItem>();
        item->IndexCard = static_cast<int>(i);
        // The frame extends 4 beyond the button on each side: 105 + 8 = 113 wide and 147 + 8 = 155
        // high. It starts inactive, and the item holds it as BlockCard.
        engine::Image* mark = ui::MakeImage(button->transform(), name + "Mark" + std::to_string(i),
                                            Rect(-4, -4, 113, 155), Color::white());
        mark->SetSprite(CardArt::Get().border);
        mark->SetRaycastTarget(false);
        item->BlockCard = mark->gameObject();
        mark->gameObject()->SetActive(false);
        // The handler passes the clicked object, not an index, so the chooser must get the choice
        // from that object. Both captures are Refs, and an empty chooser Ref ends the click.
        engine::Ref<GameObject> itemObject = button->gameObject();
        button->onClick.AddPersistentListener([c, itemObject] {
            if (c)
                c->OnCardBackClick(itemObject.get());
        });
        chooser->items.push_back(item);
    }
    ui::MakeButton(screen->transform(), name + "Back", Rect(195, 780, 150, 56), "Back", ui::Dark(),
                   Call(c, &ChooserController::OnBackClick));
    chooser->Hide();
    return chooser;
}

MainSettingController* BuildSettings(engine::Transform* root) {
    GameObject* screen = MakeScreen(root, "SettingsPanel", "Settings");
    MainSettingController* settings = screen->AddComponent<MainSettingController>();
    engine::Ref<MainSettingController> s = settings;
    settings->MainSetting = screen->GetComponent<engine::CanvasGroup>();
    engine::Transform* st = screen->transform();
    settings->SoundBtn = ui::MakeButton(st, "Sound", Rect(60, 180, 320, 60), "Sound", ui::Accent(),
                                        Call(s, &MainSettingController::OnSoundClick))
                             ->GetComponent<engine::Image>();
    // This handler is written out because ChangeDrawModeKlondike takes the number of cards, which
    // Call cannot supply. The button's image is what gets stored, not the button.
    settings->OneDrawKlon = ui::MakeButton(st, "DrawOne", Rect(60, 270, 150, 60), "Draw 1", ui::Accent(), [s] {
                                if (s)
                                    s->ChangeDrawModeKlondike(1);
                            })->GetComponent<engine::Image>();
    settings->ThreeDrawKlon = ui::MakeButton(st, "DrawThree", Rect(230, 270, 150, 60), "Draw 3", ui::Dark(), [s] {
                                  if (s)
                                      s->ChangeDrawModeKlondike(3);
                              })->GetComponent<engine::Image>();
    ui::MakeButton(st, "OpenCardPack", Rect(60, 360, 320, 60), "Card backs", ui::Dark(),
                   Call(s, &MainSettingController::OnCardPackClick));
    ui::MakeButton(st, "OpenCardFace", Rect(60, 440, 320, 60), "Card faces", ui::Dark(),
                   Call(s, &MainSettingController::OnCardFaceClick));
    ui::MakeButton(st, "OpenBackGround", Rect(60, 520, 320, 60), "Background", ui::Dark(),
                   Call(s, &MainSettingController::OnBackGroundClick));
    ui::MakeButton(st, "SettingsBack", Rect(195, 780, 150, 56), "Back", ui::Dark(),
                   Call(s, &MainSettingController::OnBackClick));
    settings->HideMainSetting();
    return settings;
}

// The hub object is passed in because one button calls it directly, while the other handlers go
// through the home controller.
SoluteHomeController* BuildHome(engine::Transform* root, engine::Ref<hub::MainAll> mainAll) {
    GameObject* screen = MakeScreen(root, "HomePanel", "SOLITAIRE");
    SoluteHomeController* home = screen->AddComponent<SoluteHomeController>();
    engine::Ref<SoluteHomeController> h = home;
    home->Alpha = screen->GetComponent<engine::CanvasGroup>();
    engine::Transform* ht = screen->transform();
    // Clear of the promotion tile on the right (x 410 to 530, y 420 to 560) and the banner.
    ui::MakeButton(ht, "Arcade", Rect(70, 200, 320, 64), "Arcade", ui::Accent(),
                   Call(h, &SoluteHomeController::OnButtonArcadeClick));
    ui::MakeButton(ht, "Classic", Rect(70, 290, 320, 64), "Classic", ui::Accent(),
                   Call(h, &SoluteHomeController::OnButtonClassisClick));
    ui::MakeButton(ht, "More", Rect(70, 380, 320, 64), "More games", ui::Dark(),
                   Call(h, &SoluteHomeController::OnButtonMoreClick));
    ui::MakeButton(ht, "HomeSettings", Rect(70, 470, 320, 64), "Settings", ui::Dark(),
                   Call(h, &SoluteHomeController::ButtonSettingClick));
    ui::MakeButton(ht, "Home", Rect(20, 800, 155, 56), "Home", ui::Dark(),
                   Call(h, &SoluteHomeController::ButtonHomeClick));
    ui::MakeButton(ht, "Quit", Rect(192, 800, 155, 56), "Quit", ui::Dark(),
                   Call(h, &SoluteHomeController::ButtonBackClick));
    ui::MakeButton(ht, "Back", Rect(365, 800, 155, 56), "Hub", ui::Dark(), Call(mainAll, &hub::MainAll::BackMM));
    home->HideHome();
    return home;
}

// Built, not placed: nothing opens the title panel or the compact settings.
void BuildTitleAndCompactSettings(engine::Transform* root, ChooserController* cardPack) {
    GameObject* title = MakeScreen(root, "TitlePanel", "SOLITAIRE");
    MainMenuController* menu = title->AddComponent<MainMenuController>();
    engine::Ref<MainMenuController> m = menu;
    menu->HomeMenu = title->GetComponent<engine::CanvasGroup>();
    ui::MakeButton(title->transform(), "TitleStart", Rect(70, 300, 320, 64), "Start", ui::Accent(),
                   Call(m, &MainMenuController::OnStartGameClick));
    ui::MakeButton(title->transform(), "TitleSettings", Rect(70, 390, 320, 64), "Settings", ui::Dark(),
                   Call(m, &MainMenuController::OnSettingClick));
    // Being hidden at build time is what keeps this full-screen panel from covering the others.
    menu->HideHome();

    GameObject* compact = MakeScreen(root, "CompactSettings", "Settings");
    SettingController* setting = compact->AddComponent<SettingController>();
    engine::Ref<SettingController> c = setting;
    setting->Setting = compact->GetComponent<engine::CanvasGroup>();
    // The same card-back chooser serves this panel and the main settings, so both lead to one list
    // and one selection mark.
    setting->cardPack = cardPack;
    engine::Transform* ct = compact->transform();
    // The image is stored because SettingController shows on and off by tinting it; the accent
    // colour given here lasts only until the first CheckSound.
    setting->SoundBtn = ui::MakeButton(ct, "CompactSound", Rect(60, 180, 320, 60), "Sound", ui::Accent(),
                                       Call(c, &SettingController::OnSoundClick))
                            ->GetComponent<engine::Image>();
    setting->OneDraw = ui::MakeButton(ct, "CompactDrawOne", Rect(60, 270, 150, 60), "Draw 1", ui::Accent(), [c] {
                           if (c)
                               c->SettingMode(true);
                       })->GetComponent<engine::Image>();
    setting->ThreeDraw = ui::MakeButton(ct, "CompactDrawThree", Rect(230, 270, 150, 60), "Draw 3", ui::Dark(), [c] {
                             if (c)
                                 c->SettingMode(false);
                         })->GetComponent<engine::Image>();
    // This stays a plain white rectangle until CheckCardBack gives it the sprite of the current
    // back.
    setting->CardBackImg = ui::MakeImage(ct, "CompactCardBackImage", Rect(60, 360, 90, 126), Color::white());
    ui::MakeButton(ct, "CompactCardPack", Rect(170, 390, 210, 60), "Card backs", ui::Dark(),
                   Call(c, &SettingController::OnCardPacksClick));
    ui::MakeButton(ct, "CompactBack", Rect(195, 780, 150, 56), "Back", ui::Dark(),
                   Call(c, &SettingController::OnBackClick));
    setting->HideSetting();
}

// This builder does not hide its screen. The fill is a child of the 400 wide bar and starts with
// zero width; its RectTransform is handed to the controller, which can then resize it.
LoadingController* BuildLoading(engine::Transform* root) {
    GameObject* screen = MakeScreen(root, "LoadingPanel", "");
    LoadingController* loading = screen->AddComponent<LoadingController>();
    loading->Loading = screen->GetComponent<engine::CanvasGroup>();
    ui::MakeLabel(screen->transform(), "LoadingText", Rect(20, 600, 500, 60), "LOADING...", 32, ui::Light());
    GameObject* bar = ui::MakePanel(screen->transform(), "LoadingBarBack", Rect(70, 700, 400, 24), ui::Dark());
    GameObject* fill = ui::MakePanel(bar->transform(), "LoadingBar", Rect(0, 0, 0, 24), ui::Accent());
    loading->LoadingBar = static_cast<engine::RectTransform*>(fill->transform());
    return loading;
}

} // namespace

// Only the function is handed over here, under the scene's name; objects come into being when
// Build runs.
void SolitaireScene::Register() {
    engine::Engine::Current().RegisterScene(NAME, Build);
}

void SolitaireScene::Build() {
    // The reset comes before any object exists, so components created below do not pick up static
    // values left from earlier play.
    SoliteGameData::ResetStatics();

    // Sizes first: every layout below reads them.
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition(engine::Vector3(0, 0, -800));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Felt();
    cameraObject->AddComponent<SoluteGameControl>();

    GameObject* audioObject = GameObject::Create("AudioController");
    auto* source = audioObject->AddComponent<engine::AudioSource>();
    // Keeps the source from starting by itself when the scene loads; sounds are left to
    // AudioController.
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

    GameObject* canvas = ui::MakeCanvas("SolitaireCanvas", 0);
    engine::Transform* root = canvas->transform();
    PlayGameController* playGame = BuildPlayScreen(root, table, cameraObject->transform());
    PopUpRateController* rate = BuildRatePopup(root);
    // The win popup is built before the rate popup, so this link can be set only now. ShowPopup
    // tests it and simply skips the offer if it is empty.
    playGame->popup->rate = rate;
    MapController* map = BuildMap(root);
    // The callback looks the table up when a back is chosen instead of capturing a pointer, and
    // does nothing if there is none. The face and background choosers find their targets the same
    // way.
    ChooserController* cardPack =
        BuildChooser(root, "CardPack", "Card backs", "CARD_BACKKLONDIKE", BackPictures(), [](int i) {
            if (Table* t = Table::GetInstance())
                t->ChangeCardBack(i);
        });
    ChooserController* cardFace = BuildChooser(root, "CardFace", "Card faces", "CARD_FACE", FacePictures(), [](int i) {
        if (Table* t = Table::GetInstance())
            t->ChangeCardFace(i);
    });
    ChooserController* backGround =
        BuildChooser(root, "BackGround", "Backgrounds", "BACK_GROUND", BackgroundPictures(), [](int i) {
            if (SoluteGameControl* c = SoluteGameControl::Instance.get())
                c->ChangeBG(i);
        });
    // The settings come after the three choosers because they need references to them. The compact
    // settings share the card-back chooser for the same reason.
    MainSettingController* settings = BuildSettings(root);
    settings->cardPack = cardPack;
    settings->cardFace = cardFace;
    settings->backGround = backGround;
    BuildTitleAndCompactSettings(root, cardPack);
    SoluteHomeController* home = BuildHome(root, mainAll);
    LoadingController* loading = BuildLoading(root);

    // Last: the stored defaults, then (at its start) the restore or a new deal.
    SoluteSceneManager* manager = GameObject::Create("SoluteSceneManager")->AddComponent<SoluteSceneManager>();
    // Every screen must exist by this point, and all these references have to be filled before the
    // manager starts, since its start works with the table and the screens. A new screen that the
    // manager should control has to be built above and linked here.
    manager->playGame = playGame;
    manager->table = table;
    manager->home = home;
    manager->loading = loading;
    manager->map = map;
    manager->settings = settings;
    manager->cardPack = cardPack;
    manager->cardFace = cardFace;
    manager->backGround = backGround;
    manager->rate = rate;
}

} // namespace solitaire
