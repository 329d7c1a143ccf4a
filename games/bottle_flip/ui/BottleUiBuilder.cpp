/*
 * Builds the bottle game's whole interface in code: the canvas, the banner strip, the roots that
 * order the layers, and a template function for each window. BuildBottleUi runs once and builds
 * only the frame and the manager; a window's function runs when the manager first asks for that
 * window. The small helpers at the top place boxes, labels and buttons, and the window functions
 * use them and store the pieces in the fields of the window's component. Windows are wired while
 * inactive and come alive when the manager activates them. The game title is a separate template
 * placed in the world.
 */
#include "games/bottle_flip/ui/BottleUiBuilder.h"

#include "games/bottle_flip/core/BootleGameManager.h"
#include "games/bottle_flip/core/GamePlayControl.h"
#include "games/bottle_flip/core/LevelProgressControl.h"
#include "games/bottle_flip/ui/BannerBackResizer.h"
#include "games/bottle_flip/ui/BottleUIManager.h"
#include "games/bottle_flip/ui/FlyingsGems.h"
#include "games/bottle_flip/ui/GameOverUI.h"
#include "games/bottle_flip/ui/GamePlayUI.h"
#include "games/bottle_flip/ui/GameTitle.h"
#include "games/bottle_flip/ui/GemsRewardButton.h"
#include "games/bottle_flip/ui/LevelProgressUI.h"
#include "games/bottle_flip/ui/MainMenuUI.h"
#include "games/bottle_flip/ui/MuteController.h"
#include "games/bottle_flip/ui/SafeScreenResizer.h"
#include "games/bottle_flip/ui/SecondChanceScreen.h"
#include "games/bottle_flip/ui/SettingsPanel.h"
#include "games/bottle_flip/ui/ShopScreen.h"
#include "games/bottle_flip/ui/UiModelCamera.h"
#include "games/bottle_flip/ui/WaitingScreen.h"

#include "hub/HubUi.h"
#include "hub/MainAll.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorStateTransition.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/lib/TweenAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace bottle_flip {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Every control keeps to the left column (x 16 to 400 reference pixels), clear
// of the promotion tiles at the right edge, and to more than 200 pixels above
// the bottom, clear of the banner and its strip.
constexpr float LEFT = 16.0f;
// The width from x 16 to x 400. Rows of controls are laid out to add up to exactly this.
constexpr float COLUMN = 384.0f;
// Given as the `y` of the lowest bottom-edge control on a screen; controls above it add to it.
constexpr float BOTTOM_CLEAR = 220.0f;
// The shop's list tiles, their gap and the models' sizes (reference pixels
// per model unit; a bottle is one unit tall).
constexpr float SHOP_ITEM = 90.0f;
constexpr float SHOP_ITEM_HEIGHT = 96.0f;
// Four tiles and three gaps fill the column: 4 * 90 + 3 * 8 = 384. Changing the tile width or the
// gap alone breaks the row of four.
constexpr float SHOP_GAP = 8.0f;
// A bottle one unit tall comes out 50 pixels high, inside the tile's 56-pixel model box.
constexpr float SHOP_ITEM_MODEL = 50.0f;
// Likewise 88 pixels high inside the 98-pixel box of the current bottle.
constexpr float SHOP_CURRENT_MODEL = 88.0f;

Color Panel() {
    return Color(0.08f, 0.10f, 0.16f, 0.94f);
}
// Not quite opaque, so the level stays faintly visible behind the screens that use it.
Color Dim() {
    return Color(0.02f, 0.03f, 0.06f, 0.88f);
}
// The shop covers the level: its own backdrop, with lighter tiles on it.
Color ShopBackground() {
    return Color(0.07f, 0.10f, 0.22f, 1.0f);
}
Color ShopTile() {
    return Color(0.16f, 0.22f, 0.38f, 1.0f);
}
Color ButtonBlue() {
    return Color(0.10f, 0.30f, 0.70f, 1.0f);
}
Color TabIdle() {
    return Color(0.14f, 0.20f, 0.38f, 1.0f);
}
Color ButtonGreen() {
    return Color(0.05f, 0.42f, 0.20f, 1.0f);
}
Color ButtonOrange() {
    return Color(0.70f, 0.25f, 0.05f, 1.0f);
}
Color TextLight() {
    return Color(1.0f, 1.0f, 1.0f, 1.0f);
}
// Shared by the gem counters, the reward label and the particles, so that they read as the same
// thing.
Color GemColour() {
    return Color(0.55f, 0.90f, 1.0f, 1.0f);
}

// The cast is unchecked: it holds only for objects created with a RectTransform, as Place and
// Stretched do. Objects from plain GameObject::Create must not be passed.
RectTransform* Rt(GameObject* object) {
    return static_cast<RectTransform*>(object->transform());
}

enum class Edge { Top, Bottom };

// A rectangle in the left column: `x` from the left edge; `y` down from the
// top edge or up from the bottom edge.
GameObject* Place(engine::Transform* parent, const std::string& name, Edge edge, float x, float y, float width,
                  float height) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    RectTransform* rt = Rt(object);
    const float anchorY = edge == Edge::Top ? 1.0f : 0.0f;
    rt->SetAnchorMin(Vector2(0, anchorY));
    rt->SetAnchorMax(Vector2(0, anchorY));
    // The pivot is the same corner as the anchor, so `x` and `y` give the box's own corner and it
    // grows away from the edge. Top, 16, 320, 220, 56 covers x 16 to 236 and 320 to 376 pixels
    // below the top.
    rt->SetPivot(Vector2(0, edge == Edge::Bottom ? 0.0f : 1.0f));
    rt->SetAnchoredPosition(Vector2(x, edge == Edge::Bottom ? y : -y));
    rt->SetSizeDelta(Vector2(width, height));
    return object;
}

