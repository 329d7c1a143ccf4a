// The sprite helpers: walking frames, the bobbing and bursting prop, the
// trailing shadow, the self-destruct timer and the rotators.
#include "DrivingFixture.h"

#include "games/taxi/driving/DestroyAfterTime.h"
#include "games/taxi/driving/PoliceCarLightControl.h"
#include "games/taxi/driving/RotateObject.h"
#include "games/taxi/driving/ShadowControl.h"
#include "games/taxi/driving/SpriteAnimator.h"
#include "games/taxi/driving/SpriteChanger.h"
#include "games/taxi/driving/SpriteDisabler.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace driving_test {
namespace {

using engine::Sprite;

// Runs the small sprite components on bare objects and checks sprite, position, scale and colour
// after a counted number of frames. Time is the common thread: Frames steps at 60 fps, where ten
// frames make a sixth of a second, while the rotators and the timer are run by seconds at 50 fps.
// Contacts are given by calling OnTriggerEnter2D directly. Most components get their references
// and flags before the first frame, since they act on them once they start.
struct SpriteHelpersTest : DrivingFixture {
    void Frames(int n) { engine.StepFrames(n, 60.0f); }
    static std::shared_ptr<Sprite> Blank() { return Sprite::CreateBlank({10, 10}); }
};

TEST_F(SpriteHelpersTest, WalkingFramesChangeAtOnceThenEverySixthOfASecondAndStopOnTheIdleSprite) {
    GameObject* man = GameObject::Create("Man");
    auto* renderer = man->AddComponent<engine::SpriteRenderer>();
    const auto idle = Blank();
    // The idle sprite must be on the renderer before walking begins, because stopping puts it
    // back.
    renderer->sprite = idle;
    auto* animator = man->AddComponent<taxi::SpriteAnimator>();
    animator->sprites = {Blank(), Blank(), Blank(), Blank()};
    Frames(1);
    animator->PlayWalkingAnimation();
    EXPECT_EQ(renderer->sprite, animator->sprites[0]) << "the first frame at once";
    // Nine frames are 0.15 s, just short of 1/6 s, so the first picture still shows; the tenth
    // frame reaches the change.
    Frames(9);
    EXPECT_EQ(renderer->sprite, animator->sprites[0]);
    Frames(1);
    EXPECT_EQ(renderer->sprite, animator->sprites[1]) << "then after 1/6 s";
    animator->StopWalkingAnimation();
    Frames(1);
    EXPECT_EQ(renderer->sprite, idle);
    animator->PlayWalkingAnimation();
    // The position in the cycle survives a stop: pictures 0 and 1 have been shown, so walking
    // resumes with 2 instead of starting over.
    EXPECT_EQ(renderer->sprite, animator->sprites[2]) << "the cycle goes on where it stopped";
}

TEST_F(SpriteHelpersTest, APropBobsAwayFromTheRoadAndBurstsWhenTheTaxiDrivesThrough) {
    GameObject* parent = GameObject::Create("Deco");
    GameObject* prop = GameObject::Create("Prop", parent->transform());
    // Left of the parent, so away from the road means a smaller x: the prop swings between -2 and
    // -2.3 and must never come nearer than -2.
    prop->transform()->SetLocalPosition({-2, 0, 0});
    prop->transform()->SetLocalScale({0.25f, 0.25f, 1});
    auto* renderer = prop->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = Blank();
    auto* disabler = prop->AddComponent<taxi::SpriteDisabler>();
    disabler->UpdownAnimationX = true;
    disabler->disableOnColllide = true;
    float lowest = 0;
    // One second of frames; the lowest x seen gives the full swing of 0.3 without depending on the
    // frame at which it is reached.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        lowest = std::min(lowest, prop->transform()->localPosition().x);
        EXPECT_LE(prop->transform()->localPosition().x, -2.0f + 1e-4f);
    }
    EXPECT_NEAR(lowest, -2.3f, 0.01f);
    EXPECT_TRUE(renderer->enabled());

