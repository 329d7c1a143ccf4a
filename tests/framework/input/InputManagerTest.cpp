/*
 * Checks how named input lists are answered from keys and axes, through schemes that are switched
 * on by name. A test builds mappings, puts them in lists under a scheme and hands the schemes to a
 * manager; the static queries on InputManager then combine the active ones. Axes are bound to
 * mouse movement, so moving the scripted pointer stands in for tilting a stick. Input changes are
 * scripted first and a frame is run before they are read.
 */
#include "InputFrameworkScene.h"

#include "framework/input/Button.h"
#include "framework/input/InputButtonMapping_Axis.h"
#include "framework/input/InputButtonMapping_Button.h"
#include "framework/input/InputButtonMapping_KeyCode.h"
#include "framework/input/InputLayer.h"
#include "framework/input/InputManager.h"
#include "framework/input/InputMappingSchemeSelector_Always.h"
#include "framework/input/InputMappingSchemeSelector_ByRuntimePlatform.h"
#include "framework/input/KeyButtonController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

using engine::GameObject;
using engine::KeyCode;
using namespace UniButton;

namespace {

class InputManagerTest : public InputFrameworkScene {
public:
    InputManagerTest() {
        auto& input = engine::InputSystem::Get();
        for (const char* axis : {"Horizontal", "Vertical"}) {
            engine::InputAxis entry;
            entry.name = axis;
            entry.type = axis[0] == 'H' ? engine::InputAxisType::MouseX : engine::InputAxisType::MouseY;
            entry.sensitivity = 0.01f; // 10 px of movement read as 0.1
            input.DefineAxis(entry);
        }
        script.MouseMove({500, 500});
        // Uses up the jump to the starting point, so that it is not read as axis movement by the
        // first test step.
        Frame();
    }
    // A scheme object holding one list per (list name, mappings).
    InputMappingScheme& Scheme(const std::string& name,
                               const std::vector<std::pair<std::string, std::vector<InputButtonMapping*>>>& lists) {
        engine::BuildScope scope;
        GameObject* object = GameObject::Create(name);
        // The scheme and its lists are known by the names of their objects: the first is what
        // ActivateScheme takes, the second what GetButton and GetAxisValue take.
        auto* scheme = object->AddComponent<InputMappingScheme>();
        for (const auto& [listName, mappings] : lists) {
            auto* list = GameObject::Create(listName, object->transform())->AddComponent<InputButtonMappingList>();
            for (InputButtonMapping* mapping : mappings)
                list->inputButtonMappings.emplace_back(mapping);
            scheme->inputButtonMappingLists.emplace_back(list);
        }
        return *scheme;
    }
    InputManager& Manager(const std::vector<InputMappingScheme*>& schemes) {
        engine::BuildScope scope;
        auto* manager = GameObject::Create("InputManager")->AddComponent<InputManager>();
        for (InputMappingScheme* scheme : schemes)
            manager->inputMappingSchemes.emplace_back(scheme);
        return *manager;
    }
    // Pointer position as last scripted by Stick. It must start where the constructor put the
    // pointer, or the first Stick would add the difference to its movement.
    engine::Vector2 at{500, 500};
    InputButtonMapping_KeyCode* Key(KeyCode key) {
        auto* mapping = GameObject::Create("Key")->AddComponent<InputButtonMapping_KeyCode>();
        mapping->keyCode = key;
        return mapping;
    }
    InputButtonMapping_Axis* Axis(const std::string& name, InputButtonMapping_Axis::EAxisDirection direction) {
        auto* mapping = GameObject::Create("Axis")->AddComponent<InputButtonMapping_Axis>();
        mapping->axisName = name;
        mapping->axisDirection = direction;
        return mapping;
    }
    // Moves the pointer so the axes read (h, v) in the next frame.
    void Stick(float h, float v) {
        // The axes read movement, not position, so the target is moved on from the last one. With
        // a sensitivity of 0.01, a value of 0.4 takes 40 px.
        at += engine::Vector2(h * 100.0f, v * 100.0f);
        script.MouseMove(at);
        Frame();
    }
};

using Positive = InputButtonMapping_Axis::EAxisDirection;

TEST_F(InputManagerTest, ActiveSchemesAreOredAndActivationIsASet) {
    auto& keyboard = Scheme("Keyboard", {{"Fire", {Key(KeyCode::A)}}});
    auto& pad = Scheme("Pad", {{"Fire", {Key(KeyCode::B)}}});
    Manager({&keyboard, &pad});
    InputManager::ActivateScheme("Keyboard", true);
    InputManager::ActivateScheme("Pad", true);
    script.KeyDown(KeyCode::B);
    Frame();
    EXPECT_TRUE(InputManager::GetButton("Fire"));
    EXPECT_TRUE(InputManager::GetButtonDown("Fire"));
    Frame();
    EXPECT_FALSE(InputManager::GetButtonDown("Fire"));
    EXPECT_FALSE(InputManager::GetButton("Jump"));

    InputManager::ActivateScheme("Pad", true);
    // The pad was activated twice, yet one deactivation is enough: active names are not counted.
    InputManager::ActivateScheme("Pad", false);
    EXPECT_FALSE(InputManager::GetButton("Fire"));
    script.KeyDown(KeyCode::A);
    Frame();
    EXPECT_TRUE(InputManager::GetButton("Fire"));
    // A name no scheme carries is only recorded: the active schemes stay as they are.
    InputManager::ActivateScheme("Unknown", true);
    EXPECT_TRUE(InputManager::GetButton("Fire"));
    script.KeyUp(KeyCode::A);
    script.KeyDown(KeyCode::B);
    Frame();
    EXPECT_FALSE(InputManager::GetButton("Fire")) << "the pad stays inactive";
    InputManager::ActivateScheme("Unknown", false);
    script.KeyDown(KeyCode::A);
    Frame();
    EXPECT_TRUE(InputManager::GetButton("Fire"));
}

TEST_F(InputManagerTest, NamesActivatedBeforeTheManagerOrInAnEarlierSceneStayActive) {
    auto& keyboard = Scheme("Keyboard", {{"Fire", {Key(KeyCode::A)}}});
    // The selector activates the scheme that bears its own object's name, and does so here before
    // a manager exists.
    GameObject::Create("Keyboard")->AddComponent<InputMappingSchemeSelector_Always>();
    auto& first = Manager({&keyboard});
    script.KeyDown(KeyCode::A);
    Frame();
    EXPECT_TRUE(InputManager::GetButton("Fire"));

    GameObject::DestroyImmediate(first.gameObject());
    EXPECT_FALSE(InputManager::GetButton("Fire"));
    Manager({&keyboard});
    // Nothing was activated again: the set of active names outlives the manager, and a new one
    // applies it before a frame has run.
    EXPECT_TRUE(InputManager::GetButton("Fire"));
}

TEST_F(InputManagerTest, PlatformSelectorAndDuplicateManager) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    auto* phone = GameObject::Create("Phone")->AddComponent<InputMappingSchemeSelector_ByRuntimePlatform>();
    phone->runtimePlatforms = {engine::RuntimePlatform::Android};
    auto* desk = GameObject::Create("Desk")->AddComponent<InputMappingSchemeSelector_ByRuntimePlatform>();
    desk->runtimePlatforms = {engine::RuntimePlatform::Android};
    // Same platform list as the phone, so the opposite answer comes from the inversion alone.
    desk->invert = true;
    EXPECT_TRUE(phone->ShouldSelect());
    EXPECT_FALSE(desk->ShouldSelect());