// A child that covers its parent and follows its size: with the anchors on opposite corners, the
// size delta is the difference from the parent's size, here zero. Its centred pivot also makes its
// position the parent's centre, which BuildFlyingGems relies on.
GameObject* Stretched(engine::Transform* parent, const std::string& name) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    RectTransform* rt = Rt(object);
    rt->SetAnchorMin(Vector2(0, 0));
    rt->SetAnchorMax(Vector2(1, 1));
    rt->SetPivot(Vector2(0.5f, 0.5f));
    rt->SetSizeDelta(Vector2(0, 0));
    rt->SetAnchoredPosition(Vector2(0, 0));
    return object;
}

// Where a bottle model stands: a point at the centre of the given box, scaled
// from model units to reference pixels and tipped towards the viewer so the
// shoulder and the cap show.
GameObject* ModelMount(engine::Transform* parent, const std::string& name, float x, float y, float width, float height,
                       float scale) {
    GameObject* object = Place(parent, name, Edge::Top, x, y, width, height);
    RectTransform* rt = Rt(object);
    // Place put the pivot on the corner; moving it to the middle means the position must be worked
    // out again from the box's centre.
    rt->SetPivot(Vector2(0.5f, 0.5f));
    rt->SetAnchoredPosition(Vector2(x + width * 0.5f, -(y + height * 0.5f)));
    // The size is divided by the scale because the local scale multiplies it back. The shop tile's
    // box of 90 by 56 at (0, 6) with scale 50 gets the centre (45, -34) and a size of 1.8 by 1.12,
    // which shows as 90 by 56.
    rt->SetSizeDelta(Vector2(width / scale, height / scale));
    rt->SetLocalScale(engine::Vector3(scale, scale, scale));
    rt->SetLocalRotation(engine::Quaternion::Euler(-12.0f, 0.0f, 0.0f));
    return object;
}

// `raycast` decides whether the image catches presses. Buttons and the full-screen backdrops need
// it; decoration must leave it off or it would take presses meant for what lies behind.
engine::Image* AddImage(GameObject* object, const Color& color, bool raycast) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

// A text filling its parent.
engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text, int fontSize,
                    const Color& color = TextLight()) {
    GameObject* object = Stretched(parent, name);
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Otherwise a label lying over its button would be the first thing hit by the press.
    label->SetRaycastTarget(false);
    return label;
}

// A panel with a centred text.
engine::Text* Box(engine::Transform* parent, const std::string& name, Edge edge, float x, float y, float width,
                  float height, const std::string& text, int fontSize, const Color& textColour = TextLight()) {
    GameObject* box = Place(parent, name, edge, x, y, width, height);
    AddImage(box, Panel(), false);
    return Label(box->transform(), name + "Text", text, fontSize, textColour);
}

// An empty `text` makes no label, as for the sound button, which carries an icon instead. A null
// `onClick` adds no listener, as for the reward button, which is handed to its screen instead.
engine::Button* MakeButton(engine::Transform* parent, const std::string& name, Edge edge, float x, float y, float width,
                           float height, const std::string& text, const Color& colour, std::function<void()> onClick) {
    GameObject* object = Place(parent, name, edge, x, y, width, height);
    AddImage(object, colour, true);
    auto* button = object->AddComponent<engine::Button>();
    if (onClick)
        button->onClick.AddPersistentListener(std::move(onClick));
    // Tall buttons get the large font: PLAY at 90 pixels uses 34, the 56-pixel ones use 22.
    if (!text.empty())
        Label(object->transform(), name + "Label", text, height >= 80 ? 34 : 22);
    return button;
}

// Wraps a method as a press handler. The reference is held by value and tested at each press, not
// when the button is built, so a press with no target left does nothing.
template <class T> std::function<void()> Call(engine::Ref<T> target, void (T::*operation)()) {
    return [target, operation] {
        if (target)
            (target.get()->*operation)();
    };
}

// A speaker, with sound waves (on) or a cross (off).
std::shared_ptr<engine::Sprite> SpeakerSprite(bool on) {
    const int n = 48;
    auto tex = engine::Texture2D::Create(n, n, engine::Color32{0, 0, 0, 0});
    const engine::Color32 ink{255, 255, 255, 255};
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Takes the pixel's centre to u from 0 to 1 and v from -0.5 to 0.5, with v zero on the
            // speaker's axis. For x = 0, u is 0.5 / 48, about 0.01.
            float u = (x + 0.5f) / n, v = (y + 0.5f) / n - 0.5f;
            bool body = u >= 0.12f && u < 0.28f && std::fabs(v) < 0.12f;
            // The cone starts as high as the body, 0.12 either side of the axis, and opens to 0.12
            // + 0.22 * 1.2 = 0.384 at its right end.
            bool cone = u >= 0.28f && u < 0.5f && std::fabs(v) < 0.12f + (u - 0.28f) * 1.2f;
            bool mark = false;
            if (on) {
                // Two arcs around a point inside the cone's mouth. The bounds on r give each ring
                // its thickness, and |v| < 0.8 r cuts it to about 53 degrees above and below the
                // axis.
                float r = std::sqrt((u - 0.45f) * (u - 0.45f) + v * v);
                mark = u > 0.55f && ((r > 0.17f && r < 0.22f) || (r > 0.30f && r < 0.35f)) && std::fabs(v) < r * 0.8f;
            } else {
                // Measured from the cross's middle at u = 0.75. The strokes are the diagonals a =
                // v and a = -v, each cut off 0.17 to either side.
                float a = u - 0.75f;
                mark = std::fabs(a) < 0.17f && (std::fabs(a - v) < 0.05f || std::fabs(a + v) < 0.05f);
            }
            if (body || cone || mark)
                tex->SetPixel32(x, y, ink);
        }
    // Pixel writes reach the drawn texture only once they are applied.
    tex->Apply();
    return engine::Sprite::Create(tex, 100.0f);
}

