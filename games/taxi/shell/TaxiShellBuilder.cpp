/*
 * Builds the taxi game's interface in code: cameras, canvases, sounds and the controls that drive
 * them, linked by direct references. Build reuses or makes the kept objects, then makes the
 * camera, timer and audio, and finally the HUD, which it switches on last. Small helpers make the
 * rects, images, labels and buttons, and the order in which siblings are created decides what is
 * drawn on top and gets a press first. Objects whose controls need their fields at wake-up are
 * kept inactive while those are filled in.
 */
#include "games/taxi/shell/TaxiShellBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/lib/RichText.h"
#include "engine/lib/RichTextMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "games/taxi/shell/AudioManager.h"
#include "games/taxi/shell/ButtonControl.h"
#include "games/taxi/shell/Cam.h"
#include "games/taxi/shell/CarEngineSimulator.h"
#include "games/taxi/shell/CashAnimation.h"
#include "games/taxi/shell/CashDisplay.h"
#include "games/taxi/shell/DeviceSupport.h"
#include "games/taxi/shell/GameCanvasControl.h"
#include "games/taxi/shell/GameOverPanelControl.h"
#include "games/taxi/shell/GarageButtons.h"
#include "games/taxi/shell/GarageCars.h"
#include "games/taxi/shell/GarageControl.h"
#include "games/taxi/shell/HomePanelCanvasControl.h"
#include "games/taxi/shell/HomePanelControl.h"
#include "games/taxi/shell/PrivacyButtonControl.h"
#include "games/taxi/shell/ProgresBarControl.h"
#include "games/taxi/shell/SelectedCarPanelControl.h"
#include "games/taxi/shell/SettingsPanelControl.h"
#include "games/taxi/shell/SubGarageControl.h"
#include "games/taxi/shell/TaxiShellPalette.h"
#include "games/taxi/shell/TaxiSounds.h"
#include "games/taxi/shell/TimerManager.h"
#include "games/taxi/shell/UICameraControl.h"
#include "hub/MainAll.h"

#include <cmath>
#include <functional>
#include <string>

namespace taxi {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
namespace palette = shell_palette;

namespace {

// The cast is unchecked, so the object must have been made with a RectTransform, as MakeRect and
// Stretched do; one from plain GameObject::Create doesn't qualify.
RectTransform* Rt(GameObject* object) {
    return static_cast<RectTransform*>(object->transform());
}

// Both anchors sit on one point, so the size delta is the actual size and does not follow the
// parent. The position runs from that anchor to the pivot with y upwards, unlike in Centred and
// Inside, which turn y over.
GameObject* MakeRect(engine::Transform* parent, const std::string& name, Vector2 anchor, Vector2 pivot,
                     Vector2 position, Vector2 size) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    RectTransform* rt = Rt(object);
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetPivot(pivot);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return object;
}

// Centred at (dx, dy) from the parent's middle, dy downwards.
GameObject* Centred(engine::Transform* parent, const std::string& name, float dx, float dy, float w, float h) {
    // For example, dy 380 with height 120 covers 320 to 440 below the parent's middle.
    return MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {dx, -dy}, {w, h});
}

// Inside a fixed-size parent: x, y of the top left from the parent's top left.
GameObject* Inside(engine::Transform* parent, const std::string& name, float x, float y, float w, float h) {
    return MakeRect(parent, name, {0, 1}, {0, 1}, {x, -y}, {w, h});
}

// With the anchors in opposite corners and a zero size delta, the rect equals its parent's and
// follows it when it is resized.
GameObject* Stretched(engine::Transform* parent, const std::string& name) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    RectTransform* rt = Rt(object);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({0, 0});
    return object;
}

// Images ignore presses unless asked to take them, so a decoration does not swallow a press meant
// for a control behind it.
engine::Image* AddImage(GameObject* object, const Color& colour, bool takesPresses = false) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(takesPresses);
    return image;
}

// Labels don't take presses, so one lying on a button leaves the press to the button's image.
engine::Text* AddText(GameObject* object, const std::string& text, int size, const Color& colour) {
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(colour);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

// A label filling its parent.
engine::Text* FillLabel(GameObject* parent, const std::string& name, const std::string& text, int size,
                        const Color& colour) {
    return AddText(Stretched(parent->transform(), name), text, size, colour);
}

// The object also needs an image that takes presses, or no click reaches the button; callers add
// it with `takesPresses` set.
engine::Button* AddButton(GameObject* object, std::function<void()> onClick) {
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.AddPersistentListener(std::move(onClick));
    return button;
}

// Binds a method without arguments to a Ref, so that a press arriving after the target is gone
// does nothing.
template <class T> std::function<void()> Call(engine::Ref<T> target, void (T::*operation)()) {
    return [target, operation] {
        if (target)
            (target.get()->*operation)();
    };
}

void SetScale(GameObject* object, float scale) {
    object->transform()->SetLocalScale(Vector3(scale, scale, scale));
}

// The canvas is made without a parent, so it stands on its own, and `order` decides which overlay
// canvas covers which.
GameObject* MakeCanvas(const std::string& name, int order) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(order);
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(Vector2(TaxiShellBuilder::REFERENCE_WIDTH, TaxiShellBuilder::REFERENCE_HEIGHT));
    // Always the reference width: the layout runs down from the top and
    // out from the middle, so taller and shorter windows only move it.
    scaler->SetMatchWidthOrHeight(0.0f);
    return object;
}

// A white disc (or a ring when `inner` > 0) on a transparent square.
std::shared_ptr<engine::Sprite> Disc(float inner) {
    const int n = 96;
    auto texture = engine::Texture2D::Create(n, n, engine::Color32{0, 0, 0, 0});
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Pixel centres are mapped to the range -1 to 1, with the half pixel keeping the shape
            // symmetric: x 0 gives about -0.99 and x 95 about 0.99.
            const float u = (static_cast<float>(x) + 0.5f) / n * 2 - 1, v = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
            const float r = std::sqrt(u * u + v * v);
            // An inner radius of 0 fills the disc, while 0.82 keeps a band about 8.6 pixels wide
            // of the 48-pixel radius. Pixels outside keep the transparent fill, and the white ones
            // take on the colour of the image that shows them.
            if (r <= 1.0f && r >= inner)
                texture->SetPixel32(x, y, engine::Color32{255, 255, 255, 255});
        }
    texture->Apply();
    return engine::Sprite::Create(texture, 100.0f);
}

// Made on first use and then shared, so the texture is drawn once however many images show it.
// RingSprite works the same way.
const std::shared_ptr<engine::Sprite>& DiscSprite() {
    static const std::shared_ptr<engine::Sprite> sprite = Disc(0.0f);
    return sprite;
}

