// The camera's view size and the long-screen rule, the kept interface
// camera and home canvas across loads, and the following camera.
#include "ShellFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/taxi/shell/Cam.h"
#include "games/taxi/shell/DeviceSupport.h"
#include "games/taxi/shell/HomePanelCanvasControl.h"
#include "games/taxi/shell/HomePanelControl.h"
#include "games/taxi/shell/UICameraControl.h"

namespace taxi::test {
namespace {

// The search takes in inactive objects, since a kept overlay may be switched off. Objects already
// marked for destruction are left out, so a duplicate that has given itself up is not counted
// while it waits to be removed.
int CountNamed(const std::string& name) {
    int n = 0;
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>(true))
        n += t->gameObject()->name == name && !t->gameObject()->IsDestroyRequested();
    return n;
}

TEST(ViewSizeTest, ByScreenRatio) {
    struct Case {
        float ratio;
        float size;
        bool longScreen;
    };
    // The ratio is height over width, and the size is 4.5 times the ratio but at least 8. For
    // 19.5:9 that gives 9.75 and for 17:9 it gives 8.5, while 4:3 would give 6 and is raised to 8.
    // The long-screen limit lies somewhere above 17:9 and no higher than 19.5:9.
    for (const Case& c :
         {Case{16.0f / 9.0f, 8.0f, false}, Case{19.5f / 9.0f, 9.75f, true}, Case{17.0f / 9.0f, 8.5f, false},
          Case{4.0f / 3.0f, 8.0f, false}, Case{21.0f / 9.0f, 10.5f, true}}) {
        EXPECT_NEAR(DeviceSupport::OrthographicSizeFor(c.ratio), c.size, 1e-3f) << c.ratio;
        EXPECT_EQ(DeviceSupport::IsLong(c.ratio), c.longScreen) << c.ratio;
    }
}

// 1170 / 540 is 2.1667, the same as 19.5:9, so the long-screen rule applies and the expected view
// size is 9.75.
struct LongScreenTest : ShellFixture {
    LongScreenTest() : ShellFixture(540, 1170) {}
};

TEST_F(LongScreenTest, SetUpSizesTheMainCameraAndMovesTheCallPanel) {
    Open();
    DeviceSupport& device = *DeviceSupport::Instance;
    EXPECT_TRUE(device.longDevice);
    device.GCC = shell.hud;
    // The height is read after Open and just before the explicit call, so the 50 units measured
    // below come from that call alone.
    const float before = shell.hud->PickUpPanel->transform()->localPosition().y;
    device.setUpDeviceSupport();
    EXPECT_NEAR(engine::Camera::main()->orthographicSize, 9.75f, 1e-3f);
    EXPECT_NEAR(shell.hud->PickUpPanel->transform()->localPosition().y, before - 50.0f, 1e-3f);
}

struct KeptObjectsTest : ShellFixture {};

TEST_F(KeptObjectsTest, OneInterfaceCameraAndHomeCanvasAcrossReloadsGoneElsewhere) {
    Open();
    // The references are taken before the reload and compared with Instance afterwards. Equal
    // names or a count of one would not show that the same objects lived on.
    engine::Ref<DeviceSupport> device = DeviceSupport::Instance;
    engine::Ref<HomePanelControl> home = HomePanelControl::Instance;
    ASSERT_TRUE(device);
    ASSERT_TRUE(home);
    // The run starts: the overlay leaves and deactivates itself.
    SetUpRun();
    shell.hud->HideCityPanel();
    // Waits until the overlay has finished leaving, so the reload has to bring back an inactive
    // object and not merely leave an active one alone.
    Seconds(0.6f);
    EXPECT_FALSE(home->gameObject()->activeSelf());

    engine.LoadSceneNow(SCENE);
    engine.StepFrames(2);
    EXPECT_EQ(CountNamed("UICamera"), 1) << "a reload makes no second copy";
    EXPECT_EQ(CountNamed("HomeCanvas"), 1);
    EXPECT_EQ(DeviceSupport::Instance, device);
    EXPECT_EQ(HomePanelControl::Instance, home);
    EXPECT_TRUE(home->gameObject()->activeSelf()) << "the new HUD brings the overlay back";
    // Gives the overlay time to come in before the checks that its buttons are fully opaque and
    // back at their resting place.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(home->LeftSideButtons[0]->color().a, 1.0f);
    EXPECT_NEAR(static_cast<engine::RectTransform*>(home->LeftSideButtons[0]->transform())->anchoredPosition().x,
                160.0f, 1e-3f);

    // Objects that survive a scene load do not go away by themselves, so leaving for another scene
    // must remove them and empty their Instance references.
    engine.LoadSceneNow("Other");
    engine.StepFrames(2);
    EXPECT_EQ(CountNamed("UICamera"), 0);
    EXPECT_EQ(CountNamed("HomeCanvas"), 0);
    EXPECT_FALSE(UICameraControl::Instance);
    EXPECT_FALSE(HomePanelCanvasControl::Instance);
    EXPECT_FALSE(DeviceSupport::Instance);
}

TEST_F(KeptObjectsTest, ALaterInterfaceCameraDestroysItself) {
    Open();
    // The second camera gets a name of its own, so the counts can tell which of the two was
    // destroyed. The one that came first must stay the Instance.
    engine::GameObject* second = engine::GameObject::Create("UICamera2");
    second->AddComponent<UICameraControl>();
    second->AddComponent<DeviceSupport>();
    engine.StepFrames(1);
    EXPECT_EQ(CountNamed("UICamera2"), 0);
    EXPECT_EQ(CountNamed("UICamera"), 1);
    EXPECT_TRUE(UICameraControl::Instance);
}

TEST_F(KeptObjectsTest, CameraKeepsTheCarWhereFollowingBegan) {
    Open();
    Cam& cam = *shell.camera;
    const float mapY = cam.map->transform()->position().y;
    EXPECT_GE(mapY, 270.0f);
    EXPECT_LE(mapY, 290.0f);
    EXPECT_TRUE(cam.map->activeSelf());
    // Following keeps the difference between camera and car at the moment it starts. The offset
    // (-1, 4.5, -10) with the car at (1, -1.5, 0) means that the camera stood at (0, 3, -10).
    car->transform()->SetPosition(engine::Vector3(1, -1.5f, 0));
    cam.Car = car;
    cam.StartFollowCamera();
    EXPECT_EQ(cam.offset, engine::Vector3(-1, 4.5f, -10));
    // The stored offset is added on both axes: 2 - 1 = 1 and 40 + 4.5 = 44.5. The car moves
    // sideways as well, so a camera that followed only its height would fail.
    car->transform()->SetPosition(engine::Vector3(2, 40, 0));
    engine.StepFrames(1);
    EXPECT_EQ(cam.transform()->position(), engine::Vector3(1, 44.5f, -10));
    // With following off the car moves another 40 units up, and the camera must keep its last
    // position.
    cam.followCamera = false;
    car->transform()->SetPosition(engine::Vector3(2, 80, 0));
    engine.StepFrames(1);
    EXPECT_EQ(cam.transform()->position(), engine::Vector3(1, 44.5f, -10));
}

} // namespace
} // namespace taxi::test

namespace taxi::test {
namespace {

// The reload comes while the overlay is still fading out, unlike the test above, which waits for
// the end. An unfinished exit must not go on to hide or deactivate the overlay that the new HUD
// needs, so its state is checked well after the exit would have ended.
TEST_F(KeptObjectsTest, AReloadJustAfterTheRunStartKeepsTheOverlay) {
    Open();
    SetUpRun();
    shell.hud->HideCityPanel();
    Seconds(0.2f); // the overlay is still leaving
    engine.LoadSceneNow(SCENE);
    engine.StepSeconds(1.5f);
    HomePanelControl& home = *HomePanelControl::Instance;
    EXPECT_TRUE(home.gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(home.LeftSideButtons[0]->color().a, 1.0f);
    EXPECT_FLOAT_EQ(home.RightSideButtons[0]->color().a, 1.0f);
    EXPECT_GT(home.taptext->color().a, 0.4f);
}

} // namespace
} // namespace taxi::test