// Triggers `show` and `hide` between a shown and a hidden state; the shown
// state fades the window's content in.
std::shared_ptr<engine::AnimatorController> WindowController(const std::string& rootName) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("show", engine::AnimatorControllerParameterType::Trigger);
    controller->AddParameter("hide", engine::AnimatorControllerParameterType::Trigger);
    auto hiddenClip = std::make_shared<engine::AnimationClip>("WindowHidden");
    // This clip has no curves, so it is given a length by hand; the other clip's last key sets its
    // length at 0.2 seconds.
    hiddenClip->SetLength(0.1f);
    auto shownClip = std::make_shared<engine::AnimationClip>("WindowShow");
    shownClip->SetCurve(rootName, "alpha", engine::AnimationCurve({{0.0f, 0.0f}, {0.2f, 1.0f}}));
    engine::AnimatorState& hidden = controller->AddState("Hidden", hiddenClip);
    engine::AnimatorState& shown = controller->AddState("Shown", shownClip);
    controller->layer(0).SetDefaultState(hidden);
    // Transitions from any state let either trigger act whatever state the window is in.
    controller->AddAnyStateTransition(shown).AddCondition(engine::AnimatorConditionMode::If, 0, "show");
    controller->AddAnyStateTransition(hidden).AddCondition(engine::AnimatorConditionMode::If, 0, "hide");
    return controller;
}

// "Fade" fades the reward row in; "Idle" holds it.
std::shared_ptr<engine::AnimatorController> FadeController(const std::string& rowPath) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("Fade", engine::AnimatorControllerParameterType::Trigger);
    controller->AddParameter("Idle", engine::AnimatorControllerParameterType::Trigger);
    auto idleClip = std::make_shared<engine::AnimationClip>("RewardIdle");
    // Two equal keys hold the alpha at 1, which also undoes a fade that was cut short.
    idleClip->SetCurve(rowPath, "alpha", engine::AnimationCurve({{0.0f, 1.0f}, {0.1f, 1.0f}}));
    auto fadeClip = std::make_shared<engine::AnimationClip>("RewardFade");
    fadeClip->SetCurve(rowPath, "alpha", engine::AnimationCurve({{0.0f, 0.0f}, {0.4f, 1.0f}}));
    engine::AnimatorState& idle = controller->AddState("Idle", idleClip);
    engine::AnimatorState& fade = controller->AddState("Fade", fadeClip);
    controller->layer(0).SetDefaultState(idle);
    controller->AddAnyStateTransition(fade).AddCondition(engine::AnimatorConditionMode::If, 0, "Fade");
    controller->AddAnyStateTransition(idle).AddCondition(engine::AnimatorConditionMode::If, 0, "Idle");
    return controller;
}

// A screen's root, inactive until the screen manager activates it, with its
// content under `rootView` and the window animator.
template <class W>
W* WindowRoot(engine::Transform* parent, const std::string& name, const std::string& viewName, GameObject** view) {
    GameObject* root = Stretched(parent, name);
    // Done before the component is added, so the window's creation callback waits until the fields
    // set here and by the caller are filled. BottleUIManager::Build activates the object
    // afterwards.
    root->SetActive(false);
    W* window = root->AddComponent<W>();
    *view = Stretched(root->transform(), viewName);
    (*view)->AddComponent<engine::CanvasGroup>();
    window->rootView = *view;
    auto* animator = root->AddComponent<engine::Animator>();
    // The same name goes to the view and to the controller, which keeps the alpha curve pointing
    // at the view's CanvasGroup.
    animator->SetRuntimeAnimatorController(WindowController(viewName));
    window->animatorUI = animator;
    return window;
}