const std::shared_ptr<engine::Sprite>& RingSprite() {
    static const std::shared_ptr<engine::Sprite> sprite = Disc(0.82f);
    return sprite;
}

// The main camera over the map, with its follower.
engine::Ref<Cam> BuildCamera() {
    GameObject* object = GameObject::Create("Main Camera");
    object->tag = "MainCamera";
    // The camera stands at z -10, in front of the map at z 0. An orthographic size of 8 is half
    // the view height, so 16 world units are visible from top to bottom.
    object->transform()->SetPosition(Vector3(0, 3, -10));
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 8.0f;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = palette::Grass();

    // The map: a long strip of grass under the whole road, inactive until
    // the camera places it.
    GameObject* map = GameObject::Create("Map");
    map->SetActive(false);
    auto* renderer = map->AddComponent<engine::SpriteRenderer>();
    // Four pixels at four pixels per unit make a sprite of one unit, so the scale below is also
    // the size in the world: 80 wide and 660 tall. Centred at y 280, the strip runs from -50 to
    // 610.
    renderer->sprite = engine::Sprite::Create(engine::Texture2D::Create(4, 4, palette::Grass32()), 4.0f);
    renderer->color = Color::white();
    map->transform()->SetPosition(Vector3(0, 280, 0));
    map->transform()->SetLocalScale(Vector3(80, 660, 1));

    // The object is off while the follower is added, so that `map` is set before the follower
    // wakes.
    object->SetActive(false);
    Cam* follower = object->AddComponent<Cam>();
    follower->map = map;
    object->SetActive(true);
    return follower;
}

