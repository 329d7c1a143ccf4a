// Passengers: placing them, boarding and alighting (also after a crash),
// fares, the thank-you texts and the destination bubble.
#include "DrivingFixture.h"

#include "games/taxi/driving/ManController.h"
#include "games/taxi/driving/ManSpawner.h"
#include "games/taxi/road/DropLineControl.h"
#include "games/taxi/road/IndexControl.h"
#include "games/taxi/road/LastDestinationControl.h"
#include "games/taxi/road/PickUpLineControl.h"
#include "games/taxi/shell/GameCanvasControl.h"

#include "engine/lib/RichTextMesh.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace driving_test {
namespace {

using taxi::ManController;

// Takes passengers through placing, boarding, riding and alighting, with a taxi on a straight road
// and a hand-filled HUD. Passenger, taxi, HUD and destination marker share state: the taxi holds
// the list of men and the counts of picked and dropped ones, the HUD holds the cash of the run and
// the texts, and the marker says whether the destination is final. Many tests call
// OnTriggerEnter2D themselves, which fixes the moment of contact; others step frames to see
// walking and fading. Order matters throughout, as the counts decide who is last and a crash may
// fall in the middle of a boarding.
struct PassengerTest : DrivingFixture {
    GameObject* roads = nullptr;
    taxi::TargetWalker* car = nullptr;
    taxi::GameCanvasControl* hud = nullptr;
    taxi::LastDestinationControl* destination = nullptr;
    std::vector<engine::Ref<GameObject>> men;

    PassengerTest() {
        roads = GameObject::Create("Roads");
        StraightPiece(roads->transform(), 0, 40);
        car = Taxi(roads->transform());
        GameObject* hudObject = GameObject::Create("Hud");
        // Inactive, so that the HUD does not start up by itself; the tests use it as a plain store
        // of texts and cash, and the shared instance is set by hand.
        hudObject->SetActive(false);
        hud = hudObject->AddComponent<taxi::GameCanvasControl>();
        hud->InspirationTexts = {"Thanks", "Excellent", "Nice Driving"};
        hud->inspireEmoji = {0, 2, 3, 4, 7, 12, 14};
        // Fourteen entries, because city index 0 also uses entry 13 for its second phrase.
        hud->lastLocation = std::vector<std::string>(14, "Monument");
        taxi::GameCanvasControl::Instance = hud;
        GameObject* last = GameObject::Create("Last Destination");
        last->tag = "LastDestination";
        destination = last->AddComponent<taxi::LastDestinationControl>();
        men = taxi::DrivingContent::PassengerTemplates(holder->transform());
        // One frame lets the new components start before a test changes their state.
        Steps(1);
    }

    // Wires by hand what ManSpawner otherwise sets. The place in the taxi's list matters: its
    // size, compared with menPicked, tells who is the last passenger. The template index must be
    // from 0 to 7.
    ManController* Passenger(int template_, const Vector3& at) {
        GameObject* man =
            engine::Instantiate(men[static_cast<std::size_t>(template_)].get(), at, engine::Quaternion::identity());
        auto* controller = man->GetComponent<ManController>();
        controller->Car = car;
        controller->GCC = hud;
        controller->LDC = destination;
        car->MenToPickUpList.push_back(controller);
        return controller;
    }

    // Makes a tagged trigger box to hand straight to OnTriggerEnter2D, so a test does not depend
    // on the physics finding the contact.
    engine::Collider2D* Trigger(const std::string& tag, const Vector3& at) {
        GameObject* object = GameObject::Create(tag);
        object->tag = tag;
        object->transform()->SetPosition(at);
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->SetIsTrigger(true);
        return box;
    }

    engine::Collider2D& TaxiCollider() { return *car->GetComponent<engine::BoxCollider2D>(); }