GameObject* BuildMainMenu(engine::Transform* parent, engine::Ref<hub::MainAll> mainAll) {
    GameObject* view = nullptr;
    MainMenuUI* menu = WindowRoot<MainMenuUI>(parent, "MainMenuScreen", "MainMenuView", &view);
    // The button handlers outlive this function, so they hold this reference rather than the raw
    // pointer.
    engine::Ref<MainMenuUI> m = menu;
    engine::Transform* v = view->transform();

    // Positions inside the panel count from its own corner. The second row fills the column: gems
    // from 0 to 200, a gap of 16, then the hub button from 216 to 384.
    GameObject* top = Place(v, "TopPanel", Edge::Top, LEFT, 20, COLUMN, 136);
    menu->topPanelRectTr = Rt(top);
    engine::Transform* t = top->transform();
    MakeButton(t, "SettingsButton", Edge::Top, 0, 0, 64, 64, "Set", ButtonBlue(),
               Call(m, &MainMenuUI::OnSettingsBtnClick));

    // The fold-out panel, folded (inactive) until the settings button opens it.
    GameObject* panel = Place(t, "SettingsPanel", Edge::Top, 72, 0, SettingsPanel::FOLDED_WIDTH, 64);
    AddImage(panel, Panel(), false);
    auto* settings = panel->AddComponent<SettingsPanel>();
    settings->settingsBg = Rt(panel);
    // Both buttons keep 6 pixels from the top and bottom of the 64-pixel panel; the second starts
    // at 6 + 52 + 8 = 66.
    engine::Button* sound = MakeButton(panel->transform(), "SoundButton", Edge::Top, 6, 6, 52, 52, "", ButtonBlue(),
                                       Call(m, &MainMenuUI::OnSoundBtnClick));
    GameObject* icon = Stretched(sound->transform(), "SoundIcon");
    // White leaves the sprite's own colours unchanged. The icon covers the whole button, so it
    // must not catch the press itself.
    menu->soundIcon = AddImage(icon, Color::white(), false);
    // Both pictures are drawn once here, so switching the sound needs only a change of sprite.
    menu->soundOnSprite = SpeakerSprite(true);
    menu->soundOffSprite = SpeakerSprite(false);
    engine::Button* vibro = MakeButton(panel->transform(), "VibroButton", Edge::Top, 66, 6, 52, 52, "Vib", ButtonBlue(),
                                       Call(m, &MainMenuUI::OnVibroBtnClick));
    settings->soundButtonTransform = sound->transform();
    settings->vibroButtonTransform = vibro->transform();
    panel->SetActive(false);
    menu->settingsPanel = settings;

    GameObject* gems = Place(t, "MenuGems", Edge::Top, 0, 76, 200, 56);
    AddImage(gems, Panel(), false);
    menu->diamondsValueText = Label(gems->transform(), "MenuGemsValue", "0", 28, GemColour());
    MakeButton(t, "Back", Edge::Top, 216, 76, 168, 56, "Hub", ButtonBlue(), Call(mainAll, &hub::MainAll::BackMM));

    MakeButton(v, "ShopButton", Edge::Top, LEFT, 320, 220, 56, "Shop", ButtonBlue(),
               Call(m, &MainMenuUI::OnShopBtnClick));
    MakeButton(v, "CameraButton", Edge::Top, LEFT, 390, 220, 56, "Camera", ButtonBlue(),
               Call(m, &MainMenuUI::OnAlternateCameraModeBtnClick));
    // Anchored to the bottom, unlike the buttons above, so it keeps its distance from the banner
    // on screens of any height.
    MakeButton(v, "PlayButton", Edge::Bottom, LEFT, BOTTOM_CLEAR, COLUMN, 90, "PLAY", ButtonOrange(),
               Call(m, &MainMenuUI::OnPlayClick));
    return menu->gameObject();
}

GameObject* BuildHud(engine::Transform* parent) {
    GameObject* view = nullptr;
    GamePlayUI* hud = WindowRoot<GamePlayUI>(parent, "GamePlayHUD", "HudView", &view);
    engine::Transform* v = view->transform();
    // Nothing here takes presses: they go to the backdrop behind.
    view->GetComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    hud->gemsLabel = Box(v, "HudGems", Edge::Top, LEFT, 16, 160, 48, "0", 28, GemColour());

    GameObject* bar = Place(v, "LevelProgress", Edge::Top, LEFT, 76, COLUMN, 50);
    auto* progress = bar->AddComponent<LevelProgressUI>();
    engine::Transform* b = bar->transform();
    progress->labelA = Box(b, "LevelA", Edge::Top, 0, 0, 56, 50, "1", 26);
    // The row adds up to the column: level box 56, gap 8, track 256, gap 8, level box 56. The
    // 22-pixel track starts at 14, which centres it in the 50-pixel bar.
    progress->labelB = Box(b, "LevelB", Edge::Top, COLUMN - 56, 0, 56, 50, "2", 26);
    GameObject* track = Place(b, "ProgressTrack", Edge::Top, 64, 14, COLUMN - 128, 22);
    AddImage(track, Panel(), false);
    GameObject* fill = Stretched(track->transform(), "ProgressFill");
    engine::Image* fillImage = AddImage(fill, Color(0.98f, 0.75f, 0.2f, 1.0f), false);
    // A filled image is cut by its fill amount instead of being resized: 0 shows nothing, 0.5 the
    // left or right half, 1 the whole track. It starts empty.
    fillImage->SetType(engine::Image::Type::Filled);
    fillImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fillImage->SetFillAmount(0.0f);
    progress->levelProgress = fillImage;
    hud->levelProgress = progress;
    return hud->gameObject();
}

GameObject* BuildSecondChance(engine::Transform* parent) {
    GameObject* view = nullptr;
    SecondChanceScreen* screen =
        WindowRoot<SecondChanceScreen>(parent, "SecondChanceScreen", "SecondChanceView", &view);
    engine::Ref<SecondChanceScreen> s = screen;
    // The backdrop catches presses, so nothing behind this screen can be pressed while it is open.
    AddImage(view, Dim(), true);
    engine::Transform* v = view->transform();
    Box(v, "SecondChanceTitle", Edge::Top, LEFT, 250, COLUMN, 60, "SECOND CHANCE?", 32);
    screen->completePercentText = Box(v, "SecondChancePercent", Edge::Top, LEFT, 320, COLUMN, 56, "0%", 30);
    screen->diamondsValueText = Box(v, "SecondChanceGems", Edge::Top, LEFT, 386, 200, 48, "0", 26, GemColour());
    // The revive button covers 300 to 380 pixels above the bottom and the refusal below it 220 to
    // 276, which leaves 24 between them.
    MakeButton(v, "SecondChanceButton", Edge::Bottom, LEFT, BOTTOM_CLEAR + 80, COLUMN, 80, "REVIVE (video)",
               ButtonGreen(), Call(s, &SecondChanceScreen::OnSecondChanceClick));
    engine::Button* noThanks = MakeButton(v, "NoThanksButton", Edge::Bottom, LEFT, BOTTOM_CLEAR, COLUMN, 56,
                                          "No, thanks", ButtonBlue(), Call(s, &SecondChanceScreen::OnNoThanksBtnClick));
    // Kept as an object rather than a button, so the screen can switch the whole control,
    // background and label included.
    screen->noThanksBtn = noThanks->gameObject();
    return screen->gameObject();
}