// The kept interface camera, which also carries the device support. It
// draws nothing itself: the interface is overlay canvases.
engine::Ref<DeviceSupport> BuildInterfaceCamera() {
    GameObject* object = GameObject::Create("UICamera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // With no layers to draw and nothing cleared, this camera leaves the picture under it as it
    // is.
    camera->cullingMask = 0;
    camera->clearFlags = engine::CameraClearFlags::Nothing;
    camera->depth = 1.0f;
    object->AddComponent<UICameraControl>();
    return object->AddComponent<DeviceSupport>();
}

// The kept home overlay: tap hint and the two side columns.
engine::Ref<HomePanelControl> BuildHomeCanvas() {
    GameObject* canvas = MakeCanvas("HomeCanvas", TaxiShellBuilder::HOME_CANVAS_ORDER);
    canvas->AddComponent<HomePanelCanvasControl>();
    // Active from the start (the HUD's enable slides its controls in).
    GameObject* overlay = Stretched(canvas->transform(), "HomePanel");
    HomePanelControl* home = overlay->AddComponent<HomePanelControl>();

    // The hint's words stand on a steady backing; the pulsing part is the
    // bar under them.
    GameObject* hint = Centred(overlay->transform(), "TapTextBack", 0, 10, 640, 110);
    // The backing and the words keep their colour; only the thin bar made two lines below is
    // handed to the home control as `taptext`.
    AddImage(hint, palette::Dark());
    AddText(Inside(hint->transform(), "TapTextLabel", 0, 0, 640, 90), "HOLD TO DRIVE", 48, palette::Light());
    home->taptext = AddImage(Inside(hint->transform(), "TapText", 120, 92, 400, 10), palette::Accent());

    // Left: the car (the garage's way in), with the badge telling that a car
    // can be bought. Right: the cash total in short form.
    GameObject* car = MakeRect(overlay->transform(), "GarageButton", {0, 0.5f}, {0.5f, 0.5f}, {-160, -200}, {220, 200});
    // The button is centred 160 outside the left edge and is 220 wide, so its near side lies 50
    // beyond the window. It stays out of sight until it is slid in; the cash button mirrors this
    // on the right.
    home->LeftSideButtons.push_back(AddImage(car, palette::Dark(), true));
    // The overlay outlives the scene: it opens the garage of the HUD in play.
    AddButton(car, [] {
        if (GameCanvasControl::Instance)
            GameCanvasControl::Instance->OnGarageButtonpressed();
    });
    GameObject* carIcons = Stretched(car->transform(), "CarSideIcons");
    AddImage(Inside(carIcons->transform(), "CarSideIcon", 40, 50, 140, 80), palette::Accent());
    GameObject* badge = Inside(carIcons->transform(), "IndicatorPanel", 170, 10, 40, 40);
    // The badge image is kept in the home control, which can then show or hide it apart from the
    // car button.
    home->IndicatorPanel = AddImage(badge, palette::Alert());
    home->IndicatorPanel->SetSprite(DiscSprite());

    GameObject* cash =
        MakeRect(overlay->transform(), "CashSideButton", {1, 0.5f}, {0.5f, 0.5f}, {160, -200}, {220, 200});
    // Unlike the car button, this one only displays, so its image takes no presses and it has no
    // click handler.
    home->RightSideButtons.push_back(AddImage(cash, palette::Dark()));
    GameObject* cashLabel = Inside(cash->transform(), "CashSideText", 10, 110, 200, 80);
    auto* shortCash = cashLabel->AddComponent<engine::RichText>();
    shortCash->fontSize = 48;
    shortCash->SetColor(palette::Light());
    shortCash->alignment = engine::TextAnchor::MiddleCenter;
    shortCash->SetRaycastTarget(false);
    GameObject* cashIcons = Stretched(cash->transform(), "CashSideIcons");
    engine::Image* coin = AddImage(Inside(cashIcons->transform(), "CashSideCoin", 70, 20, 80, 80), palette::Accent());
    coin->SetSprite(DiscSprite());
    // The display component sits on the button itself and is given the label to write into; the
    // label has no text until then.
    cash->AddComponent<CashDisplay>()->cashText = shortCash;
    return home;
}

// Carries the pieces from BuildHud to Build, which copies them into the shell. The pointers only
// borrow: the objects belong to the scene.
struct HudParts {
    GameCanvasControl* hud;
    GameOverPanelControl* panel;
    ProgresBarControl* bar;
    SettingsPanelControl* settings;
    GameObject* garage;
};

// It is made first under the HUD root, so later siblings lie above it and their own controls get a
// press before it does. What is left over reaches this area and becomes the drive input: down
// starts, up stops.
void BuildTouchArea(engine::Transform* root, engine::Ref<GameCanvasControl> hud) {
    GameObject* area = Stretched(root, "TouchArea");
    // Fully transparent, but the image must be there for the area to receive pointer events at
    // all.
    AddImage(area, Color(0, 0, 0, 0), true);
    auto* trigger = area->AddComponent<engine::EventTrigger>();
    trigger->Callback(engine::EventTriggerType::PointerDown).AddPersistentListener([hud](engine::PointerEventData&) {
        if (hud)
            hud->TouchDetected();
    });
    trigger->Callback(engine::EventTriggerType::PointerUp).AddPersistentListener([hud](engine::PointerEventData&) {
        if (hud)
            hud->NotTouching();
    });
}

// The intro card above the middle: city, level, next milestone.
void BuildCityCard(engine::Transform* root, GameCanvasControl* hud) {
    GameObject* card = Centred(root, "CityNameImage", 0, -250, 900, 340);
    // At dy -250 with height 340, the card covers 80 to 420 above the middle. The three texts
    // start empty and are filled through the HUD's fields.
    hud->CityNameImage = AddImage(card, palette::Dark());
    hud->CityNameText = AddText(Inside(card->transform(), "CityNameText", 20, 20, 860, 120), "", 64, palette::Light());
    hud->CurrentLevelText =
        AddText(Inside(card->transform(), "CurrentLevelText", 20, 150, 860, 80), "", 48, palette::Light());
    hud->CompletionText =
        AddText(Inside(card->transform(), "CompletionText", 20, 240, 860, 70), "", 40, palette::Light());
}

// The passenger bar between the two level plates; it slides down from
// above the window when the run starts.
ProgresBarControl* BuildProgressBar(engine::Transform* root, GameCanvasControl* hud) {
    GameObject* holder = MakeRect(root, "ProgressHolder", {0.5f, 1}, {0.5f, 1}, {0, -150}, {1000, 0});
    GameObject* panel = MakeRect(holder->transform(), "ProgressPanel", {0.5f, 1}, {0.5f, 1}, {0, 400}, {1000, 110});
    // Across the 1000 units the plates take 0 to 100 and 900 to 1000, the indicators 115 to 155
    // and 845 to 885, and the bar 165 to 835 between them.
    GameObject* plate1 = Inside(panel->transform(), "NumberPanel1", 0, 5, 100, 100);
    GameObject* plate2 = Inside(panel->transform(), "NumberPanel2", 900, 5, 100, 100);
    GameObject* start = Inside(panel->transform(), "StartLevelIndicator", 115, 35, 40, 40);
    GameObject* end = Inside(panel->transform(), "EndLevelIndicator", 845, 35, 40, 40);
    GameObject* bar = Inside(panel->transform(), "ProgressBar", 165, 20, 670, 70);

    ProgresBarControl* control = nullptr;
    // The bar stays off until its grid and cells exist, so its control finds them when it wakes.
    bar->SetActive(false);
    Color clear = palette::Dark();
    clear.a = 0.0f;
    AddImage(bar, clear);
    auto* grid = bar->AddComponent<engine::GridLayoutGroup>();
    // Five cells of 85 with four gaps of 8 need 457 units, which fits the bar's 670. Seven cells
    // would still fit with 643; eight would not.
    grid->SetCellSize(Vector2(85, 53));
    grid->SetSpacing(Vector2(8, 0));
    grid->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    for (int i = 0; i < 5; ++i) {
        GameObject* cell = Inside(bar->transform(), "Cell" + std::to_string(i), 0, 0, 85, 53);
        AddImage(cell, palette::Idle());
        // Cells start switched off, so an unfilled bar shows none; the ones a level needs have to
        // be activated.
        cell->SetActive(false);
    }
    control = bar->AddComponent<ProgresBarControl>();
    bar->SetActive(true);
    // Switching the bar on has not woken its control yet, because the HUD canvas above it is still
    // off. The fields filled from here on are therefore in place in time.
    control->ProgressPanel = Rt(panel);
    control->idleColor = palette::Idle();
    control->PickUpColor = palette::Accent();
    control->DropColor = palette::Go();
    control->NumberPanel1 = AddImage(plate1, palette::Dark());
    control->NumberPanel2 = AddImage(plate2, palette::Dark());
    control->startLevelIndicator = AddImage(start, palette::Idle());
    control->startLevelIndicator->SetSprite(DiscSprite());
    control->EndLevelIndicator = AddImage(end, palette::Idle());
    control->EndLevelIndicator->SetSprite(DiscSprite());
    hud->currentLevelText = FillLabel(plate1, "CurrentLevelNumber", "", 44, palette::Light());
    hud->nexLevelText = FillLabel(plate2, "NextLevelNumber", "", 44, palette::Light());
    hud->PBC = control;
    return control;
}

void BuildCallPanel(engine::Transform* root, GameCanvasControl* hud) {
    // Low on the window, where nothing else stands during the run; a long
    // screen lifts it (anchored y 692).
    GameObject* panel = MakeRect(root, "PickUpPanel", {0.5f, 0}, {0.5f, 0.5f}, {0, 560}, {940, 180});
    AddImage(panel, palette::Dark());
    hud->PickUpPanel = panel;
    hud->PikUpManImage = AddImage(Inside(panel->transform(), "PikUpManImage", 20, 20, 140, 140), palette::Light());
    hud->PickUpText = AddText(Inside(panel->transform(), "PickUpText", 180, 20, 740, 140), "", 70, palette::Light());
    // Zero scale as well as inactive: when the panel is activated it is still invisible and can
    // grow from nothing.
    SetScale(panel, 0.0f);
    panel->SetActive(false);
}

// The settings fold-out, below the side columns: the gear and, to its right,
// the three switches on their background.
SettingsPanelControl* BuildSettings(engine::Transform* root) {
    GameObject* settings = Centred(root, "Settings", 0, 380, 1080, 120);
    // The fold-out stays off until the end of this function, and the HUD canvas is off as well.
    // SettingsPanelControl's Awake sets the opacity of the switch images, so they must be assigned
    // before it runs.
    settings->SetActive(false);
    SettingsPanelControl* control = settings->AddComponent<SettingsPanelControl>();
    engine::Ref<SettingsPanelControl> ref = control;

    GameObject* bg = Inside(settings->transform(), "SettingsBG", 190, 0, 520, 120);
    control->SettingsBG = AddImage(bg, palette::Dark());
    // The pivot moves to the left edge, so the ScaleX tween unfolds the background from the gear
    // outwards. Changing the pivot alone would shift the rect, so the position is set again: 190
    // across and 60 down, half of the height 120.
    Rt(bg)->SetPivot({0, 0.5f});
    Rt(bg)->SetAnchoredPosition({190, -60});
    // Folded in x only, to match CloseOrOpen being false at the start; the opening tween brings x
    // to 1.
    bg->transform()->SetLocalScale(Vector3(0, 1, 1));

    // Each switch starts at scale 0, like the background, and the opening tween brings it to 1. At
    // 150 wide they stand at 210, 375 and 540, with gaps of 15 and a margin of 20 inside the
    // background, which covers 190 to 710.
    auto makeSwitch = [&](const std::string& name, float x, const std::string& label,
                          void (SettingsPanelControl::*op)()) {
        GameObject* object = Inside(settings->transform(), name, x, 10, 150, 100);
        engine::Image* image = AddImage(object, palette::Accent(), true);
        AddButton(object, Call(ref, op));
        FillLabel(object, name + "Label", label, 30, palette::Ink());
        SetScale(object, 0.0f);
        return image;
    };
    control->AudioButton = makeSwitch("AudioButton", 210, "SOUND", &SettingsPanelControl::OnAudioButtonPressed);
    control->VibrationButton =
        makeSwitch("VibrationButton", 375, "VIBRATE", &SettingsPanelControl::OnVibrationButtonPressed);
    control->GDPRButton = makeSwitch("GDPRButton", 540, "PRIVACY", &SettingsPanelControl::OnGDPRButtonPressed);
    control->GDPRButton->gameObject()->AddComponent<PrivacyButtonControl>();

    // Turned about its middle when the fold-out opens.
    GameObject* gear = MakeRect(settings->transform(), "SettingsButton", {0, 0.5f}, {0.5f, 0.5f}, {110, 0}, {120, 120});
    control->settingsButton = AddImage(gear, palette::Dark(), true);
    control->settingsButton->SetSprite(DiscSprite());
    AddButton(gear, Call(ref, &SettingsPanelControl::OnSettingsButtonPressed));
    AddImage(Centred(gear->transform(), "SettingsGearHub", 0, 0, 44, 44), palette::Light())->SetSprite(DiscSprite());
    settings->SetActive(true);
    return control;
}

GameOverPanelControl* BuildEndPanel(engine::Transform* root) {
    GameObject* object = Stretched(root, "GameOverPanel");
    // Left inactive on purpose: nothing here turns the panel on again, so it appears when the game
    // switches it on.
    object->SetActive(false);
    AddImage(object, Color(0, 0, 0, 0));
    GameOverPanelControl* panel = object->AddComponent<GameOverPanelControl>();
    engine::Ref<GameOverPanelControl> ref = panel;
    engine::Transform* t = object->transform();

    // The offer, round the middle; the decline control lower.
    GameObject* offer = Centred(t, "SecondChancePanel", 0, 0, 800, 800);
    panel->SecondChancePanel = offer;
    GameObject* circle = Centred(offer->transform(), "FillCircle", 0, 0, 560, 560);
    panel->FillCircle = AddImage(circle, palette::Accent());
    panel->FillCircle->SetSprite(RingSprite());
    // A radial fill starting at the top turns the ring into a dial. With the amount at 0 it begins
    // empty.
    panel->FillCircle->SetType(engine::Image::Type::Filled);
    panel->FillCircle->SetFillMethod(engine::Image::FillMethod::Radial360);
    panel->FillCircle->SetFillOrigin(static_cast<int>(engine::Image::Origin360::Top));
    panel->FillCircle->SetFillAmount(0.0f);
    // The ring's inner diameter is 0.82 of 560, about 459, so the disc of 420 leaves a gap of
    // nearly 20 all round.
    GameObject* watch = Centred(offer->transform(), "SecondChanceButton", 0, 0, 420, 420);
    AddImage(watch, palette::Go(), true)->SetSprite(DiscSprite());
    AddButton(watch, Call(ref, &GameOverPanelControl::OnSecondChanceButtonPressed));
    AddText(Centred(watch->transform(), "SecondChanceLabel", 0, 0, 380, 160), "SECOND\nCHANCE", 56, palette::Ink());
    // Centred 340 below the middle and 90 high, the control covers 295 to 385, which clears the
    // ring's lower edge at 280.
    GameObject* decline = Centred(offer->transform(), "NoThanksButton", 0, 340, 400, 90);
    AddImage(decline, palette::Dark(), true);
    AddButton(decline, Call(ref, &GameOverPanelControl::OnNoThanksButtonPressed));
    FillLabel(decline, "NoThanksLabel", "NO THANKS", 40, palette::Light());
    panel->NoThanksButton = decline;

    // The run's earnings on the restart path, under the offer.
    GameObject* cashTexts = Centred(t, "CashTextPanel", 0, 400, 800, 70);
    panel->CashTextPanel = cashTexts;
    panel->RestratEarnedText =
        AddText(Inside(cashTexts->transform(), "RestratEarnedText", 0, 0, 460, 70), "YOU EARNED", 48, palette::Light());
    panel->RestartCollectedText =
        AddText(Inside(cashTexts->transform(), "RestartCollectedText", 480, 0, 320, 70), "", 56, palette::Gold());

    // The end control covers the window; its label sits low.
    GameObject* end = Stretched(t, "LevelCompleteButton");
    // The clear image lets the whole window end the level. The doubling control is made later and
    // so lies above it, which lets it take its own presses.
    AddImage(end, Color(0, 0, 0, 0), true);
    AddButton(end, Call(ref, &GameOverPanelControl::OnLevelCOmpleteButtonPressed));
    AddText(Centred(end->transform(), "LevelCompleteLabel", 0, 500, 900, 90), "", 56, palette::Light());
    panel->LevelCompleteButton = end;

    // After a finish: the level line, the earnings and the doubling control.
    Color hiddenLight = palette::Light();
    // The level line has its final colour with zero opacity, so it can be faded in without being
    // switched on.
    hiddenLight.a = 0.0f;
    panel->CompleteLevelText = AddText(Centred(t, "CompleteLevelText", 0, -340, 960, 80), "", 56, hiddenLight);
    GameObject* tips = Centred(t, "TipsEarnedPanel", 0, -90, 800, 300);
    panel->TipsEarnedPanel = AddImage(tips, palette::Dark());
    AddText(Inside(tips->transform(), "TipsEarnedTitle", 0, 20, 800, 70), "EARNINGS", 44, palette::Light());
    panel->CashEarnedText =
        AddText(Inside(tips->transform(), "CashEarnedText", 0, 110, 800, 150), "$0", 96, palette::Gold());
    // The cash animation sits on the text object itself, next to the text it belongs to.
    panel->CashEarnedText->gameObject()->AddComponent<CashAnimation>();
    // Both the zero scale and the inactive state have to be undone before the earnings show. The
    // doubling control below starts with zero scale only.
    SetScale(tips, 0.0f);
    tips->SetActive(false);
    GameObject* doubling = Centred(t, "DoubleEarningButton", 0, 240, 500, 150);
    panel->DoubleEarningButton = AddImage(doubling, palette::Accent(), true);
    AddButton(doubling, Call(ref, &GameOverPanelControl::Give2XMoney));
    AddText(Inside(doubling->transform(), "DoubleEarningLabel", 130, 0, 360, 150), "DOUBLE IT", 48, palette::Ink());
    AddImage(Inside(doubling->transform(), "DoubleEarningIcon", 20, 25, 100, 100), palette::Gold())
        ->SetSprite(DiscSprite());
    SetScale(doubling, 0.0f);

    // The countdown's tick, enabled only while the countdown runs.
    GameObject* tick = GameObject::Create("CountdownSound", t);
    tick->SetActive(false);
    auto* source = tick->AddComponent<engine::AudioSource>();
    source->SetClip(TaxiSounds::Countdown());
    source->loop = true;
    // Enabling the source is what starts the tick. It is disabled before the object is switched
    // on, so showing the panel makes no sound by itself.
    source->playOnAwake = true;
    source->SetEnabled(false);
    tick->SetActive(true);
    panel->ASContinue = source;

    // Templates of the doubling's burst and floating amount.
    GameObject* burst = GameObject::Create("MoneyParticle", t);
    // The template is inactive, so it never plays itself, and a copy has to be activated before
    // its coins fly.
    burst->SetActive(false);
    auto* coins = burst->AddComponent<engine::ParticleSystem>();
    coins->main.duration = 0.6f;
    coins->main.loop = false;
    coins->main.startLifetime = engine::MinMaxCurve(0.4f, 0.8f);
    coins->main.startSpeed = engine::MinMaxCurve(2.0f, 5.0f);
    coins->main.startSize = engine::MinMaxCurve(0.15f, 0.3f);
    coins->main.startColor = engine::MinMaxGradient(palette::Gold(), palette::Accent());
    coins->main.gravityModifier = 0.5f;
    // With no loop and no steady rate, the one burst of 24 coins is all that plays. Once they have
    // died out, after at most 0.8 s, the effect destroys its own object and needs no clean-up.
    coins->main.stopAction = engine::ParticleSystemStopAction::Destroy;
    coins->emission.rateOverTime = 0.0f;
    coins->emission.bursts = {{0.0f, 24}};
    coins->shape.shapeType = engine::ParticleSystemShapeType::Circle;
    coins->shape.radius = 0.3f;
    panel->MoneyParticle = burst;
    GameObject* floating = GameObject::Create("MoneyText", t);
    floating->SetActive(false);
    auto* amount = floating->AddComponent<engine::RichTextMesh>();
    amount->fontSize = 8.0f;
    amount->color = palette::Gold();
    // The amount starts transparent, so a copy has to be faded in as well as activated.
    amount->color.a = 0.0f;
    amount->sortingOrder = 21;
    panel->MoneyText = floating;
    return panel;
}

// The top strip, drawn over the rest: "Back", the city's name banner, the
// cash total.
void BuildTopStrip(engine::Transform* root, GameCanvasControl* hud) {
    GameObject* top = MakeRect(root, "TopPanel", {0.5f, 1}, {0.5f, 1}, {0, 0}, {1080, 130});
    hud->TopPanel = Rt(top);
    // The strip is shared out with gaps of 20: back 20 to 220, banner 240 to 740, cash 760 to
    // 1060.
    GameObject* cash = Inside(top->transform(), "CashPanel", 760, 20, 300, 100);
    AddImage(cash, palette::Dark());
    AddImage(Inside(cash->transform(), "CashIcon", 15, 20, 60, 60), palette::Gold())->SetSprite(DiscSprite());
    auto* amount = Inside(cash->transform(), "CashAmountText", 85, 10, 205, 80)->AddComponent<engine::RichText>();
    amount->fontSize = 48;
    amount->SetColor(palette::Light());
    amount->alignment = engine::TextAnchor::MiddleCenter;
    amount->SetRaycastTarget(false);
    // The saved total is written at once, so the strip does not start empty.
    amount->text = std::to_string(engine::PlayerPrefs::GetInt("Cash"));
    hud->CashAmountText = amount;

    GameObject* banner = Inside(top->transform(), "CityNameBanner", 240, 20, 500, 100);
    // The city's colour frames a dark plate, so the name reads on every city.
    hud->cityNameBG = AddImage(banner, palette::Dark());
    // An inset of 8 on each side leaves 484 of 500 by 84 of 100, and the rim that stays visible
    // carries the city's colour.
    GameObject* plate = Inside(banner->transform(), "CityNameBannerPlate", 8, 8, 484, 84);
    AddImage(plate, palette::Pill());
    hud->CityNameTextUI = FillLabel(plate, "CityNameTextUI", "", 56, palette::Light());
    Color hiddenGo = palette::Go();
    hiddenGo.a = 0.0f;
    hud->StartText = AddImage(Inside(top->transform(), "StartText", 240, 120, 500, 10), hiddenGo);

    // The way back belongs to its own root object, outside the HUD, so the handler holds it by Ref
    // and tests it before the call.
    engine::Ref<hub::MainAll> menu = GameObject::Create("MainAll")->AddComponent<hub::MainAll>();
    GameObject* back = Inside(top->transform(), "Back", 20, 20, 200, 100);
    AddImage(back, palette::Dark(), true);
    AddButton(back, [menu] {
        if (menu)
            menu->BackMM();
    });
    FillLabel(back, "BackLabel", "BACK", 44, palette::Light());
}

// The garage, on its own canvas above the run's interface. Laid out around
// the middle so that at its open scale of 1.1 it stays inside every portrait
// window, under nothing: top row (back, title), banner, selected car, the
// strip of five panels, the dots and the two controls.
namespace garage_layout {
// The sizes depend on the spacing used for the buttons further down. Three columns 320 apart need
// 2 * 320 + 300 = 940 of the 980 width, and three rows 145 apart need 2 * 145 + 135 = 425 of the
// 440 height.
constexpr float STRIP_WIDTH = 980.0f;
constexpr float STRIP_HEIGHT = 440.0f;
constexpr float BUTTON_WIDTH = 300.0f;
constexpr float BUTTON_HEIGHT = 135.0f;
} // namespace garage_layout

engine::Image* CarPicture(engine::Transform* parent, const std::string& name, float dx, float dy,
                          const std::shared_ptr<engine::Sprite>& sprite, const Color& colour) {
    // Car sprites stand nose up; the pictures lie nose right.
    GameObject* object = Centred(parent, name, dx, dy, 60, 114);
    // The rect is 60 by 114 before the turn, so on screen the picture lies 114 wide and 60 high.
    object->transform()->SetLocalEulerAngles({0, 0, -90});
    engine::Image* image = AddImage(object, colour);
    image->SetSprite(sprite);
    return image;
}

// Buttons join CarButtons in the order of creation. The panel uses that position to match a button
// to its sprite and to work out its id as IndexMin plus the slot, so the order of these calls must
// follow the sprite list.
ButtonControl* CarButton(engine::Transform* panel, const std::string& name, float dx, float dy, SubGarageControl* sub,
                         bool legendary, const std::shared_ptr<engine::Sprite>& legendarySprite) {
    using namespace garage_layout;
    GameObject* object = Centred(panel, name, dx, dy, BUTTON_WIDTH, BUTTON_HEIGHT);
    AddImage(object, palette::Idle(), true);
    object->AddComponent<engine::Button>();
    ButtonControl* button = object->AddComponent<ButtonControl>();
    button->selectedColor = palette::Gold();
    button->UnselectedColor = palette::Idle();
    button->SelectionAnimationColor = palette::Go();
    button->RewardedVideoButtonColor = palette::Dark();
    button->InstaButtonColor = palette::Dark();
    // Legendary buttons get their sprite right here, since the panel's first pass hands out
    // sprites to normal and video buttons only. The other branch therefore starts with null
    // sprites.
    if (legendary) {
        engine::Image* picture =
            CarPicture(object->transform(), "LegendaryCarSprite", 0, 0, legendarySprite, Color::white());
        button->LegendaryCarSprite = Rt(picture->gameObject());
        button->CarSprite = legendarySprite;
        button->CarShadowSprite = legendarySprite;
    } else {
        // The shadow is made before the car and so lies under it, 4 to the right and 8 down.
        button->CarShadow = CarPicture(object->transform(), "CarShadow", -36, 8, nullptr, Color(0, 0, 0, 0.3f));
        button->Car = CarPicture(object->transform(), "Car", -40, 0, nullptr, Color::white());
        // The plate starts 20 right of the button's middle, and the turned car ends at 17, so the
        // two do not overlap.
        GameObject* plate = Inside(object->transform(), "VideoAndInstaDisplay", 170, 37, 120, 60);
        button->VideoAndInstaDisplay = AddImage(plate, palette::Dark());
        button->InstaIcon = AddImage(Inside(plate->transform(), "InstaIcon", 40, 10, 40, 40), palette::Alert());
        button->InstaIcon->SetSprite(RingSprite());
        button->VideoIcon = AddImage(Inside(plate->transform(), "VideoIcon", 4, 15, 30, 30), palette::Light());
        button->remainingVideoNumberText =
            AddText(Inside(plate->transform(), "VideoCount", 36, 5, 80, 50), "", 36, palette::Light());
        // Icons, count and plate all start hidden, since which of them a button needs depends on
        // the saved state read later.
        button->InstaIcon->gameObject()->SetActive(false);
        button->VideoIcon->gameObject()->SetActive(false);
        button->remainingVideoNumberText->gameObject()->SetActive(false);
        plate->SetActive(false);
    }
    sub->CarButtons.push_back(button);
    return button;
}

GameObject* BuildGarage() {
    using namespace garage_layout;
    const GarageCars& cars = GarageCars::Get();
    GameObject* canvas = MakeCanvas("GarageCanvas", TaxiShellBuilder::GARAGE_CANVAS_ORDER);
    GameObject* garage = Stretched(canvas->transform(), "Garage");
    // The garage stays inactive while it is built and when it is returned, so its controls wake
    // with their fields filled the first time it is opened.
    garage->SetActive(false);
    // The background takes presses so that they do not fall through to the HUD on the canvas
    // below.
    AddImage(garage, palette::Grass(), true);
    engine::Transform* root = garage->transform();

    // Top row: the back control and the title.
    GameObject* top = Centred(root, "GarageTopPanel", 0, -470, STRIP_WIDTH, 90);
    GameObject* back = Inside(top->transform(), "GarageBack", 0, 0, 200, 90);
    AddImage(back, palette::Dark(), true);
    // Made without a handler for now: its target, the GarageControl, is added after all the parts
    // it refers to.
    engine::Button* backButton = back->AddComponent<engine::Button>();
    FillLabel(back, "GarageBackLabel", "BACK", 40, palette::Light());
    GameObject* title = Inside(top->transform(), "GarageTitle", 290, 0, 400, 90);
    AddImage(title, palette::Dark());
    FillLabel(title, "GarageTitleText", "GARAGE", 52, palette::Light());

    GameObject* banner = Centred(root, "UnlockTypePanel", 0, -360, 640, 80);
    engine::Image* bannerImage = AddImage(banner, palette::Dark());
    GameObject* bannerPlate = Inside(banner->transform(), "UnlockTypePlate", 8, 8, 624, 64);
    AddImage(bannerPlate, palette::Pill());
    engine::Text* bannerText =
        FillLabel(bannerPlate, "UnlockTypeText", GarageControl::NORMAL_TEXT, 40, palette::Light());

    // The selected car between two turning rings.
    GameObject* display = Centred(root, "SelectedCarPanel", 0, -220, 600, 180);
    // Rings, first car and legendary displays are handed to this control below; it is under the
    // inactive garage, so it does not wake before that is done.
    SelectedCarPanelControl* selected = display->AddComponent<SelectedCarPanelControl>();
    GameObject* ring1 = Centred(display->transform(), "RotateDeco1", 0, 0, 170, 170);
    AddImage(ring1, palette::Accent())->SetSprite(RingSprite());
    GameObject* ring2 = Centred(display->transform(), "RotateDeco2", 0, 0, 130, 130);
    AddImage(ring2, palette::Light())->SetSprite(RingSprite());
    selected->RotateDeco1 = ring1;
    selected->rotateDeco2 = ring2;
    GameObject* first = Stretched(display->transform(), "FirstCarDisplay");
    selected->FirstCarShadow =
        CarPicture(first->transform(), "FirstCarShadow", 6, 8, cars.normalOff[0], Color(0, 0, 0, 0.3f));
    selected->FirstCar = CarPicture(first->transform(), "FirstCar", 0, 0, cars.normalOff[0], Color::white());
    // One hidden picture per legendary car under a hidden parent. To show one, both the parent and
    // that picture must be switched on.
    GameObject* legendaryDisplay = Stretched(display->transform(), "LegendaryCarDisplay");
    for (int i = 0; i < GarageCars::LEGENDARY_COUNT; ++i)
        CarPicture(legendaryDisplay->transform(), "LegendaryCar" + std::to_string(i) + "Display", 0, 0,
                   cars.legendaryOff[i], Color::white())
            ->gameObject()
            ->SetActive(false);
    legendaryDisplay->SetActive(false);
    selected->FirstCarDisplay = first;
    selected->LegendaryCarDisplay = legendaryDisplay;

    // The strip: a masked viewport over the row of five panels.
    GameObject* strip = Centred(root, "GarageScroll", 0, 110, STRIP_WIDTH, STRIP_HEIGHT);
    // The image takes presses so that a drag can also start in the space between the buttons.
    AddImage(strip, Color(0, 0, 0, 0.25f), true);
    // Clips the row to the strip; without it the neighbouring panels would be drawn across the
    // window.
    strip->AddComponent<engine::RectMask2D>();
    auto* scroll = strip->AddComponent<engine::ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    constexpr int PANELS = 5;
    // The row is five strip widths, 4900 units, fixed to the left edge. Panel 3, for example,
    // starts at 2940, so moving the row by one strip width shows the next panel.
    GameObject* content = MakeRect(strip->transform(), "GarageContent", {0, 0.5f}, {0, 0.5f}, {0, 0},
                                   {STRIP_WIDTH * PANELS, STRIP_HEIGHT});
    scroll->content = Rt(content);
    scroll->viewport = Rt(strip);
    DragControl* drag = strip->AddComponent<DragControl>();

    std::vector<engine::Ref<engine::Image>> panels;
    // The calls must run from index 0 to 4, because `panels` is filled in call order and becomes
    // the manager's SubPanels. `max` is exclusive: the panel's first pass stops before it.
    auto makePanel = [&](int index, int min, int max) {
        GameObject* object = MakeRect(content->transform(), "SubPanel" + std::to_string(index), {0, 0.5f}, {0, 0.5f},
                                      {STRIP_WIDTH * static_cast<float>(index), 0}, {STRIP_WIDTH, STRIP_HEIGHT});
        panels.push_back(AddImage(object, Color(0, 0, 0, 0)));
        SubGarageControl* sub = object->AddComponent<SubGarageControl>();
        sub->IndexMin = min;
        sub->IndexMax = max;
        return sub;
    };
    // Three columns, up to three rows, centred.
    auto place = [](int i, int count, float& dx, float& dy) {
        // Four cars make a 2 by 2 block instead of a row of three and a single one. The row count
        // rounds up: 9 in three columns gives 3, 4 in two gives 2. For i 5 of 9 the place is
        // column 2, row 1, so dx is 320 and dy 0.
        const int columns = count == 4 ? 2 : 3;
        const int rows = (count + columns - 1) / columns;
        dx = (static_cast<float>(i % columns) - static_cast<float>(columns - 1) / 2.0f) * 320.0f;
        dy = (static_cast<float>(i / columns) - static_cast<float>(rows - 1) / 2.0f) * 145.0f;
    };
    for (int p = 0; p < 3; ++p) {
        // Three normal panels share one run of ids: 0 to 8, 9 to 17 and 18 to 26. The sprite table
        // must therefore hold at least 27 normal cars.
        SubGarageControl* sub = makePanel(p, p * 9, p * 9 + 9);
        sub->Normal = true;
        for (int i = 0; i < 9; ++i) {
            float dx, dy;
            place(i, 9, dx, dy);
            sub->CarSprites.push_back(cars.normalOff[p * 9 + i]);
            CarButton(sub->transform(), "NormalCar" + std::to_string(p * 9 + i), dx, dy, sub, false, nullptr);
        }
        sub->CarShadowSprites = sub->CarSprites;
    }
    // Video ids begin at 0 again, as do the legendary ones; the kind in the saved key keeps them
    // apart from the normal cars.
    SubGarageControl* video = makePanel(3, 0, GarageCars::VIDEO_COUNT);
    video->Video = true;
    for (int i = 0; i < GarageCars::VIDEO_COUNT; ++i) {
        float dx, dy;
        place(i, GarageCars::VIDEO_COUNT, dx, dy);
        video->CarSprites.push_back(cars.videoOff[i]);
        CarButton(video->transform(), "VideoCar" + std::to_string(i), dx, dy, video, false, nullptr);
    }
    video->CarShadowSprites = video->CarSprites;
    SubGarageControl* legend = makePanel(4, 0, GarageCars::LEGENDARY_COUNT);
    legend->Legendary = true;
    for (int i = 0; i < GarageCars::LEGENDARY_COUNT; ++i) {
        float dx, dy;
        place(i, GarageCars::LEGENDARY_COUNT, dx, dy);
        // The sprite goes straight to the button, so this panel's CarSprites stays empty.
        CarButton(legend->transform(), "LegendaryCar" + std::to_string(i), dx, dy, legend, true, cars.legendaryOff[i]);
    }

    // Each dot of 30 stands in a cell of 50 with 10 free on both sides, so the five fill 250 and
    // stay centred.
    GameObject* dots = Centred(root, "ScrollIndicators", 0, 360, 50.0f * PANELS, 30);
    for (int i = 0; i < PANELS; ++i)
        AddImage(Inside(dots->transform(), "Dot" + std::to_string(i), 50.0f * i + 10, 0, 30, 30), palette::Light())
            ->SetSprite(DiscSprite());

    auto control = [&](const std::string& name, float dx, const std::string& label) {
        GameObject* object = Centred(root, name, dx, 445, 420, 110);
        AddImage(object, palette::Dark(), true);
        engine::Button* button = object->AddComponent<engine::Button>();
        FillLabel(object, name + "Label", label, 40, palette::Light());
        // The label is child 0 and this overlay child 1. The lookups with GetChild(1) below depend
        // on that order, so a new child must go after it.
        GameObject* overlay = Stretched(object->transform(), name + "Overlay");
        AddImage(overlay, Color(0, 0, 0, 0));
        return button;
    };
    // The price in the label is plain text; it has to change together with
    // SubGarageControl::RANDOM_UNLOCK_PRICE.
    engine::Button* randomButton = control("RandomUnLockButton", -240, "RANDOM  1000");
    engine::Button* videoButton = control("CashRewardedButton", 240, "FREE CASH");

    // Added after its parts so that all the references can be set in one go. The drag control was
    // made earlier and gets its way back to the manager here.
    GarageControl* manager = garage->AddComponent<GarageControl>();
    drag->GaC = manager;
    manager->SR = scroll;
    manager->SubPanels = panels;
    manager->ScrollIndicators = dots;
    manager->scrollOnColor = palette::Gold();
    manager->scrollOffColor = palette::Dark();
    manager->UnlockTypePanel = bannerImage;
    manager->UnlockTypeText = bannerText;
    manager->NormalUnlockColor = palette::Accent();
    manager->VideoUnlockColor = palette::Alert();
    manager->legendarUnlockColor = palette::Gold();
    manager->RandomUnLockButton = randomButton;
    manager->CashRewardedButton = videoButton;
    manager->SCPC = selected;
    manager->TopPanel = Rt(top);
    manager->BackButton = backButton;
    // The handler keeps a Ref, not the bare pointer, so a press after the garage is gone is
    // ignored.
    engine::Ref<GarageControl> ref = manager;
    backButton->onClick.AddPersistentListener(Call(ref, &GarageControl::OnBackButtonPressed));

    auto* random = randomButton->gameObject()->AddComponent<RandomUnlockButtonControl>();
    random->Garage = manager;
    // Child 1 is the overlay made by `control`; child 0 would be the label, which carries no
    // Image.
    random->OverlayImage = randomButton->transform()->GetChild(1)->gameObject()->GetComponent<engine::Image>();
    randomButton->onClick.AddPersistentListener([r = engine::Ref<RandomUnlockButtonControl>(random)] {
        if (r)
            r->OnButtonPressed();
    });
    auto* rewarded = videoButton->gameObject()->AddComponent<RewardedVideoButtonControl>();
    rewarded->Garage = manager;
    rewarded->OverlayImage = videoButton->transform()->GetChild(1)->gameObject()->GetComponent<engine::Image>();
    videoButton->onClick.AddPersistentListener([r = engine::Ref<RewardedVideoButtonControl>(rewarded)] {
        if (r)
            r->OnButtonPressed();
    });

    // The cash effect's templates.
    GameObject* templates = GameObject::Create("GarageTemplates", canvas->transform());
    // The parent is off while the templates themselves stay on, so they rest here and a copy
    // placed elsewhere is active at once. The end panel does it the other way round, with
    // templates that are off themselves.
    templates->SetActive(false);
    GameObject* burst = GameObject::Create("MoneyParticle", templates->transform());
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    particles->main.startColor = engine::MinMaxGradient(palette::Gold());
    particles->main.startLifetime = engine::MinMaxCurve(0.5f, 0.8f);
    // A copy of the burst removes its own object once it stops.
    particles->main.stopAction = engine::ParticleSystemStopAction::Destroy;
    GameObject* money = GameObject::Create("MoneyText", templates->transform());
    auto* moneyText = money->AddComponent<engine::RichTextMesh>();
    moneyText->color = palette::Gold();
    manager->MoneyParticle = burst;
    manager->MoneyText = money;
    return garage;
}

// Parts are made from back to front: the touch area lies lowest, the top strip highest. The canvas
// is returned inactive, and Build switches it on.
HudParts BuildHud() {
    GameObject* canvas = MakeCanvas("TaxiHudCanvas", TaxiShellBuilder::HUD_CANVAS_ORDER);
    engine::Transform* root = canvas->transform();
    // Switched off before any control is added, so nothing on this canvas wakes while references
    // are still missing.
    canvas->SetActive(false);
    GameCanvasControl* hud = canvas->AddComponent<GameCanvasControl>();
    palette::FillCityTables(*hud);

    BuildTouchArea(root, hud);
    BuildCityCard(root, hud);
    ProgresBarControl* bar = BuildProgressBar(root, hud);
    BuildCallPanel(root, hud);
    SettingsPanelControl* settings = BuildSettings(root);
    hud->SPC = settings;
    GameOverPanelControl* panel = BuildEndPanel(root);
    hud->GOPC = panel;

    // The garage has a canvas of its own, so switching off the HUD canvas does not hold it back;
    // it relies on its own inactive state.
    GameObject* garage = BuildGarage();
    hud->Garage = garage;

    GameObject* overlay = Stretched(root, "OverlayImage");
    // The black cover lies over everything made so far but under the top strip that follows, and
    // it takes no presses.
    hud->OverlayImage = AddImage(overlay, Color::black());
    overlay->SetActive(false);

    BuildTopStrip(root, hud);
    return {hud, panel, bar, settings, garage};
}

engine::Ref<AudioManager> BuildSound() {
    GameObject* object = GameObject::Create("AudioManager");
    // Off until the sources, clips and engine sound are assigned, because the music source would
    // otherwise start playing as it wakes.
    object->SetActive(false);
    AudioManager* manager = object->AddComponent<AudioManager>();
    TaxiSounds::FillClips(*manager);
    // Three separate sources let effects, car sounds and music play at the same time, each with
    // its own volume.
    auto* effects = object->AddComponent<engine::AudioSource>();
    effects->playOnAwake = false;
    manager->AS = effects;
    auto* car = object->AddComponent<engine::AudioSource>();
    car->playOnAwake = false;
    manager->ASCar = car;
    auto* music = object->AddComponent<engine::AudioSource>();
    music->SetClip(TaxiSounds::Music());
    music->loop = true;
    music->playOnAwake = true;
    // The music starts with the object but at volume 0, so it is not heard until the volume is
    // raised.
    music->volume = 0.0f;
    manager->ASBG = music;

    GameObject* engineObject = GameObject::Create("EngineSound", object->transform());
    auto* sound = engineObject->AddComponent<engine::EngineSound>();
    // The engine sound starts disabled and is shared: both the manager and the simulator hold it.
    sound->SetEnabled(false);
    manager->resm = sound;
    CarEngineSimulator* simulator = object->AddComponent<CarEngineSimulator>();
    simulator->accelerationValue = 1.0f;
    simulator->pitchValue = 1.0f;
    simulator->engineSound = sound;
    manager->carEngineSimulator = simulator;
    object->SetActive(true);
    return manager;
}

} // namespace