    // Halted at a stop, as the stop marker leaves it.
    void HaltAtStop() {
        car->pickUpAction = true;
        car->stopAction = true;
        car->m_speed = 0.0f;
    }
};

TEST_F(PassengerTest, BoardingFadesThePassengerAndRestartsTheTaxiAtOne) {
    ManController* man = Passenger(0, {1.5f, 2, 0});
    HaltAtStop();
    man->walk();
    EXPECT_TRUE(man->walking);
    // The passenger starts 2.5 units from the taxi. The bound ends the loop after 100 frames (2 s)
    // if they never meet, and the fatal check below then reports it.
    for (int i = 0; i < 100 && !man->PickedByCar; ++i)
        Steps(1);
    ASSERT_TRUE(man->PickedByCar) << "walked into the taxi";
    EXPECT_EQ(car->menPicked, 1);
    EXPECT_FALSE(man->walking);
    // 18 frames are 0.36 s, enough for the fade to end and the taxi to be released.
    Steps(18);
    EXPECT_TRUE(car->m_running);
    EXPECT_FALSE(car->stopAction);
    EXPECT_FALSE(car->pickUpAction);
    // Only a positive speed is asked for here, since it is still settling; ten frames later it
    // must be exactly 2.
    EXPECT_GT(car->m_speed, 0.0f);
    EXPECT_NEAR(man->GetComponent<engine::SpriteRenderer>()->color.a, 0.0f, 1e-4f);
    Steps(10);
    EXPECT_FLOAT_EQ(car->m_speed, 2.0f) << "settles at the creep unless held";
}

TEST_F(PassengerTest, BoardingThatEndsAfterACrashLeavesTheTaxiStopped) {
    ManController* man = Passenger(0, {1.5f, 2, 0});
    HaltAtStop();
    // The contact comes first and the crash after it, so the boarding sequence is already under
    // way when the taxi stops running.
    man->OnTriggerEnter2D(TaxiCollider());
    car->GameOver = true;
    car->m_running = false;
    Steps(30);
    EXPECT_TRUE(man->PickedByCar);
    EXPECT_FALSE(car->m_running);
    EXPECT_FLOAT_EQ(car->m_speed, 0.0f);
    // The stop flag has to be cleared even though the taxi stays put; left set, it would still
    // hold the taxi after a restart.
    EXPECT_FALSE(car->stopAction) << "a second chance can drive on";
}

TEST_F(PassengerTest, AlightingAfterACrashStillPaysAndLeavesTheTaxiStopped) {
    ManController* man = Passenger(0, {0, 2, 0});
    // Sets the state of a finished boarding directly, without the walk and the fade.
    man->PickedByCar = true;
    car->menPicked = 1;
    HaltAtStop();
    car->GameOver = true;
    car->m_running = false;
    // No frame is stepped after this call, so the count, the index and the cash must all change
    // within it.
    man->OnTriggerEnter2D(*Trigger("ManDropDetector", {2, 2, 0}));
    EXPECT_EQ(car->MenDropped, 1);
    EXPECT_EQ(car->currentManIndex, 1);
    EXPECT_FALSE(car->m_running);
    // The smallest fare is 20 times 2.
    EXPECT_GE(hud->CashCollectedInThisRun, 40);
    // The in-memory store starts without cash, so the stored total must equal what this run
    // collected.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Cash"), hud->CashCollectedInThisRun);
}

TEST_F(PassengerTest, FaresAreTwiceTwentyToFortyFourAndThriceForTheLastAtAFinalDestination) {
    struct Case {
        int finalOrNormal;
        bool last;
        int multiplier;
    };
    // The first case shows that being last is not enough: without a final destination the factor
    // stays 2. Only both together give 3, that is 60 to 132.
    for (const Case c : {Case{0, true, 2}, Case{1, false, 2}, Case{1, true, 3}}) {
        destination->FinalorNormal = c.finalOrNormal;
        ManController* man = Passenger(1, {0, 2, 0});
        man->PickedByCar = true;
        // When alighting, a passenger counts as last once menPicked has reached the size of the
        // list, here 1.
        car->menPicked = c.last ? static_cast<int>(car->MenToPickUpList.size()) : 0;
        // Starting values outside the possible range, so the first fare replaces both.
        int low = 1000, high = 0;
        // The base fare has 25 whole values, 20 to 44. Trying 300 fixed seeds lets both ends turn
        // up and gives the same result on each run.
        for (int seed = 0; seed < 300; ++seed) {
            engine::Random::InitState(seed);
            const int before = hud->CashCollectedInThisRun;
            // The same passenger alights again and again; the difference in cash isolates the
            // single fare.
            man->OnTriggerEnter2D(*Trigger("ManDropDetector", {2, 2, 0}));
            const int fare = hud->CashCollectedInThisRun - before;
            EXPECT_EQ(fare % c.multiplier, 0);
            low = std::min(low, fare);
            high = std::max(high, fare);
        }
        EXPECT_EQ(low, 20 * c.multiplier) << c.finalOrNormal << c.last;
        EXPECT_EQ(high, 44 * c.multiplier) << c.finalOrNormal << c.last;
        // The list must be emptied as well, or the next case would count this passenger too; the
        // frame lets the destruction take effect.
        engine::Destroy(man->gameObject());
        car->MenToPickUpList.clear();
        Steps(1);
    }
    const auto* label = GameObject::Find("CashText");
    (void)label;
}

TEST_F(PassengerTest, ThankYouTextsCycleFromTheStoredIndexAndAnIndexOutsideReadsAsNought) {
    ManController* man = Passenger(0, {0, 2, 0});
    struct Case {
        int stored;
        int delivered;
        std::string text;
        int next;
    };
    // The stored index picks the phrase and then moves on modulo 3; the number delivered picks the
    // emoji at position delivered - 1. With 2 stored and 5 delivered, the phrase is Nice Driving,
    // the emoji is entry 4 of the list, 7, and the next index is 0. Stored 7 and -3 lie outside 0
    // to 2, so they count as 0 and leave 1.
    const Case cases[] = {
        {0, 1, "Thanks <sprite=0>", 1}, {1, 2, "Excellent <sprite=2>", 2}, {2, 5, "Nice Driving <sprite=7>", 0},
        {7, 1, "Thanks <sprite=0>", 1}, {-3, 3, "Thanks <sprite=3>", 1},
    };
    for (const Case& c : cases) {
        engine::PlayerPrefs::SetInt("inspireTextIndex", c.stored);
        EXPECT_EQ(man->NextThankYouText(c.delivered), c.text) << c.stored;
        EXPECT_EQ(engine::PlayerPrefs::GetInt("inspireTextIndex"), c.next) << c.stored;
    }
}

TEST_F(PassengerTest, TheLastPassengersPhraseChoosesTheShortOrTheWideBubble) {
    destination->FinalorNormal = 1;
    hud->cityInfoIndex = 2;
    struct Case {
        std::string phrase;
        bool wide;
    };
    // The limit lies between 14 and 15 characters. The third phrase has 14 characters but 16 bytes
    // in UTF-8, because its apostrophe takes three, so it gets the short bubble only if characters
    // are counted.
    for (const Case& c :
         {Case{"Fourteen chars", false}, Case{"Fifteen chars!!", true}, Case{"I\u2019m late, go!!", false}}) {
        hud->lastLocation[2] = c.phrase;
        ManController* man = Passenger(0, {0, 2, 0});
        // One short of the list size, so that this boarding makes him the last. The list grows
        // with each case, hence the size is read anew.
        car->menPicked = static_cast<int>(car->MenToPickUpList.size()) - 1;
        man->OnTriggerEnter2D(TaxiCollider());
        ASSERT_TRUE(car->lastLocationPopUp) << c.phrase;
        GameObject* bubble = car->lastLocationPopUp.get();
        EXPECT_EQ(bubble->name.find("LastLocation") != std::string::npos, c.wide) << c.phrase;
        EXPECT_EQ(bubble->transform()->parent(), car->transform());
        EXPECT_NEAR(bubble->transform()->position().x, 1000.0f, 1e-3f) << "placed out of view";
        EXPECT_EQ(bubble->transform()->GetChild(0)->gameObject()->GetComponent<engine::RichTextMesh>()->text, c.phrase);
        // Cleared so that the fatal check in the next case cannot pass on this bubble.
        car->lastLocationPopUp.reset();
    }
    // New York alternates its monument by the stored flag.
    hud->cityInfoIndex = 0;
    hud->lastLocation[0] = "First";
    hud->lastLocation[13] = "Second";
    ManController* man = Passenger(0, {0, 2, 0});
    // With no flag stored the phrase is entry 0; once NewYorkShown is 1 it is entry 13.
    EXPECT_EQ(man->DestinationPhrase(), "First");
    engine::PlayerPrefs::SetInt("NewYorkShown", 1);
    EXPECT_EQ(man->DestinationPhrase(), "Second");
}

TEST_F(PassengerTest, TheSpawnerPlacesPassengerIFromTemplateIAtPickUpLineI) {
    GameObject* spawnerObject = GameObject::Create("Man Spawner");
    auto* spawner = spawnerObject->AddComponent<taxi::ManSpawner>();
    spawner->Men = men;
    spawner->Car = car;
    spawner->LDC = destination;
    spawner->GCC = hud;
    // Emptied first, so that sprite i in the HUD belongs to passenger i.
    hud->PickUpManSprite.clear();
    for (int i = 0; i < 2; ++i) {
        GameObject* pick = GameObject::Create("PickUpLine");
        auto* line = pick->AddComponent<taxi::PickUpLineControl>();
        GameObject* spot = GameObject::Create("IC", pick->transform());
        // The spots lie at y 10 and 20, so a passenger placed at the wrong line would show in the
        // height.
        spot->transform()->SetPosition({2.0f, 10.0f * static_cast<float>(i + 1), 0});
        line->IC = spot->AddComponent<taxi::IndexControl>();
        spawner->PickUpPoints.push_back(line);
        GameObject* drop = GameObject::Create("DropLine");
        auto* dropLine = drop->AddComponent<taxi::DropLineControl>();
        dropLine->IG = GameObject::Create("IG", drop->transform())->AddComponent<taxi::IndexControl>();
        spawner->DropOffPoints.push_back(dropLine);
    }
    spawner->SpawnMen();
    ASSERT_EQ(car->MenToPickUpList.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        ManController* man = car->MenToPickUpList[static_cast<std::size_t>(i)].get();
        EXPECT_EQ(man->Index, i);
        // rfind with position 0 tests for a prefix, which allows a suffix after the template's
        // name.
        EXPECT_EQ(man->gameObject()->name.rfind("Man" + std::to_string(i), 0), 0u) << man->gameObject()->name;
        EXPECT_NEAR(man->transform()->position().y, 10.0f * static_cast<float>(i + 1), 1e-4f);
        // The pick-up and drop lists are matched by index: passenger i goes to the IG of drop line
        // i.
        EXPECT_EQ(man->ManDropPoint.get(), spawner->DropOffPoints[static_cast<std::size_t>(i)]->IG.get());
        EXPECT_EQ(hud->PickUpManSprite[static_cast<std::size_t>(i)], man->popUpManSprite);
        EXPECT_NE(man->popUpManSprite, man->_face.back()) << "the last face is never used";
    }
}

TEST_F(PassengerTest, AStopServesTheCurrentPassengerOnTheWayInAndOut) {
    ManController* man = Passenger(0, {1.5f, 2, 0});
    // Without dropAction the stop is a pick-up: the taxi halts and sends the current passenger
    // walking.
    car->StopActivity();
    EXPECT_FLOAT_EQ(car->m_speed, 0.0f);
    EXPECT_TRUE(man->walking) << "walks to the taxi";
    // Boarding is set by hand instead of being walked through; the same passenger is then still
    // the current one for the drop.
    man->walking = false;
    man->PickedByCar = true;
    // This flag turns the next stop into a drop, and the stop clears it again.
    car->dropAction = true;
    GameObject* drop = GameObject::Create("IG");
    drop->transform()->SetPosition({3, 1, 0});
    man->ManDropPoint = drop->AddComponent<taxi::IndexControl>();
    car->StopActivity();
    EXPECT_FALSE(car->dropAction);
    EXPECT_TRUE(man->walking);
    EXPECT_NEAR(man->transform()->position().x, car->transform()->position().x, 0.1f) << "gets out beside the taxi";
    // 200 frames are 4 s, more than the walk of 3 units needs, so a passenger who did not halt at
    // the spot would be beyond x 3 by now.
    Steps(200);
    EXPECT_NEAR(man->transform()->position().x, 3.0f, 1e-3f) << "walks to the drop spot, never past it";
}

} // namespace
} // namespace driving_test