// The effect is centred where it is placed, and `from` and `to` are the
// centres of the two boxes, so the label rises from the middle of its source
// and the gems gather on the middle of the total.
GameObject* BuildFlyingGems(engine::Transform* parent, engine::Transform* from, engine::Transform* to) {
    GameObject* effect = Place(parent, "FlyingGems", Edge::Top, LEFT, 440, 160, 48);
    // Place put the pivot on the corner; from here on the position (16, 440 down) is the middle of
    // the effect.
    Rt(effect)->SetPivot(Vector2(0.5f, 0.5f));
    auto* flying = effect->AddComponent<FlyingsGems>();
    flying->thisTransform = Rt(effect);
    // The boxes made by Place have their pivot on a corner, so their own position is not their
    // middle. A stretched child with a centred pivot gives that point.
    flying->targetFrom = Rt(Stretched(from, from->gameObject()->name + "Centre"));
    // With one box as both source and total, as on the game over screen, a single centre child
    // serves for both.
    flying->targetTo = to == from ? flying->targetFrom.get() : Rt(Stretched(to, to->gameObject()->name + "Centre"));
    engine::Text* label =
        Box(effect->transform(), "FlyingGemsLabel", Edge::Top, 0, 0, 160, 48, "+100", 28, GemColour());
    GameObject* labelBox = label->transform()->parent()->gameObject();
    flying->flyingGemsLabel = label;
    // The label rises and fades out, as two tweens set up as data.
    auto* rise = label->gameObject()->AddComponent<engine::TweenAnimation>();
    rise->animationType = engine::TweenAnimationType::AnchorPos;
    // Relative to where the label stands when the tween starts: 24 pixels up, not to height 24.
    rise->endValue = engine::Vector3(0, 24, 0);
    rise->isRelative = true;
    rise->duration = 0.8f;
    rise->autoPlay = false;
    auto* fade = label->gameObject()->AddComponent<engine::TweenAnimation>();
    fade->animationType = engine::TweenAnimationType::Color;
    // The same colour with zero alpha, so only the opacity changes.
    fade->endColor = Color(GemColour().r, GemColour().g, GemColour().b, 0.0f);
    fade->duration = 0.8f;
    // The fade starts halfway through the rise and ends at 0.4 + 0.8 = 1.2 seconds, 0.4 after the
    // label has stopped.
    fade->delay = 0.4f;
    // Neither tween starts by itself; the effect has to be played from code, each time gems are
    // won.
    fade->autoPlay = false;
    // Box always draws a panel; making it transparent leaves only the floating text.
    labelBox->GetComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0));

    GameObject* sparks = GameObject::Create("FlyingGemsParticles", effect->transform());
    // Drawn by the interface's model camera, in front of the screens.
    sparks->SetLayer(engine::LayerMask::NameToLayer("UI"));
    auto* particles = sparks->AddComponent<engine::ParticleSystem>();
    particles->main.loop = false;
    // They gather on the total and go out soon after.
    particles->main.duration = 0.9f;
    particles->main.startLifetime = 0.9f;
    // A starting speed for gems that scatter first; BuildShop sets it to zero for its own copy of
    // the effect.
    particles->main.startSpeed = 40.0f;
    particles->main.startSize = engine::MinMaxCurve(6.0f, 11.0f);
    particles->main.startRotation = engine::MinMaxCurve(0.0f, 90.0f);
    particles->main.startColor = GemColour();
    particles->main.playOnAwake = false;
    // Tied to the component's own count, so the limit can't cut a full burst short if that count
    // changes.
    particles->main.maxParticles = FlyingsGems::PARTICLES;
    // Gems already in the air keep their own course when the effect's object moves.
    particles->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // The system gives off nothing by itself; particles appear only when code emits them.
    particles->emission.enabled = false;
    // A handful of gems scattered about the source, not one pile.
    particles->shape.shapeType = engine::ParticleSystemShapeType::Circle;
    particles->shape.radius = 28.0f;
    flying->coinsParticles = particles;
    return effect;
}