TaxiShell TaxiShellBuilder::Build() {
    TaxiShell shell;
    // The kept objects come once: a reload finds them and builds no copy.
    if (DeviceSupport::Instance && UICameraControl::Instance)
        shell.device = DeviceSupport::Instance;
    else
        shell.device = BuildInterfaceCamera();
    // Both the canvas and the panel must be there for reuse; if either is missing the whole
    // overlay is built.
    if (HomePanelCanvasControl::Instance && HomePanelControl::Instance)
        shell.home = HomePanelControl::Instance;
    else
        shell.home = BuildHomeCanvas();

    // From here on the parts belong to the scene, so they are made anew on each call.
    shell.camera = BuildCamera();
    shell.timer = GameObject::Create("TimerManager")->AddComponent<TimerManager>();
    // The sound comes before the HUD: when the settings panel wakes, it tells the audio manager to
    // update the music, and that call is skipped if there is no manager yet.
    shell.audio = BuildSound();

    HudParts hud = BuildHud();
    shell.hud = hud.hud;
    shell.panel = hud.panel;
    shell.progressBar = hud.bar;
    shell.settings = hud.settings;
    shell.garage = hud.garage;
    // The HUD's enable shows the home overlay: it comes last, when every
    // part it calls exists.
    hud.hud->gameObject()->SetActive(true);
    return shell;
}

} // namespace taxi
