/*
 * Takes one passenger through two phases split by PickedByCar. Before boarding, walk() heads for
 * the taxi and contact with its collider runs OnBoarded. Afterwards walkTowardsDropPoint() starts
 * from the taxi, the drop detector runs OnDelivered and the drop point ends the walk. Both
 * outcomes write the taxi's flags and counters, and this is what lets it drive on. One walkHandle
 * holds the current walk, so a new walk replaces the old one.
 */
#include "games/taxi/driving/ManController.h"

#include "games/taxi/driving/SpriteAnimator.h"
#include "games/taxi/driving/SpriteChanger.h"
#include "games/taxi/driving/TargetWalker.h"
#include "games/taxi/road/IndexControl.h"
#include "games/taxi/road/LastDestinationControl.h"
#include "games/taxi/shell/DeviceSupport.h"
#include "games/taxi/shell/GameCanvasControl.h"
#include "games/taxi/shell/ProgresBarControl.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/lib/RichTextMesh.h"
#include "engine/lib/Tween.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/PlayerPrefs.h"

namespace taxi {

using engine::GameObject;
using engine::Vector3;

namespace {

const Vector3 OUT_OF_VIEW{1000.0f, 1000.0f, 1.0f};
constexpr float BUBBLE_SCALE = 0.95f;
constexpr int BUBBLE_TEXT_ORDER = 9;
constexpr char INSPIRE_INDEX_KEY[] = "inspireTextIndex";

// Characters, not bytes: the phrases carry typographic apostrophes.
int CharacterCount(const std::string& text) {
    int count = 0;
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx. Counting only the
    // others gives one per code point, so a typographic apostrophe of three bytes adds 1 and not
    // 3.
    for (const unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

// Scales to `scale` over 0.5 s and, 1.5 s after, to nothing over 0.5 s.
void PopBubble(GameObject* bubble, float scale) {
    engine::Transform* t = bubble->transform();
    engine::Tween::Scale(t, scale, 0.5f).SetEase(engine::Ease::OutBack);
    // Both tweens are created now and the delay counts from now: the bubble is full size at 0.5 s,
    // holds for 1 s and is gone at 2 s.
    engine::Tween::Scale(t, 0.0f, 0.5f).SetEase(engine::Ease::InBack).SetDelay(1.5f);
}

} // namespace

ManController::ManController() = default;

// ManSpawner copies popUpManSprite to the HUD right after it instantiates the passenger, so the
// face has to be chosen by then. With no faces the sprite stays as it was.
void ManController::Awake() {
    const int faces = static_cast<int>(_face.size());
    if (faces > 0) {
        // The last face is never chosen.
        const int r = engine::Random::Range(0, faces - 1);
        popUpManSprite = _face[static_cast<std::size_t>(r)];
    }
}

void ManController::Start() {
    animator = GetComponent<SpriteAnimator>();
}

// The taxi's position is read once, so the passenger heads for the place where it halted. With no
// Car the destination is the passenger's own position and it stays put.
void ManController::walk() {
    if (SpriteAnimator* frames = animator.get())
        frames->PlayWalkingAnimation();
    // Must be true before the routine starts, because walkRoutine ends as soon as it finds this
    // false.
    walking = true;
    hideCalled = true;
    const Vector3 destination = Car ? Car->transform()->position() : transform()->position();
    // An earlier walk has to end first, or two routines would move the body in the same frame.
    StopRoutine(walkHandle);
    walkHandle = StartRoutine(walkRoutine(destination));
}

// Reverses the fade-out of boarding. The ride does not move the passenger along, so it is first
// put at the taxi's position. With no drop point it keeps its rotation and its destination is that
// same position.
void ManController::walkTowardsDropPoint() {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>())
        engine::Tween::Fade(sprite, 1.0f, 0.25f);
    const IndexControl* spot = ManDropPoint.get();
    const Vector3 from = Car ? Car->transform()->position() : transform()->position();
    transform()->SetPositionAndRotation(from, spot ? spot->transform()->rotation() : transform()->rotation());
    if (SpriteAnimator* frames = animator.get())
        frames->PlayWalkingAnimation();
    walking = true;
    StopRoutine(walkHandle);
    walkHandle = StartRoutine(walkRoutine(spot ? spot->transform()->position() : from));
}

// At speed 2 a frame of 0.02 s moves the body 0.04 units, and MoveTowards does not overshoot.
// Arriving does not end the loop: it goes on until walking is cleared or the handle is stopped,
// normally by a trigger.
engine::Routine ManController::walkRoutine(Vector3 destination) {
    while (walking) {
        transform()->SetPosition(
            Vector3::MoveTowards(transform()->position(), destination, speed * engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
}

// The movement ends here at once, while the animator puts its idle sprite back on the next step of
// its own routine.
void ManController::StopWalking() {
    StopRoutine(walkHandle);
    walking = false;
    if (SpriteAnimator* frames = animator.get())
        frames->StopWalkingAnimation();
}

void ManController::OnTriggerEnter2D(engine::Collider2D& other) {
    GameObject* object = other.gameObject();
    if (!object)
        return;
    // Until boarding only the taxi counts, so a drop trigger met early pays nothing. Once
    // PickedByCar is set, further contacts with the taxi are ignored and a passenger is counted
    // once.
    if (!PickedByCar) {
        if (object->tag == "Car")
            OnBoarded();
        return;
    }
    if (object->tag == "ManDropDetector")
        OnDelivered();
    if (object->tag == "ManDropPoint")
        StopWalking();
}

std::string ManController::DestinationPhrase() {
    LastDestinationControl* destination = LDC.get();
    if (!destination)
        return {};
    if (destination->FinalorNormal == 1) {
        const GameCanvasControl* hud = GCC.get();
        if (!hud)
            return {};
        int k = hud->cityInfoIndex;
        // City 0 has two phrases, at 0 and at 13. The stored NewYorkShown picks between them, and
        // TargetWalker::OnFinish flips it after each completed run in that city.
        if (k == 0)
            k = engine::PlayerPrefs::GetInt("NewYorkShown") == 1 ? 13 : 0;
        return k >= 0 && k < static_cast<int>(hud->lastLocation.size()) ? hud->lastLocation[static_cast<std::size_t>(k)]
                                                                        : std::string();
    }
    return destination->LastLocationString();
}

// Returns null without a template, which both callers take as no bubble. If the first child has no
// RichTextMesh, the bubble is still made but the text is not shown on it.
GameObject* ManController::MakeBubble(GameObject* bubbleTemplate, engine::Transform* parent, const std::string& text) {
    if (!bubbleTemplate)
        return nullptr;
    GameObject* bubble = engine::Instantiate(bubbleTemplate, parent->position(), parent->rotation());
    bubble->transform()->SetParent(parent, true);
    bubble->transform()->SetPosition(OUT_OF_VIEW);
    if (bubble->transform()->childCount() > 0)
        if (auto* label = bubble->transform()->GetChild(0)->gameObject()->GetComponent<engine::RichTextMesh>()) {
            label->sortingOrder = BUBBLE_TEXT_ORDER;
            label->text = text;
        }
    return bubble;
}

void ManController::OnBoarded() {
    StopRoutine(walkHandle);
    TargetWalker* car = Car.get();
    if (!car)
        return;
    ++car->menPicked;
    // The count was raised just above, so with three passengers this holds when the third boards.
    // Only that boarding announces the destination.
    if (car->menPicked == static_cast<int>(car->MenToPickUpList.size())) {
        const std::string phrase = DestinationPhrase();
        // A phrase of 14 characters still fits the short bubble; one of 15 takes the wide
        // template, which keeps its own sprite.
        const bool wide = CharacterCount(phrase) > SHORT_BUBBLE_LIMIT;
        GameObject* bubble =
            MakeBubble(wide ? LastLocationInspireText.get() : InspireText.get(), car->transform(), phrase);
        if (bubble) {
            if (!wide)
                if (auto* changer = bubble->GetComponent<SpriteChanger>())
                    changer->ChangeSprite();
            // Kept on the taxi so that OnCrash can hide the bubble while it is still showing.
            car->lastLocationPopUp = bubble;
            const float carScale = car->transform()->localScale().x;
            // The bubble is a child of the taxi and inherits its scale, so the factor is divided
            // out: at a taxi scale of 0.5 the local scale is 1.9, which shows as 0.95. A zero
            // scale counts as 1 to avoid dividing by it.
            PopBubble(bubble, BUBBLE_SCALE / (carScale != 0.0f ? carScale : 1.0f));
        }
    }
    if (ProgresBarControl* bar = ProgresBarControl::Instance.get())
        bar->ProgressBarActivity(false);
    walking = false;
    PickedByCar = true;
    if (SpriteAnimator* frames = animator.get())
        frames->StopWalkingAnimation();
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    if (!sprite)
        return;
    engine::Ref<TargetWalker> taxi = car;
    // The taxi is released only when the fade ends, about 0.35 s from now. By then it may be gone,
    // so the callback holds a Ref and tests it.
    engine::Tween::Fade(sprite, 0.0f, 0.25f).SetDelay(0.1f).OnComplete([taxi] {
        TargetWalker* boarded = taxi.get();
        if (!boarded)
            return;
        boarded->pickUpAction = false;
        boarded->stopAction = false;
        // A crash while the passenger got in leaves the taxi where it stopped.
        if (boarded->GameOver)
            return;
        boarded->m_running = true;
        boarded->m_speed = 1.0f;
    });
}

std::string ManController::NextThankYouText(int deliveredCount) {
    const GameCanvasControl* hud = GCC.get();
    if (!hud || hud->InspirationTexts.empty())
        return {};
    const int texts = static_cast<int>(hud->InspirationTexts.size());
    int i = engine::PlayerPrefs::GetInt(INSPIRE_INDEX_KEY);
    if (i < 0 || i >= texts)
        i = 0;
    // Held as a separate string, so the reshuffle at the end of the list cannot alter the text
    // being returned.
    std::string text = hud->InspirationTexts[static_cast<std::size_t>(i)];
    // The first delivery passes 1 and takes emoji 0. Deliveries beyond the emoji list get the text
    // alone.
    const int emoji = deliveredCount - 1;
    if (emoji >= 0 && emoji < static_cast<int>(hud->inspireEmoji.size()))
        text += " <sprite=" + std::to_string(hud->inspireEmoji[static_cast<std::size_t>(emoji)]) + ">";
    // With 10 texts, index 8 stores 9, while index 9 stores 0 and asks for a new order, so every
    // text is used before the list starts over.
    if (i + 1 < texts) {
        engine::PlayerPrefs::SetInt(INSPIRE_INDEX_KEY, i + 1);
    } else {
        engine::PlayerPrefs::SetInt(INSPIRE_INDEX_KEY, 0);
        if (DeviceSupport* device = DeviceSupport::Instance.get())
            device->ReshuffleInspireText();
    }
    return text;
}

void ManController::OnDelivered() {
    TargetWalker* car = Car.get();
    if (!car)
        return;
    ++car->MenDropped;
    if (ProgresBarControl* bar = ProgresBarControl::Instance.get())
        bar->ProgressBarActivity(true);
    // StopActivity looks up the passenger to serve by this index, so from here on the taxi's halts
    // concern the next one.
    ++car->currentManIndex;
    // A crash while the passenger got out leaves the taxi where it stopped.
    if (!car->GameOver)
        car->m_running = true;
    car->pickUpAction = false;
    car->stopAction = false;
    car->DontShowLocation = false;
    car->DontShowTexting = false;
    // Cleared together with DontShowLocation, so the pick-up panel appears again only after the
    // taxi has covered CALL_DISTANCE from this point.
    car->DistanceTraveled = 0.0f;

    // The upper bound is exclusive, so r is 20 to 44. A normal fare pays 40 to 88, and the tripled
    // one below pays 60 to 132.
    const int r = engine::Random::Range(FARE_MIN, FARE_MAX);
    int multiplier = 2;
    const bool middle = ManDropPoint && ManDropPoint->middle;
    if (GameObject* bubble = MakeBubble(InspireText.get(), transform(), NextThankYouText(car->MenDropped))) {
        engine::Transform* t = bubble->transform();
        engine::Tween::MoveY(t, t->position().y + (middle ? 2.0f : 1.25f), 0.5f);
        const float ownScale = transform()->localScale().x;
        PopBubble(bubble, BUBBLE_SCALE / (ownScale != 0.0f ? ownScale : 1.0f));
    }
    LastDestinationControl* destination = LDC.get();
    // menPicked reaches the list size only when the last passenger has boarded, so fireworks and
    // the triple fare belong to the final delivery, and only when FinalorNormal is 1.
    if (car->menPicked == static_cast<int>(car->MenToPickUpList.size()) && destination &&
        destination->FinalorNormal == 1) {
        destination->ActivateFireWorks();
        multiplier = 3;
    }
    const Vector3 at = transform()->position() + Vector3(0.0f, middle ? 2.25f : 1.25f, 0.0f);
    car->GiveMoney(at, multiplier * r);
}

} // namespace taxi