GameObject* BuildGameOver(engine::Transform* parent) {
    GameObject* view = nullptr;
    GameOverUI* screen = WindowRoot<GameOverUI>(parent, "GameOverScreen", "GameOverView", &view);
    // The whole view takes the press that goes on.
    AddImage(view, Dim(), true);
    engine::Transform* v = view->transform();
    screen->txtHeader = Box(v, "GameOverHeader", Edge::Top, LEFT, 250, COLUMN, 64, "", 32);
    GameObject* gems = Place(v, "GameOverGems", Edge::Top, LEFT, 324, 200, 48);
    AddImage(gems, Panel(), false);
    screen->diamondsValueText = Label(gems->transform(), "GameOverGemsValue", "0", 28, GemColour());
    // The row carries its own CanvasGroup, so the reward can fade in apart from the rest of the
    // view.
    GameObject* row = Place(v, "RewardRow", Edge::Top, LEFT, 382, 200, 48);
    row->AddComponent<engine::CanvasGroup>();
    screen->gemsLabel = Label(row->transform(), "RewardLabel", "+0", 30, GemColour());
    Box(v, "TapToContinue", Edge::Bottom, LEFT, BOTTOM_CLEAR + 80, COLUMN, 44, "Tap to continue", 24);
    engine::Button* reward =
        MakeButton(v, "RewardButton", Edge::Bottom, LEFT, BOTTOM_CLEAR, 220, 64, "Collect", ButtonGreen(), nullptr);
    // No press handler was given above; the screen receives the button here and can attach its
    // own.
    screen->btnReward = reward;
    auto* rewardButton = reward->gameObject()->AddComponent<GemsRewardButton>();
    // In the canvas's pixels, drawn over the screen like the flying gems.
    GameObject* sparks = GameObject::Create("RewardSparks", reward->transform());
    sparks->SetLayer(engine::LayerMask::NameToLayer("UI"));
    auto* particles = sparks->AddComponent<engine::ParticleSystem>();
    particles->main.playOnAwake = false;
    particles->main.loop = false;
    particles->main.duration = 0.5f;
    particles->main.startLifetime = 0.5f;
    // Over the half-second lifetime a spark travels 40 to 80 pixels outwards, starting from within
    // a circle of radius 20.
    particles->main.startSpeed = engine::MinMaxCurve(80.0f, 160.0f);
    particles->main.startSize = engine::MinMaxCurve(5.0f, 9.0f);
    particles->main.startColor = GemColour();
    particles->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    particles->shape.shapeType = engine::ParticleSystemShapeType::Circle;
    particles->shape.radius = 20.0f;
    rewardButton->gemsSparks = particles;

    // "Fade" and "Idle" act on the reward row.
    auto* fadeAnimator = row->AddComponent<engine::Animator>();
    // The animator sits on the row itself, hence the empty path.
    fadeAnimator->SetRuntimeAnimatorController(FadeController(""));
    screen->fadeAnimator = fadeAnimator;
    // The gem counter is passed as both source and total, so the label rises from the counter and
    // the gems gather on it again.
    screen->flyingGems = static_cast<FlyingsGems*>(
        BuildFlyingGems(v, gems->transform(), gems->transform())->GetComponent<FlyingsGems>());
    return screen->gameObject();
}

// The shop's list item: a pressable tile with the bottle's model, a frame
// strip for the bottle in use, the social-page and special badges and the
// counter of taps still needed.
ShopBottleItemView* BuildShopItemTemplate(engine::Transform* parent) {
    GameObject* item = Place(parent, "ShopItemTemplate", Edge::Top, 0, 0, SHOP_ITEM, SHOP_ITEM_HEIGHT);
    auto* view = item->AddComponent<ShopBottleItemView>();
    // The tile's background is what catches the press for the Button added next; the badges and
    // the model box on top of it do not.
    view->bgImage = AddImage(item, ShopTile(), true);
    item->AddComponent<engine::Button>();
    engine::Transform* t = item->transform();
    // The model keeps above the counter, so it never hides the counter's text.
    view->modelRoot = ModelMount(t, "ModelRoot", 0, 6, SHOP_ITEM, 56, SHOP_ITEM_MODEL)->transform();
    // A strip 6 pixels high along the tile's lower edge, below the counter, which starts at 10.
    GameObject* border = Place(t, "Border", Edge::Bottom, 0, 0, SHOP_ITEM, 6);
    view->borderImage = AddImage(border, Color(1.0f, 0.8f, 0.2f, 1.0f), false);
    GameObject* insta = Place(t, "InstaIcon", Edge::Top, 4, 4, 18, 18);
    view->instaIconImage = AddImage(insta, Color(0.85f, 0.25f, 0.6f, 1.0f), false);
    insta->SetActive(false);
    // Mirrors the left badge: 90 - 22 = 68, and 18 wide ends at 86, also 4 pixels from the edge.
    GameObject* special = Place(t, "SpecialIcon", Edge::Top, SHOP_ITEM - 22, 4, 18, 18);
    view->specialIconImage = AddImage(special, Color(0.6f, 0.3f, 0.95f, 1.0f), false);
    special->SetActive(false);
    // Leaves 18 pixels on each side. It reaches 10 + 24 = 34 above the bottom, exactly where the
    // model's box ends: 96 - 6 - 56 = 34. Raising either one makes them overlap.
    GameObject* count = Place(t, "AdsCount", Edge::Bottom, 18, 10, SHOP_ITEM - 36, 24);
    AddImage(count, Color(0.02f, 0.03f, 0.06f, 1.0f), false);
    // The box is kept besides its text, so that both can be shown or hidden together.
    view->adsCountRoot = count;
    view->adsCountText = Label(count->transform(), "AdsCountText", "", 18);
    count->SetActive(false);
    // A pattern for the list's items, not an item itself, so it stays inactive and out of sight.
    item->SetActive(false);
    return view;
}

