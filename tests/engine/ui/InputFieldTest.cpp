/*
 * Drives an input field with simulated clicks and keys and checks its text, its focus and the
 * events it raises. The fixture builds a field with a label and a placeholder, plus a second image
 * to click on, and records each event's text in a list. Input is queued first and takes effect
 * when frames run, so each test sends input, runs frames and then checks.
 */
#include "UiFixture.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace engine::test {
namespace {

class InputFieldTest : public UiFixture {
protected:
    GameObject* canvas = nullptr;
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> changes, ends;

    // The engine outlives these members and ends the edit when it shuts down.
    ~InputFieldTest() override {
        field->onValueChanged.RemoveAllListeners();
        field->onEndEdit.RemoveAllListeners();
    }
    // The middle of the 540 x 960 screen, where the field lies.
    const Vector2 centre{270, 480};

    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        GameObject* object = MakeImage("Level", canvas, {}, {200, 40})->gameObject();
        label = MakeRect("Text", object, {}, {200, 40})->AddComponent<Text>();
        hint = MakeRect("Placeholder", object, {}, {200, 40})->AddComponent<Text>();
        // Both texts cover the field completely. They are taken out of hit testing so that a click
        // lands on the field's own image.
        label->SetRaycastTarget(false);
        hint->SetRaycastTarget(false);
        field = object->AddComponent<InputField>();
        field->textComponent = label;
        field->placeholder = hint;
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
        MakeImage("Elsewhere", canvas, {0, 200}, {100, 100});
        Frames();
    }
};

TEST_F(InputFieldTest, TypingGoesInOnlyWhileFocused) {
    // Typed before any click, so no field has the focus and the character is dropped, not saved up
    // for later.
    input.Text("x");
    Frames();
    EXPECT_EQ(field->text(), "");
    ClickAt(centre);
    EXPECT_TRUE(field->isFocused());
    input.Text("12");
    Frames();
    // Backspace and "5" arrive in the same frame and are applied in order: "12", "1", "15".
    // Listeners hear of "15" but not of the step between.
    input.KeyPress(KeyCode::Backspace);
    input.Text("5");
    Frames(2);
    EXPECT_EQ(field->text(), "15");
    EXPECT_EQ(label->text(), "15");
    EXPECT_FALSE(hint->enabled()) << "the placeholder hides while there is text";
    EXPECT_EQ(changes, (std::vector<std::string>{"12", "15"})) << "one change per frame of typing";
    input.KeyPress(KeyCode::Return);
    Frames(2);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"15"}));
}

TEST_F(InputFieldTest, ClickingElsewhereEndsTheEdit) {
    ClickAt(centre);
    input.Text("abc");
    Frames();
    // 200 above the field is the "Elsewhere" image. It has nothing that can be selected, so the
    // click clears the selection as well as ending the edit.
    ClickAt(centre + Vector2{0, 200});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"abc"}));
    EXPECT_EQ(EventSystem::Current().currentSelectedGameObject(), nullptr);
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
    field->characterLimit = 3;
    ClickAt(centre);
    // The two escaped bytes are one UTF-8 character, so this is five characters in six bytes. A
    // limit of 3 keeps "h", that character and "l", which is four bytes.
    input.Text("h\xc3\xa9llo");
    Frames();
    EXPECT_EQ(field->text(), "h\xc3\xa9l");
    // The second backspace has to remove both bytes of the accented character; taking one would
    // leave broken UTF-8 behind.
    input.KeyPress(KeyCode::Backspace);
    input.KeyPress(KeyCode::Backspace);
    Frames(3);
    EXPECT_EQ(field->text(), "h");
    // Set from code and checked without running a frame, so the placeholder must come back within
    // the call.
    field->SetText("");
    EXPECT_TRUE(hint->enabled());
}

} // namespace
} // namespace engine::test