    GameObject* car = GameObject::Create("Car");
    car->tag = "Car";
    auto* box = car->AddComponent<engine::BoxCollider2D>();
    // The Car tag on the box's object marks it as the taxi.
    disabler->OnTriggerEnter2D(*box);
    Frames(40);
    // Growth depends on the starting scale: 0.25 doubles to 0.5, while the prop of scale 2 further
    // down grows by 1.6 to 3.2.
    EXPECT_NEAR(prop->transform()->localScale().x, 0.5f, 1e-3f) << "a small prop grows to twice its size";
    EXPECT_NEAR(renderer->color.a, 0.0f, 1e-3f);

    GameObject* big = GameObject::Create("Big");
    big->transform()->SetLocalScale({2, 2, 1});
    big->AddComponent<engine::SpriteRenderer>();
    auto* bigProp = big->AddComponent<taxi::SpriteDisabler>();
    bigProp->disableOnColllide = true;
    bigProp->OnTriggerEnter2D(*box);
    Frames(40);
    EXPECT_NEAR(big->transform()->localScale().x, 3.2f, 1e-3f);

    // Here disableOnColllide keeps its default, and the renderer is switched off within the first
    // frame.
    GameObject* hidden = GameObject::Create("Hidden");
    auto* hiddenRenderer = hidden->AddComponent<engine::SpriteRenderer>();
    hidden->AddComponent<taxi::SpriteDisabler>();
    Frames(1);
    EXPECT_FALSE(hiddenRenderer->enabled()) << "a prop that does not burst is invisible";
}

TEST_F(SpriteHelpersTest, TheShadowTrailsItsCarAndTheHelpersTurnAndExpire) {
    GameObject* car = GameObject::Create("Car");
    auto* body = car->AddComponent<engine::SpriteRenderer>();
    body->sprite = Blank();
    GameObject* shadow = GameObject::Create("Shadow", car->transform());
    shadow->AddComponent<engine::SpriteRenderer>();
    // The turn shows that the shadow's offset is in world space. An offset of -0.175 turned by 30
    // degrees with the car would move x by about 0.09, and the checks below would fail.
    car->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 30));
    auto* control = car->AddComponent<taxi::ShadowControl>();
    control->CarShadow = shadow;
    car->transform()->SetPosition({3, 4, 0});
    Frames(1);
    EXPECT_EQ(shadow->GetComponent<engine::SpriteRenderer>()->sprite, body->sprite);
    EXPECT_NEAR(shadow->transform()->position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(shadow->transform()->position().y, 4.0f - 0.175f, 1e-4f);

    auto* changer = car->AddComponent<taxi::SpriteChanger>();
    changer->sprite = Blank();
    changer->ChangeSprite();
    EXPECT_EQ(body->sprite, changer->sprite);

    GameObject* spinner = GameObject::Create("Spinner");
    spinner->AddComponent<taxi::RotateObject>();
    GameObject* lights = GameObject::Create("Lights");
    GameObject* beam = GameObject::Create("Beam", lights->transform());
    lights->AddComponent<taxi::PoliceCarLightControl>();
    // After 1 s the spinner has turned 70 degrees and the beam 10. The tolerances are a little
    // more than one frame's turn, 1.4 and 0.2 degrees at 50 fps.
    engine.StepSeconds(1.0f, 50.0f);
    EXPECT_NEAR(spinner->transform()->eulerAngles().z, 70.0f, 1.5f);
    EXPECT_NEAR(beam->transform()->localEulerAngles().z, 10.0f, 0.3f);
    // Only the child beam turns; the object that carries the control stays as it was.
    EXPECT_NEAR(lights->transform()->eulerAngles().z, 0.0f, 1e-4f);

    GameObject* temporary = GameObject::Create("Temporary");
    // Kept inactive until duration is set, so that the timer starts with 0.5 s and not with its
    // default.
    temporary->SetActive(false);
    temporary->AddComponent<taxi::DestroyAfterTime>()->duration = 0.5f;
    temporary->SetActive(true);
    // The Ref turns false once the object is destroyed, so it can be asked afterwards, unlike the
    // raw pointer. It must hold at 0.4 s and be empty at 0.6 s.
    engine::Ref<GameObject> ref = temporary;
    engine.StepSeconds(0.4f, 50.0f);
    EXPECT_TRUE(ref);
    engine.StepSeconds(0.2f, 50.0f);
    EXPECT_FALSE(ref);
}

} // namespace
} // namespace driving_test