GameObject* BuildShop(engine::Transform* parent, std::shared_ptr<BottlesSettings> bottles) {
    GameObject* view = nullptr;
    ShopScreen* shop = WindowRoot<ShopScreen>(parent, "ShopScreen", "ShopView", &view);
    engine::Ref<ShopScreen> s = shop;
    shop->bottlesSettings = bottles;
    AddImage(view, ShopBackground(), true);
    engine::Transform* v = view->transform();
    MakeButton(v, "ShopCloseButton", Edge::Top, LEFT, 20, 100, 56, "Close", ButtonBlue(),
               Call(s, &ShopScreen::OnCloseBtnClick));
    GameObject* gems = Place(v, "ShopGems", Edge::Top, LEFT + 108, 20, 150, 56);
    AddImage(gems, Panel(), false);
    shop->diamondsValueText = Label(gems->transform(), "ShopGemsValue", "0", 28, GemColour());
    // The top row fills the column: close from 16 to 116, gems from 124 to 274, gift from 282 to
    // 400, with gaps of 8.
    shop->giftAdsButton = MakeButton(v, "GiftButton", Edge::Top, LEFT + 266, 20, COLUMN - 266, 56, "Gift +100",
                                     ButtonGreen(), Call(s, &ShopScreen::OnGiftAdsBtnClick));
    GameObject* current = Place(v, "CurrentBottlePanel", Edge::Top, LEFT, 86, COLUMN, 110);
    AddImage(current, ShopTile(), false);
    shop->currentBottleRoot =
        ModelMount(current->transform(), "CurrentBottleRoot", 0, 6, COLUMN, 98, SHOP_CURRENT_MODEL)->transform();

    // The page tabs; the one of the page shown stands out.
    const float tab = (COLUMN - 16) / 3;
    // Each row ties a tab's object name and caption to the method that shows its page, so one loop
    // can build all three.
    const struct {
        const char* name;
        const char* text;
        void (ShopScreen::*show)();
    } tabs[] = {{"ShopPageCurrency", "Gems", &ShopScreen::ShowCurrencyPage},
                {"ShopPageAds", "Video", &ShopScreen::ShowAdsPage},
                {"ShopPageSpecial", "Special", &ShopScreen::ShowSpecialPage}};
    // Shared, because the handlers outlive this function. Each handler is added before the list is
    // complete, but they all use the same list, which holds all three tabs by the time one can be
    // pressed.
    auto tabImages = std::make_shared<std::vector<engine::Ref<engine::Image>>>();
    for (int i = 0; i < 3; ++i) {
        engine::Button* button =
            MakeButton(v, tabs[i].name, Edge::Top, LEFT + static_cast<float>(i) * (tab + 8), 204, tab, 48, tabs[i].text,
                       i == 0 ? ButtonBlue() : TabIdle(), Call(s, tabs[i].show));
        tabImages->emplace_back(button->GetComponent<engine::Image>());
        // A second handler beside the one that shows the page. It recolours every tab, so the one
        // pressed turns blue and the one left goes back to idle; `i` is captured by value and
        // stays this tab's own.
        button->onClick.AddPersistentListener([tabImages, i] {
            for (std::size_t k = 0; k < tabImages->size(); ++k)
                if (engine::Image* image = (*tabImages)[k].get())
                    image->SetColor(static_cast<int>(k) == i ? ButtonBlue() : TabIdle());
        });
    }
    shop->unlockRandomButton = MakeButton(v, "UnlockRandomButton", Edge::Top, LEFT, 260, COLUMN, 48,
                                          "Unlock random: 1000", ButtonOrange(), Call(s, &ShopScreen::OnUnlockRandomBtnClick));

    // Each page lays its items out in rows of four.
    auto page = [&](const std::string& name) {
        // Four rows of 96 + 8 make the page 416 high, from 316 to 732 below the top. The three
        // pages share this place, so only one should be visible at a time.
        GameObject* object = Place(v, name, Edge::Top, LEFT, 316, COLUMN, 4 * (SHOP_ITEM_HEIGHT + SHOP_GAP));
        auto* grid = object->AddComponent<engine::GridLayoutGroup>();
        grid->SetCellSize(Vector2(SHOP_ITEM, SHOP_ITEM_HEIGHT));
        grid->SetSpacing(Vector2(SHOP_GAP, SHOP_GAP));
        return object;
    };
    shop->currencyPage = page("ShopListCurrency");
    shop->adsPage = page("ShopListAds");
    shop->specialPage = page("ShopListSpecial");
    // Put under the view rather than in a page, so the template takes up no cell in a grid.
    shop->buyItemTemplate = BuildShopItemTemplate(v);

    // Unlike on the game over screen, source and total differ here: the gems fly from the gift
    // button to the gem counter.
    FlyingsGems* flying =
        BuildFlyingGems(v, shop->giftAdsButton->transform(), gems->transform())->GetComponent<FlyingsGems>();
    // Turns off the rising "+100" label, leaving only the gems.
    flying->flyingGemsLabel->gameObject()->SetActive(false);
    // The gems fly by the pull alone, so they settle on the total before they fade.
    flying->particleSpeed = 10.0f;
    flying->coinsParticles->main.startSpeed = 0.0f;
    shop->flyingGems = flying;
    return shop->gameObject();
}

GameObject* BuildWaiting(engine::Transform* parent) {
    GameObject* view = nullptr;
    WaitingScreen* screen = WindowRoot<WaitingScreen>(parent, "WaitingScreen", "WaitingView", &view);
    // Covers the view and catches presses, which keeps the screens behind from being used during
    // the wait.
    AddImage(view, Dim(), true);
    Box(view->transform(), "WaitingText", Edge::Top, LEFT, 300, COLUMN, 60, "Please wait...", 28);
    return screen->gameObject();
}

} // namespace

