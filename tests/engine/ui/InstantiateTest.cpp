/*
 * Builds one popup that carries the UI components, copies it with Instantiate and compares the
 * copy with its source. The component counts show that nothing was left out, and the references
 * show that the copy points into itself. Template and copy hang under the same canvas with the
 * same names inside, so each lookup starts from the copy's own transform.
 */
#include "UiFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::test {
namespace {

// Adds nothing to the fixture; it gives the tests their suite name.
class InstantiateTest : public UiFixture {};

// A popup template with one of every UI component, copied as pools and
// prefabs copy it.
TEST_F(InstantiateTest, EveryUiComponentIsCopiedWithItsReferencesIntoTheCopy) {
    GameObject* canvas = MakeCanvas();
    // The scaler sits on the canvas, above the object being copied, so it isn't part of the copy.
    canvas->AddComponent<CanvasScaler>();
    GameObject* popup = MakeImage("Popup", canvas, {}, {300, 300})->gameObject();
    popup->AddComponent<CanvasGroup>();
    popup->AddComponent<Mask>();
    popup->AddComponent<VerticalLayoutGroup>();
    popup->AddComponent<ContentSizeFitter>();
    // A listener added at run time, so that the source has something the copy is expected to leave
    // behind.
    popup->AddComponent<EventTrigger>()->Callback(EventTriggerType::PointerDown).AddListener([](PointerEventData&) {});
    popup->AddComponent<ToggleGroup>();
    GameObject* row = MakeRect("Row", popup, {}, {300, 40});
    row->AddComponent<HorizontalLayoutGroup>();
    row->AddComponent<RectMask2D>();
    MakeRect("Grid", popup, {}, {300, 40})->AddComponent<GridLayoutGroup>();
    MakeRect("Picture", row, {}, {40, 40})->AddComponent<RawImage>();
    MakeImage("Ok", row, {}, {40, 40})->gameObject()->AddComponent<Button>();
    Toggle* toggle = MakeImage("Sound", row, {}, {40, 40})->gameObject()->AddComponent<Toggle>();
    // This reference points up the tree, from a toggle in the row to the group on the popup. Those
    // of the slider, scroll view and input field below point down to a child, so both directions
    // are covered.
    toggle->SetGroup(popup->GetComponent<ToggleGroup>());
    GameObject* sliderObject = MakeImage("Volume", row, {}, {100, 20})->gameObject();
    Slider* slider = sliderObject->AddComponent<Slider>();
    slider->fillRect = Rt(MakeImage("Fill", sliderObject, {}, {0, 0})->gameObject());
    MakeImage("Bar", popup, {}, {20, 100})->gameObject()->AddComponent<Scrollbar>();
    ScrollRect* scroll = MakeImage("List", popup, {}, {100, 100})->gameObject()->AddComponent<ScrollRect>();
    scroll->content = Rt(MakeRect("Content", scroll->gameObject(), {}, {100, 300}));
    GameObject* fieldObject = MakeImage("Name", popup, {}, {100, 30})->gameObject();
    InputField* field = fieldObject->AddComponent<InputField>();
    field->textComponent = MakeRect("Label", fieldObject, {}, {100, 30})->AddComponent<Text>();

    // Created after the template is built and right before the copy, so messages from building it
    // don't count.
    LogCapture log;
    GameObject* copy = Instantiate(popup, canvas->transform());
    EXPECT_FALSE(log.Contains("cannot be copied"));
    // Compared with the source instead of a number, so adding a component to the template needs no
    // change here.
    EXPECT_EQ(copy->Components().size(), popup->Components().size());
    Transform* copiedRow = copy->transform()->Find("Row");
    // Fatal, because the checks below go through this pointer.
    ASSERT_NE(copiedRow, nullptr);
    EXPECT_EQ(copiedRow->gameObject()->Components().size(), row->Components().size());

    auto* copiedSlider = copiedRow->Find("Volume")->gameObject()->GetComponent<Slider>();
    // Looking at the parent tells the two apart: a reference still aimed at the template's fill
    // would have the template's "Volume" as its parent, not the copy's.
    EXPECT_EQ(copiedSlider->fillRect->gameObject()->transform()->parent(), copiedRow->Find("Volume"));
    auto* copiedToggle = copiedRow->Find("Sound")->gameObject()->GetComponent<Toggle>();
    // The group is taken from the copy's root; a toggle still in the template's group would give
    // another pointer.
    EXPECT_EQ(copiedToggle->group(), copy->GetComponent<ToggleGroup>());
    auto* copiedScroll = copy->transform()->Find("List")->gameObject()->GetComponent<ScrollRect>();
    EXPECT_EQ(copiedScroll->content->parent(), copiedScroll->transform());
    auto* copiedField = copy->transform()->Find("Name")->gameObject()->GetComponent<InputField>();
    EXPECT_EQ(copiedField->textComponent->transform()->parent(), copiedField->transform());
    EXPECT_EQ(copy->GetComponent<EventTrigger>()->Callback(EventTriggerType::PointerDown).RuntimeListenerCount(), 0u)
        << "copies keep entries, not listeners";
}

} // namespace
} // namespace engine::test
