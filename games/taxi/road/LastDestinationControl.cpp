/*
 * Sets up the monument and its name tag at the end of the road, words the last passenger's request
 * and repeats the particle bursts. It works from two sets of lists: one indexed by city, used when
 * the mode argument is 1, and the Normal ones, indexed by the stored "NormalLocationCount".
 * Placement happens once, guarded by the set flag. For a city it also leaves its row in
 * savedCityIndex, from which the bursts take their padding.
 */
#include "games/taxi/road/LastDestinationControl.h"

#include "games/taxi/driving/LocationControl.h"
#include "games/taxi/driving/TargetWalker.h"
#include "games/taxi/shell/AudioManager.h"
#include "games/taxi/shell/GameCanvasControl.h"
#include "games/taxi/shell/SettingsPanelControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/PlayerPrefs.h"

#include <map>

namespace taxi {

namespace {

// An index outside the list yields a default-built value instead of failing: an empty string, a
// null pointer, or 0 for a number. A scale list must therefore cover its index, because a missing
// entry reads as 0 and not as 1. The default is static, so the returned reference stays valid.
template <class T> const T& At(const std::vector<T>& list, int index) {
    static const T none{};
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : none;
}

// The label's own object: the tag root when the component sits on a child of it.
engine::Transform* LabelTransform(const engine::Ref<LocationControl>& label, const engine::GameObject* destination) {
    if (!label)
        return nullptr;
    engine::Transform* t = label->transform();
    // With the component on a child, the parent is returned so that the whole tag moves. When that
    // parent is the destination itself, the label is already the tag's root, and returning the
    // parent would shift the monument along with it.
    if (t->parent() && t->parent()->gameObject() != destination)
        return t->parent();
    return t;
}

} // namespace

int LastDestinationControl::returnPlacementType(int finalOrNormal, int cityIndex) const {
    // Mode 1 reads the city's entry; with any other value cityIndex is ignored and the stored
    // count picks the entry.
    if (finalOrNormal == 1)
        return At(PlacementType, cityIndex);
    return At(NormalPlacementType, engine::PlayerPrefs::GetInt("NormalLocationCount", 0));
}

void LastDestinationControl::PlaceLastPosition(const engine::Vector3& dropPosition, int finalOrNormal) {
    GameCanvasControl* hud = GameCanvasControl::Instance.get();
    // A call without a HUD leaves set false, so a later call can still do the placement. After a
    // successful one, further calls change nothing.
    if (!hud || set)
        return;
    float scale = 1.0f;
    engine::Vector3 monumentAt, labelAt, gap;
    std::shared_ptr<engine::Sprite> sprite;
    std::string name;
    if (finalOrNormal == 1) {
        int i = hud->cityInfoIndex;
        savedCityIndex = i;
        // City 0 switches to row 13 once "NewYorkShown" is 1. savedCityIndex changes with it, so
        // the bursts use the padding of the monument that is shown.
        if (i == 0 && engine::PlayerPrefs::GetInt("NewYorkShown", 0) == 1)
            i = savedCityIndex = 13;
        scale = At(monumentScale, i);
        monumentAt = At(monumentPosition, i);
        sprite = At(monumentSprite, 0);
        labelAt = At(locationNamePosition, i);
        name = At(hud->lastLocation, i);
        gap = At(locationGap, i);
    } else {
        const int n = engine::PlayerPrefs::GetInt("NormalLocationCount", 0);
        scale = At(NormalMonumentScale, n);
        monumentAt = At(NormalMonumentPosition, n);
        sprite = At(NormalMonumentSprite, 0);
        labelAt = At(NormalLocationNamePosition, n);
        name = At(NormalMonumentName, n);
        gap = At(NormalLocationGap, n);
    }
    if (Monument) {
        Monument->transform()->SetLocalScale({scale, scale, scale});
        Monument->transform()->SetLocalPosition(monumentAt);
        // A null sprite keeps whatever the renderer already shows.
        if (auto* renderer = Monument->GetComponent<engine::SpriteRenderer>(); renderer && sprite)
            renderer->sprite = sprite;
    }
    if (engine::Transform* label = LabelTransform(LocationName, gameObject()))
        label->SetLocalPosition(labelAt);
    if (LocationName)
        LocationName->setLoationName(name);
    // Monument and label were given local positions, so only this root position depends on the
    // drop-off point. A drop at (0, 50, 0) with a gap of (2, 3, 0) puts the root at (2, 53, 0).
    transform()->SetPosition(dropPosition + gap);
    set = true;
}

// The kind must match a key exactly, including case. An unknown kind gives a reference to a static
// empty list, which LastLocationString takes as the sign to build a phrase from the kind's own
// text.
const std::vector<std::string>& LastDestinationControl::PhrasesOf(const std::string& kind) {
    static const std::map<std::string, std::vector<std::string>> phrases = {
        {"Office",
         {"Take me to the office", "Get me to the office", "Going to the office", "Hurry, I am late for the office!",
          "Hurry, I am late for my meeting!", "Let\u2019s go to the Office", "Bring me to the Office"}},
        {"Work",
         {"Take me to work", "Get me to work", "Going to work", "Hurry, I am late for work!",
          "Hurry, I am late for my meeting!", "Let\u2019s go to work", "Bring me to work"}},
        {"School",
         {"Take me to school", "Get me to school", "Going to school", "Hurry, I am late for school!",
          "Let\u2019s go to school", "Bring me to school"}},
        {"Home",
         {"Take me to home", "Get me to home", "Going to home", "Home, Please", "Let\u2019s go to home",
          "Bring me to home"}},
    };
    static const std::vector<std::string> none;
    auto it = phrases.find(kind);
    return it == phrases.end() ? none : it->second;
}

std::string LastDestinationControl::LastLocationString() {
    const int n = engine::PlayerPrefs::GetInt("NormalLocationCount", 0);
    // Counts 0 and 1 have fixed sentences and return before the list of kinds is read or a random
    // number is drawn.
    if (n == 1)
        return "Hurry, I\u2019m late for work!";
    if (n == 0)
        return "Take me to the post office";
    const std::string& kind = At(NormalLocatioinGeneralTypes, n);
    const auto& list = PhrasesOf(kind);
    // The draw indexes the list directly, so its upper bound, the list size, must itself never be
    // drawn.
    if (!list.empty())
        return list[static_cast<std::size_t>(random.NextRange(0, static_cast<int>(list.size())))];
    switch (random.NextRange(0, 6)) {
    case 0:
        return "Take me to the " + kind;
    case 1:
        return kind + ", Please";
    case 2:
        return "Get me to the " + kind;
    case 3:
        return "Let\u2019s go to the " + kind;
    case 4:
        return "Bring me to the " + kind;
    default:
        return "Going to the " + kind;
    }
}

void LastDestinationControl::PlayParticelEffect() {
    // The row was chosen by PlaceLastPosition; until a city has been placed it is row 0.
    const engine::Vector3 pad = At(ParticlePadding, savedCityIndex);
    const float side = random.NextRange(0, 2) == 0 ? 1.0f : -1.0f;
    std::vector<engine::GameObject*> effects;
    // Empty slots are left out before the draw, so it can only land on a usable effect. If no slot
    // is filled, the burst is skipped but the sound check and the next run still follow.
    for (auto& effect : MonumentParticle)
        if (effect)
            effects.push_back(effect.get());
    if (!effects.empty()) {
        engine::GameObject* chosen =
            effects[static_cast<std::size_t>(random.NextRange(0, static_cast<int>(effects.size())))];
        if (engine::GameObject* burst = engine::Instantiate(chosen, nullptr)) {
            const float r = random.NextRange(-0.35f, 0.35f);
            const float h = random.NextRange(0.0f, pad.y);
            // The side mirrors the horizontal padding and r scatters it a little. With padding (2,
            // 3), side -1, r 0.2 and h 1.5 the burst appears at (-1.8, 1.5) from the destination.
            burst->transform()->SetPosition(transform()->position() + engine::Vector3{side * pad.x + r, h, 0.0f});
        }
    }
    // The effect is gated by the vibration switch as the game has it; the
    // sound manager has no sound of that name.
    SettingsPanelControl* settings = SettingsPanelControl::Instance.get();
    // Once the car reports LevelComplete the sound is no longer requested, though the bursts go
    // on. Without a Car the switch alone decides.
    if (settings && settings->VibrationOn && !(Car && Car->LevelComplete))
        if (AudioManager* audio = AudioManager::Instance.get())
            audio->playSFX("FireWork", 0.25f);
    // Each run books the next and nothing here ends the chain, so a single outside call is enough.
    Invoke("PlayParticelEffect", 1.5f, [this] { PlayParticelEffect(); });
}

} // namespace taxi