    engine::LogCapture log;
    GameObject* one = GameObject::Create("One");
    one->AddComponent<InputManager>();
    GameObject::Create("Two")->AddComponent<InputManager>();
    Frame();
    // The later manager is the one removed, and the first stays the instance.
    EXPECT_EQ(GameObject::Find("Two"), nullptr);
    EXPECT_TRUE(log.Contains("A singleton can only be instantiated once!"));
    EXPECT_EQ(InputManager::Instance()->gameObject(), one);
}

TEST_F(InputManagerTest, AxisValuesTakeTheLargestMagnitudeAndRespectTheDeadZone) {
    // Positive is an alias for the whole direction enum, so this is the negative direction.
    auto* horizontal = Axis("Horizontal", Positive::Negative);
    auto& scheme = Scheme("Pad", {{"Move", {Key(KeyCode::A), horizontal}}});
    Manager({&scheme});
    InputManager::ActivateScheme("Pad", true);
    Stick(-0.4f, 0);
    // The largest magnitude wins but keeps its sign; the key in the same list is up and does not
    // pull the result to 0.
    EXPECT_NEAR(InputManager::GetAxisValue("Move"), -0.4f, 1e-5f);
    EXPECT_TRUE(InputManager::GetButton("Move"));

    // Takes the value as the engine reads it, since the dead zone is tested right at its edge. The
    // reading is negative, so -exact is its magnitude: a dead zone equal to it blocks the button,
    // and one smaller by 0.0001 lets it through.
    const float exact = engine::Input::GetAxis("Horizontal");
    horizontal->deadZone = -exact;
    EXPECT_FALSE(horizontal->GetButton());
    horizontal->deadZone = -exact - 1e-4f;
    EXPECT_TRUE(horizontal->GetButton());
    EXPECT_FLOAT_EQ(InputManager::GetAxisValue("Unknown"), 0.0f);
}

