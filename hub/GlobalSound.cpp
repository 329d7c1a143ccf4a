// The global sound object with clips made in code: two looping background
// tracks, two effects that may overlap, two plain effects and two that
// restart when played again. Every clip sits on its own child object.
#include "hub/HubRoot.h"
#include "hub/Sound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

#include <memory>
#include <string>

namespace hub {

namespace {

using engine::AudioClip;
using engine::GameObject;

// A child of the sound object holding `clip`; it plays only when asked.
engine::Ref<GameObject> MakeSource(engine::Transform* parent, const std::string& name, std::shared_ptr<AudioClip> clip,
                                   bool loop = false) {
    GameObject* object = GameObject::Create(name, parent);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetClip(std::move(clip));
    source->playOnAwake = false;
    source->loop = loop;
    return object;
}

} // namespace

void BuildGlobalSound() {
    GameObject* object = GameObject::Create("Sound");
    auto* sound = object->AddComponent<Sound>();
    engine::Transform* t = object->transform();
    sound->SoundBG = {
        MakeSource(t, "SoundBG0", AudioClip::Tone("Music0", 220.0f, 4.0f, 0.25f), true),
        MakeSource(t, "SoundBG1", AudioClip::Tone("Music1", 262.0f, 4.0f, 0.25f), true),
    };
    // Templates of the overlapping effects; the copies are made at start.
    sound->SoundFXMulty = {
        MakeSource(t, "SoundFXMulty0", AudioClip::Tone("Pop", 880.0f, 0.4f, 0.5f)),
        MakeSource(t, "SoundFXMulty1", AudioClip::Noise("Splash", 0.3f, 0.4f, 7)),
    };
    sound->SoundFX = {
        MakeSource(t, "SoundFX0", AudioClip::Tone("Click", 1320.0f, 0.15f, 0.5f)),
        MakeSource(t, "SoundFX1", AudioClip::Noise("Swish", 0.25f, 0.4f, 11)),
    };
    sound->SoundMC = {
        MakeSource(t, "SoundMC0", AudioClip::Tone("Coin", 988.0f, 0.5f, 0.5f)),
        MakeSource(t, "SoundMC1", AudioClip::Tone("Win", 523.0f, 1.0f, 0.5f)),
    };
}

} // namespace hub
