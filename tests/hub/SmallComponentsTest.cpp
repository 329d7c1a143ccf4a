// The hub's small components: the timed splash, the back key, the developer
// page link, the diagnostics that must do nothing in a running app.
#include "HubFixture.h"

#include "hub/ApplicationQuitOnBackButton.h"
#include "hub/DataGame.h"
#include "hub/HUDFps.h"
#include "hub/InfoHold.h"
#include "hub/Logo.h"
#include "hub/MoreGame.h"

#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/InputField.h"

namespace {

using engine::GameObject;

TEST_F(HubFixture, LogoLoadsTheSecondSceneOfTheBuildAfterFourSeconds) {
    // The order of registration sets the build index: "splash" gets 0 and "second" gets 1. The
    // splash goes on by index, so the name of the second scene does not matter.
    engine.RegisterScene("splash", [] { GameObject::Create("Logo")->AddComponent<hub::Logo>(); });
    engine.RegisterScene("second", [] {});
    engine.LoadSceneNow("splash");
    // 3.9 s is just short of the four seconds and the further 0.2 s just past them, so the result
    // does not hang on the exact frame in which the timer ends.
    engine.StepSeconds(3.9f, 30.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "splash");
    engine.StepSeconds(0.2f, 30.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 1);
}

TEST_F(HubFixture, BackKeySendsTheAppToTheBackground) {
    engine::ScriptedInput& input = engine::ScriptedInput::Attach(engine);
    engine.RegisterScene("s", [] { GameObject::Create("Back")->AddComponent<hub::ApplicationQuitOnBackButton>(); });
    engine.LoadSceneNow("s");
    engine.StepFrames(1);
    // Created before the key press, so that the message logged in the next frames is caught.
    engine::LogCapture log;
    input.KeyPress(engine::KeyCode::Escape);
    engine.StepFrames(3);
    EXPECT_TRUE(log.Contains("ApplicationQuitOnBackButton : Quit"));
    int movedBack = 0;
    // Each entry is searched as text, so the method name is found wherever it stands, and each
    // match adds 1. Three frames pass after the press, and it must still give exactly one call.
    for (const auto& line : engine.Journals().Entries("android"))
        movedBack += line.dump().find("moveTaskToBack") != std::string::npos;
    EXPECT_EQ(movedBack, 1);
}

TEST_F(HubFixture, MoreGameOpensTheDeveloperPage) {
    engine.RegisterScene("s", [] {});
    engine.LoadSceneNow("s");
    GameObject::Create("More")->AddComponent<hub::MoreGame>()->OpenDeveloperPage();
    // The size is asserted first because the next line reads entry 0.
    ASSERT_EQ(engine.Journals().Entries("urls").size(), 1u);
    EXPECT_EQ(engine.Journals().Entries("urls")[0]["url"], hub::HubConfig::Current().developerPage);
}

TEST_F(HubFixture, FrameRateLabelRemovesItselfInARunningApp) {
    // A Ref turns false once its object is destroyed, where a raw pointer would dangle. It lives
    // outside the scene function, which captures it by reference and fills it during the load.
    engine::Ref<GameObject> label;
    engine.RegisterScene("s", [&] {
        label = GameObject::Create("HUDFps");
        label->AddComponent<hub::HUDFps>();
    });
    engine.LoadSceneNow("s");
    engine.StepFrames(1);
    EXPECT_FALSE(label);
}

TEST_F(HubFixture, AnalyticsTestPanelEmptiesEveryFieldAndSendsNothing) {
    engine.RegisterScene("s", [] {});
    engine.LoadSceneNow("s");
    auto* panel = GameObject::Create("InfoHold")->AddComponent<hub::InfoHold>();
    // Fills each field with text, so that finding it empty later proves that a handler cleared it.
    auto field = [](const char* name, const char* text) {
        auto* input = GameObject::Create(name)->AddComponent<engine::InputField>();
        input->SetText(text);
        return engine::Ref<engine::InputField>(input);
    };
    panel->SendEventPanelText = field("event", "level_up");
    panel->ValuePanelName = field("name", "score");
    panel->ValuePanelValue = field("value", "12");
    panel->TransactionProduct = field("product", "gems");
    panel->TransactionCurrency = field("currency", "EUR");
    panel->TransactionPrice = field("price", "not a price");
    panel->TransactionQuantity = field("quantity", "2.5");
    // Between them the three handlers must clear all seven fields, so the texts are checked only
    // after the last one has run.
    for (auto action : {&hub::InfoHold::SendEvent, &hub::InfoHold::SendEventWithValue, &hub::InfoHold::Transaction})
        (panel->*action)();
    EXPECT_EQ(panel->lastQuantity, 0); // a quantity that is not whole reads as 0, and nothing throws
    EXPECT_EQ(panel->lastPrice, 0.0);
    for (auto* f :
         {&panel->SendEventPanelText, &panel->ValuePanelName, &panel->ValuePanelValue, &panel->TransactionProduct,
          &panel->TransactionCurrency, &panel->TransactionPrice, &panel->TransactionQuantity})
        EXPECT_EQ((*f)->text(), "");
    EXPECT_TRUE(engine::Analytics::LoggedEvents().empty());

    // The whole text must be a finite decimal number, otherwise the price is 0: a trailing space,
    // hex digits or 1e999, which overflows a double, all give 0, while -2 is kept. The length 8 in
    // the last entry counts "1.5", the zero character and "junk"; without it the string would end
    // at the zero and read as a valid 1.5.
    const std::pair<std::string, double> prices[] = {
        {"4.99", 4.99}, {"-2", -2.0},   {"nan", 0.0},
        {"inf", 0.0},   {"1e999", 0.0}, {"1.5 ", 0.0},
        {"", 0.0},      {"0x10", 0.0},  {std::string("1.5\0junk", 8), 0.0},
    };
    for (const auto& [text, expected] : prices) {
        // Set anew in each round because Transaction() empties the field.
        panel->TransactionPrice->SetText(text);
        panel->Transaction();
        EXPECT_EQ(panel->lastPrice, expected) << text;
    }
}

} // namespace
