// Angle, shuffle and axis helpers, the enable/disable logs, the owning
// reference asset and the UI bases.
#include "SupportFixture.h"

#include "framework/support/building/Debug_WhenDisabled.h"
#include "framework/support/building/Debug_WhenEnabled.h"
#include "framework/support/building/Reference_OneOwner_Object.h"
#include "framework/support/ui/MenuButton.h"
#include "framework/support/ui/ToggleButton.h"
#include "framework/support/ui/UiRendererSlave.h"
#include "framework/support/utilities/Angle2DUtility.h"
#include "framework/support/utilities/RandomUtility.h"
#include "framework/support/utilities/_2DSpaceUtility.h"
#include "framework/support/utilities/_3DSpaceUtility.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <set>

using namespace UniUtilities;
using engine::GameObject;
using engine::Vector2;

namespace {

// Builds an empty scene up front, so the tests can create objects directly in their bodies. The
// pure helpers below use plain TEST because they need no scene.
struct SmallUtilitiesTest : SupportFixture {
    SmallUtilitiesTest() {
        Build([] {});
    }
};

TEST(Angle2DUtility, AngleTables) {
    struct Case {
        float in, between180, between0AndMinus360;
    };
    // Whole turns are added or removed until the angle fits: -190 + 360 = 170 and 540 - 360 = 180.
    // Both ends of the first range are kept as they are, so 180 and -180 stay different. The
    // second range turns positive angles negative: 90 - 360 = -270.
    for (const Case& c : {Case{-190, 170, -190}, Case{540, 180, -180}, Case{180, 180, -180}, Case{-180, -180, -180},
                          Case{90, 90, -270}, Case{0, 0, 0}, Case{720, 0, 0}, Case{-30, -30, -30}}) {
        EXPECT_FLOAT_EQ(Angle2DUtility::ExpressAngleBetween180AndMinus180(c.in), c.between180) << c.in;
        EXPECT_FLOAT_EQ(Angle2DUtility::ExpressAngleBetween0AndMinus360(c.in), c.between0AndMinus360) << c.in;
    }
    struct Turn {
        float from, to, signedDistance;
    };
    // The shorter way round wins: from 170 to -170 the difference is -340, and -340 + 360 = 20. A
    // half turn is ambiguous and comes out as +180 in both directions.
    for (const Turn& t : {Turn{170, -170, 20}, Turn{-170, 170, -20}, Turn{10, 40, 30}, Turn{0, 180, 180},
                          Turn{180, 0, 180}, Turn{350, 10, 20}})
        EXPECT_FLOAT_EQ(Angle2DUtility::DistanceBetweenAngleSigned(t.from, t.to), t.signedDistance)
            << t.from << " to " << t.to;
    // Vector angles are in degrees, counted from the x axis towards y. They pass through
    // floating-point trigonometry, hence the tolerance.
    EXPECT_NEAR(Angle2DUtility::Angle({0, 1}), 90.0f, 1e-4f);
    EXPECT_NEAR(Angle2DUtility::DistanceBetweenAngleSigned(Vector2{1, 0}, Vector2{0, -1}), -90.0f, 1e-4f);
}

TEST(RandomUtility, NextShuffledWalksAFreshOrderPerRound) {
    std::vector<int> list{1, 2, 3};
    // The caller owns the index, and NextShuffled updates both it and the list's order. Starting
    // at -1 means that no entry has been drawn yet.
    int index = -1;
    for (int round = 0; round < 4; ++round) {
        std::set<int> seen;
        for (int i = 0; i < 3; ++i)
            seen.insert(RandomUtility::NextShuffled(list, index));
        // Three draws giving three different values means that nothing repeats within a round.
        EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
        // A round ends with the index back at 0, so the later rounds start from 0 while the first
        // started from -1. Both must give a complete round.
        EXPECT_EQ(index, 0);
    }
    std::vector<int> many{0, 1, 2, 3, 4, 5, 6, 7};
    RandomUtility::Shuffle(many);
    // Eight distinct values remain out of eight, so shuffling neither loses nor duplicates an
    // entry.
    EXPECT_EQ(std::set<int>(many.begin(), many.end()).size(), 8u);
}

TEST(SpaceUtility, AxisAccessAndSettersThatReturnTheChangedVector) {
    const Vector2 v{2, 5};
    EXPECT_EQ(_2DSpaceUtility::GetAxisValue(v, E2DSpaceAxis::Y), 5.0f);
    // An index that is no axis reads as 0 and raises no error. The vector form below likewise
    // gives (0, 0) for index 3.
    EXPECT_EQ(_2DSpaceUtility::GetAxisValue(v, 7), 0.0f);
    EXPECT_EQ(_2DSpaceUtility::GetComplementaryAxisType(E2DSpaceAxis::X), E2DSpaceAxis::Y);
    // An index without a counterpart gives -1, which is not a valid axis either.
    EXPECT_EQ(_2DSpaceUtility::GetComplementaryAxisTypeIndex(-2), -1);
    EXPECT_EQ(_2DSpaceUtility::GetComplementaryAxisValue(v, E2DSpaceAxis::X), 5.0f);
    EXPECT_EQ(_2DSpaceUtility::GetAxis(v, E2DSpaceAxis::X), (Vector2{2, 0}));
    EXPECT_EQ(_2DSpaceUtility::GetComplementaryAxis(v, 0), (Vector2{0, 5}));
    EXPECT_EQ(_2DSpaceUtility::GetAxis(3), (Vector2{0, 0}));
    // The setters work on a copy: v is const and still reads (2, 5) in the next line, where only y
    // is replaced.
    EXPECT_EQ(_2DSpaceUtility::SetAxisValue(v, E2DSpaceAxis::X, 9), (Vector2{9, 5}));
    EXPECT_EQ(_2DSpaceUtility::SetComplementaryAxisValue(v, E2DSpaceAxis::X, 9), (Vector2{2, 9}));
    const engine::Vector3 w{1, 2, 3};
    EXPECT_EQ(_3DSpaceUtility::GetAxisValue(w, E3DSpaceAxis::Z), 3.0f);
    // The axis count is one past the last valid index, which makes it the smallest index that is
    // out of range.
    EXPECT_EQ(_3DSpaceUtility::GetAxisValue(w, _3DSpaceUtility::mc_i3DSpaceAxisCount), 0.0f);
    EXPECT_EQ(_3DSpaceUtility::SetAxisValue(w, 1, 7), (engine::Vector3{1, 7, 3}));
}

TEST_F(SmallUtilitiesTest, EnableAndDisableLogsNameTheObjectAndType) {
    GameObject* object = GameObject::Create("Watched");
    // Adding a component to an active object enables it at once, which gives the first "On Enable"
    // line. Switching the object off and on adds one disable and the second enable.
    object->AddComponent<UniEditor::Debug_WhenEnabled>();
    object->AddComponent<UniEditor::Debug_WhenDisabled>();
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(CountLines("On Enable : Watched (UniEditor::Debug_WhenEnabled)"), 2);
    EXPECT_EQ(CountLines("On Disable : Watched (UniEditor::Debug_WhenDisabled)"), 1);
}

TEST_F(SmallUtilitiesTest, AnOwningReferenceTakesItsObjectAlong) {
    GameObject* owned = GameObject::Create("Owned");
    GameObject* kept = GameObject::Create("Kept");
    {
        // The inner scope matters: both references are destroyed at its closing brace, and the
        // checks after it look at what that destruction did.
        UniEditor::Reference_OneOwner_Object owning;
        // Create takes the object, then its owner, then whether the object is destroyed along with
        // the reference.
        owning.Create(owned, kept, true);
        UniEditor::Reference_OneOwner_Object borrowing;
        borrowing.Create(kept, owned, false);
        EXPECT_EQ(owning.Owner(), kept);
    }
    // No frame is stepped after the scope, so a destruction deferred to the end of the frame would
    // fail here.
    EXPECT_EQ(GameObject::Find("Owned"), nullptr) << "destroyed at once";
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
}

// Counts the clicks that the base class forwards from the button on the same object.
struct CountingMenuButton : UniUI::MenuButton {
    int clicks = 0;
    void OnClick() override { ++clicks; }
};
// Records each forwarded value in order, and whether the base class ran its awake hook.
struct CountingToggleButton : UniUI::ToggleButton {
    std::vector<bool> values;
    bool awoken = false;
    void OnValueChange(bool value) override { values.push_back(value); }
    void OnAwake() override { awoken = true; }
};

TEST_F(SmallUtilitiesTest, UiBasesForwardClicksValueChangesAndColours) {
    GameObject* object = GameObject::CreateWith<engine::RectTransform>("Ui");
    auto* button = object->AddComponent<engine::Button>();
    auto* toggle = object->AddComponent<engine::Toggle>();
    auto* menu = object->AddComponent<CountingMenuButton>();
    auto* switcher = object->AddComponent<CountingToggleButton>();
    button->onClick.Invoke();
    toggle->onValueChanged.Invoke(true);
    EXPECT_EQ(menu->clicks, 1);
    EXPECT_EQ(switcher->values, std::vector<bool>{true});
    EXPECT_TRUE(switcher->awoken);
    EXPECT_EQ(switcher->Button(), toggle);
    engine::Object::Destroy(menu);
    engine::Object::Destroy(switcher);
    // Destroy takes effect with the frame, so the listeners are removed only after this step. From
    // here on menu and switcher are gone and must not be read.
    engine.Step(0.02f);
    // The click must not reach the destroyed component. The listener counts then show that both
    // bases unsubscribed.
    button->onClick.Invoke();
    EXPECT_EQ(button->onClick.RuntimeListenerCount(), 0u);
    EXPECT_EQ(toggle->onValueChanged.RuntimeListenerCount(), 0u);

    auto* master = GameObject::CreateWith<engine::RectTransform>("Master")->AddComponent<engine::Image>();
    GameObject* slaveObject = GameObject::CreateWith<engine::RectTransform>("Slave");
    auto* slaveImage = slaveObject->AddComponent<engine::Image>();
    slaveObject->AddComponent<UniUI::UiRendererSlave>()->master = master;
    master->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
    // The slave picks up the master's colour during the frame, not when the colour is set.
    engine.Step(0.02f);
    EXPECT_EQ(slaveImage->color(), master->color());
}

} // namespace
