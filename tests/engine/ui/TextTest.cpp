/*
 * Tests text in two stages. The first calls TextLayout directly: parsing rich text tags into
 * styled runs, then breaking runs into lines by width. The second puts a label on a canvas, steps
 * a frame and looks up the resulting draw commands for their text, rect and colour. The expected
 * widths follow from 0.55 of the font size per character and the heights from 1.2 of it per line.
 */
#include "UiFixture.h"

#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace engine::test {
namespace {

// Writes each run as text, style, size and red channel in brackets, so a whole parse compares as
// one string. Green, blue and alpha are left out, and the black default colour shows as 0.
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& run : runs) {
        out += "[" + run.text + "|" + std::to_string(static_cast<int>(run.style)) + "|" +
               std::to_string(static_cast<int>(run.size)) + "|" + std::to_string(static_cast<int>(run.color.r * 255)) +
               "]";
    }
    return out;
}

TEST(TextLayoutParse, RichTagsGiveStyledRuns) {
    // Each row pairs a source string with its expected dump. Style 1 is bold, and 3 is bold and
    // italic together.
    struct Case {
        const char* text;
        const char* runs;
    } cases[] = {
        {"plain", "[plain|0|10|0]"},
        {"a<b>b</b>c", "[a|0|10|0][b|1|10|0][c|0|10|0]"},
        {"<i><b>x</b></i>", "[x|3|10|0]"},
        {"<color=#ff0000>red</color> no", "[red|0|10|255][ no|0|10|0]"},
        {"<color=#80000080>half</color>", "[half|0|10|128]"},
        {"<color=red>r</color>", "[r|0|10|255]"},
        {"<size=20>big</size>", "[big|0|20|0]"},
        // Unknown, malformed or unclosed-in-order tags show as written.
        {"<u>x</u>", "[<u>x</u>|0|10|0]"},
        {"<color=#zz0000>x</color>", "[<color=#zz0000>x</color>|0|10|0]"},
        {"<size=-3>x", "[<size=-3>x|0|10|0]"},
        {"a < b", "[a < b|0|10|0]"},
        {"<b>x</i>", "[x</i>|1|10|0]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(TextLayout::Parse(c.text, true, Color::black(), FontStyle::Normal, 10)), c.runs) << c.text;
    EXPECT_EQ(Describe(TextLayout::Parse("<b>x</b>", false, Color::black(), FontStyle::Normal, 10)),
              "[<b>x</b>|0|10|0]")
        << "tags are text when rich text is off";
}

TEST(TextLayoutBreak, WrapsAtSpacesToFitTheWidth) {
    // Size 10: 5.5 per character.
    auto runs = TextLayout::Parse("one two three", false, Color::black(), FontStyle::Normal, 10);
    // At 5.5 each, "one two" takes 38.5 and fits in 45, while the full 13 characters would take
    // 71.5.
    auto lines = TextLayout::Break(runs, 45, 1.0f);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Plain(), "one two");
    EXPECT_EQ(lines[1].Plain(), "three");
    EXPECT_NEAR(lines[0].width, 7 * 5.5f, 1e-4f) << "the space at the break takes no room";
    EXPECT_NEAR(TextLayout::Height(lines), 24.0f, 1e-4f);
    // A word longer than the width stays whole on its line.
    EXPECT_EQ(TextLayout::Break(runs, 10, 1.0f).size(), 3u);
    // A width of 0 turns wrapping off, so the text stays on one line.
    EXPECT_EQ(TextLayout::Break(runs, 0, 1.0f).size(), 1u);
    // Newlines still break without wrapping, and the empty line between them counts as a line.
    EXPECT_EQ(
        TextLayout::Break(TextLayout::Parse("a\n\nb", false, Color::black(), FontStyle::Normal, 10), 0, 1.0f).size(),
        3u);
}

class TextTest : public UiFixture {
protected:
    GameObject* canvas = nullptr;
    Text* label = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        label = MakeRect("Score", canvas, {0, 100}, {200, 30})->AddComponent<Text>();
        label->SetFontSize(20);
        label->SetAlignment(TextAnchor::MiddleCenter);
    }
    // Steps a frame first, so changes just made to the label are in the list returned.
    const DrawList& Drawn() {
        Frames();
        return RenderSystem::Get().LastDrawList();
    }
};

TEST_F(TextTest, PlainTextIsOneCommandInTheRect) {
    label->SetText("SCORE 12");
    label->SetColor(Color::red());
    const DrawCommand* command = Drawn().FindText("SCORE 12");
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->fontSize, 20.0f);
    EXPECT_EQ(command->anchor, TextAnchor::MiddleCenter);
    EXPECT_EQ(command->color, Color::red());
    // The rect in window pixels (top-left origin): x 170..370, y from 960 - 595.
    EXPECT_NEAR(command->rect.x, 170, 1e-3f);
    EXPECT_NEAR(command->rect.y, 365, 1e-3f);
    EXPECT_NEAR(command->rect.width, 200, 1e-3f);
    EXPECT_NEAR(command->rect.height, 30, 1e-3f);
}

TEST_F(TextTest, OverflowAndTruncation) {
    label->SetText("a long line that wraps");
    // At size 20 a character takes 11, so these 16 take 176 of the 200 while all 22 would need
    // 242. A line is 24 high, so a second one does not fit in 30.
    EXPECT_EQ(label->ShownText(), "a long line that") << "one line fits the height; the rest is cut";
    label->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(label->ShownText(), "a long line that\nwraps");
    // With no wrapping across, the text goes back to a single line.
    label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(label->ShownText(), "a long line that wraps");
    EXPECT_NE(Drawn().FindText("a long line that wraps"), nullptr);
}

TEST_F(TextTest, RichTextDrawsEachRunInItsColour) {
    label->SetAlignment(TextAnchor::UpperLeft);
    label->SetText("Gold <color=#ffd700>+5</color>");
    const DrawList& list = Drawn();
    // The commands are found by the name of the object that drew them, and there is one for each
    // run.
    auto commands = list.FromSource("Score");
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0]->text, "Gold ");
    EXPECT_EQ(commands[1]->text, "+5");
    EXPECT_NEAR(commands[1]->color.g, 215.0f / 255.0f, 1e-4f);
    // The first run is "Gold " with its space, five characters of 11.
    EXPECT_NEAR(commands[1]->rect.x - commands[0]->rect.x, 5 * 11.0f, 1e-3f) << "placed after the first run";
}

TEST_F(TextTest, GroupAlphaAndTintReachTheTextColour) {
    label->SetText("FADE");
    label->SetColor(Color(1, 1, 1, 0.5f));
    // A duration of 0 applies the fade at once, and its 0.5 multiplies the label's own alpha of
    // 0.5 to give 0.25.
    label->CrossFadeAlpha(0.5f, 0.0f, true);
    const DrawCommand* command = Drawn().FindText("FADE");
    ASSERT_NE(command, nullptr);
    EXPECT_NEAR(command->color.a, 0.25f, 1e-5f);
}

} // namespace
} // namespace engine::test