TEST_F(InputManagerTest, AStrongerConcurrentAxisSuppressesTheOther) {
    auto* horizontal = Axis("Horizontal", Positive::Positive);
    horizontal->concurentialAxes = {{"Vertical"}};
    auto* vertical = Axis("Vertical", Positive::Positive);
    vertical->concurentialAxes = {{"Horizontal"}};
    struct Case {
        float h, v;
        bool horizontalHeld, verticalHeld;
        float horizontalValue;
    };
    // Being stronger is not enough without a clear lead: 0.55 against 0.5 leaves both held, while
    // 0.7 against 0.5 releases the weaker axis and makes its value 0.
    for (const Case& c : {Case{0.5f, 0.55f, true, true, 0.5f}, Case{0.5f, 0.7f, false, true, 0.0f}}) {
        Stick(c.h, c.v);
        EXPECT_EQ(horizontal->GetButton(), c.horizontalHeld) << c.v;
        EXPECT_EQ(vertical->GetButton(), c.verticalHeld) << c.v;
        EXPECT_NEAR(horizontal->GetAxisValue(), c.horizontalValue, 1e-5f) << c.v;
        // Moves the pointer back to where the case began.
        Stick(-c.h, -c.v);
    }
}

TEST_F(InputManagerTest, AxisReportsItsDownOnTheFirstHeldFrame) {
    auto* vertical = Axis("Vertical", Positive::Positive);
    Stick(0, 0.3f);
    EXPECT_TRUE(vertical->GetButtonDown());
    script.MouseMove({500, 530}); // no movement: the axis falls back to 0
    Frame();
    EXPECT_FALSE(vertical->GetButtonDown());
}

TEST_F(InputManagerTest, RepeatRunsOnUnscaledTimeEveryFrameBelowAHundredFramesASecond) {
    auto* key = Key(KeyCode::Space);
    key->repeat = true;
    // Scaled time stands still from here on, so the repeats can come only from unscaled time.
    engine::Time::SetTimeScale(0.0f);
    script.KeyDown(KeyCode::Space);
    int downs = 0;
    for (int i = 0; i < 5; ++i) {
        Frame();
        downs += key->GetButtonDown();
    }
    // A frame of 1/64 s is longer than 0.01 s, so every one of the five reports a down.
    EXPECT_EQ(downs, 5);
    script.KeyUp(KeyCode::Space);
    Frame();
    EXPECT_FALSE(key->GetButtonDown());

    // Faster than 100 frames a second: every other frame.
    script.KeyDown(KeyCode::Space);
    downs = 0;
    for (int i = 0; i < 6; ++i) {
        engine.Step(0.006f);
        downs += key->GetButtonDown();
    }
    // Six frames of 0.006 s cover 0.036 s, which holds three repeats, and the first down makes
    // four.
    EXPECT_EQ(downs, 4); // the key's own down, then a repeat every 0.012 s
}

TEST_F(InputManagerTest, KeyButtonControllerPressesOnADownAndClicksOnTheFirstFrameWithoutAKey) {
    auto& scheme = Scheme("Keyboard", {{"Fire", {Key(KeyCode::A), Key(KeyCode::B)}}});
    Manager({&scheme});
    InputManager::ActivateScheme("Keyboard", true);
    Button* button = GameObject::Create("Button")->AddComponent<Button>();
    auto* controller = button->gameObject()->AddComponent<KeyButtonController>();
    controller->controlledButton = button;
    controller->keys = {"Fire"};
    int clicks = 0;
    auto token = button->onClick.Subscribe([&] { ++clicks; });

    script.KeyDown(KeyCode::A);
    Frame();
    EXPECT_TRUE(button->Pressed());
    script.KeyDown(KeyCode::B);
    // The keys change over within one frame. One key of the list is still down afterwards, so the
    // button stays pressed and no click is raised.
    script.KeyUp(KeyCode::A);
    Frame();
    EXPECT_TRUE(button->Pressed());
    script.KeyUp(KeyCode::B);
    Frame();
    EXPECT_FALSE(button->Pressed());
    EXPECT_EQ(clicks, 1);

    script.KeyDown(KeyCode::A);
    Frame();
    controller->SetEnabled(false);
    EXPECT_FALSE(button->Pressed());
    // Disabling the controller lets the button go without a click, so the count is unchanged.
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputManagerTest, WithoutAManagerQueriesAnswerNothingAndLogOnce) {
    // A manager is created and destroyed first, so the queries run after one has been and gone.
    GameObject::DestroyImmediate(Manager({}).gameObject());
    engine::LogCapture log;
    EXPECT_FALSE(InputManager::GetButton("Fire"));
    EXPECT_FALSE(InputManager::GetButtonDown("Fire"));
    EXPECT_FLOAT_EQ(InputManager::GetAxisValue("Move"), 0.0f);
    int lines = 0;
    // Adds one for each line holding the text, so other log output does not disturb the count.
    for (const auto& line : log.Lines())
        lines += line.text.find("no input manager") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(InputManagerTest, InputLayersAreOnUntilSwitchedOff) {
    // A layer that has not been mentioned before counts as active. The test also ends with it
    // switched on, as it began.
    EXPECT_TRUE(InputLayer::IsActive("UI"));
    InputLayer::Activate("UI", false);
    EXPECT_FALSE(InputLayer::IsActive("UI"));
    InputLayer::Activate("UI", true);
    EXPECT_TRUE(InputLayer::IsActive("UI"));
}

} // namespace