BottleUi BuildBottleUi(BootleGameManager& gameManager, GamePlayControl& gamePlay,
                       std::shared_ptr<LevelProgressControl> progressControl,
                       std::shared_ptr<BottlesSettings> bottles) {
    GameObject* canvas = hub::ui::MakeCanvas("BottleCanvas", 10);
    engine::Transform* c = canvas->transform();
    UiModelCamera::Create();

    // The strip behind the banner, at the bottom edge, behind everything.
    GameObject* strip = GameObject::CreateWith<RectTransform>("BannerBack", c);
    RectTransform* stripRt = Rt(strip);
    // Both anchors lie on the bottom edge and span its width, so a width delta of 0 means as wide
    // as the canvas. BannerBackResizer keeps that 0 when it sets the height.
    stripRt->SetAnchorMin(Vector2(0, 0));
    stripRt->SetAnchorMax(Vector2(1, 0));
    stripRt->SetPivot(Vector2(0.5f, 0));
    stripRt->SetAnchoredPosition(Vector2(0, 0));
    // The height of 70 holds only until BannerBackResizer::Start replaces it.
    stripRt->SetSizeDelta(Vector2(0, 70));
    AddImage(strip, Color(0.05f, 0.06f, 0.1f, 1.0f), false);
    strip->AddComponent<BannerBackResizer>()->bannerBack = stripRt;

    // The strip stays outside this area, so it still reaches the real edge of the screen while the
    // windows keep within the safe part.
    GameObject* safe = Stretched(c, "SafeArea");
    safe->AddComponent<SafeScreenResizer>()->screenRoot = Rt(safe);
    // The order of creation is the drawing order: screens cover the HUD, and the waiting screen
    // covers both.
    GameObject* hudRoot = Stretched(safe->transform(), "HudRoot");
    GameObject* screensRoot = Stretched(safe->transform(), "ScreensRoot");
    GameObject* waitingRoot = Stretched(safe->transform(), "WaitingRoot");

    engine::Ref<hub::MainAll> mainAll = GameObject::Create("MainAll")->AddComponent<hub::MainAll>();
    auto settings = std::make_shared<ScreensSettings>();
    // Only functions are stored here; no window is built until the manager asks for it. The HUD
    // has its own slot because it is not kept on the screen stack.
    settings->hudTemplate = [](engine::Transform* parent) { return BuildHud(parent); };
    settings->screensTemplates = {
        {EScreenType::MainMenuScreen, [mainAll](engine::Transform* parent) { return BuildMainMenu(parent, mainAll); }},
        {EScreenType::GameOverScreen, [](engine::Transform* parent) { return BuildGameOver(parent); }},
        {EScreenType::SecondChanceScreen, [](engine::Transform* parent) { return BuildSecondChance(parent); }},
        {EScreenType::WaitingScreen, [](engine::Transform* parent) { return BuildWaiting(parent); }},
        {EScreenType::ShopScreen, [bottles](engine::Transform* parent) { return BuildShop(parent, bottles); }},
    };

    GameObject* managerObject = GameObject::Create("BottleUIManager");
    // Kept inactive while the fields are filled, because the manager's Awake reads gameManager and
    // gamePlay to subscribe. Active from the start, it would find both null and never hear of a
    // state change.
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<BottleUIManager>();
    manager->screensRoot = screensRoot->transform();
    manager->hudRoot = hudRoot->transform();
    manager->waitingRoot = waitingRoot->transform();
    manager->screensSettings = settings;
    manager->gamePlay = &gamePlay;
    manager->gameManager = &gameManager;
    manager->progressControl = std::move(progressControl);
    managerObject->AddComponent<MuteController>();
    // Awake runs here, with every field set, so BottleUIManager::instance is in place before this
    // function returns.
    managerObject->SetActive(true);
    return {manager, canvas};
}

// Returned inactive; whoever uses the template activates the title.
engine::GameObject* BuildGameTitleTemplate(engine::Transform* parent) {
    GameObject* title = GameObject::Create("GameTitle", parent);
    title->SetActive(false);
    title->transform()->SetLocalPosition(engine::Vector3(0, 2.2f, 0));
    auto* component = title->AddComponent<GameTitle>();
    // The world places the title; the tween moves its text inside it.
    GameObject* text = GameObject::Create("GameTitleText", title->transform());
    auto* mesh = text->AddComponent<engine::TextMesh>();
    mesh->text = "BOTTLE FLIP";
    mesh->characterSize = 0.12f;
    mesh->fontSize = 48;
    mesh->anchor = engine::TextAnchor::MiddleCenter;
    mesh->alignment = engine::TextAlignment::Center;
    mesh->color = Color(1.0f, 0.85f, 0.3f, 1.0f);
    auto* animation = text->AddComponent<engine::TweenAnimation>();
    animation->animationType = engine::TweenAnimationType::LocalMove;
    // Six units up from where the text stands, in the title's own space, so the title object
    // itself never moves.
    animation->endValue = engine::Vector3(0, 6, 0);
    animation->isRelative = true;
    animation->duration = 0.6f;
    // This easing first draws back a little against the direction of travel, so the text dips
    // before it shoots up.
    animation->ease = engine::Ease::InBack;
    // The title stays still until the animation is started through `thisAnimation`.
    animation->autoPlay = false;
    component->thisAnimation = animation;
    return title;
}

} // namespace bottle_flip
