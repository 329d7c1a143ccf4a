/*
 * Checks group definitions, then funnels the play calls through Start, which looks the group up,
 * asks TakeVoice for a voice and sets its source up afresh before playing it. Voices belong to no
 * group: a finished one can be reused by another group, so the counts and stops test both the
 * stored name and whether the source is still playing. EndFrame moves the following voices after
 * their transforms. The muted flag is copied to a voice at its start, and MuteAll and UnmuteAll
 * also push it to the voices that exist.
 */
#include "engine/lib/SoundGroupSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace engine {

SoundGroupSystem& SoundGroupSystem::Get() {
    return Engine::Current().System<SoundGroupSystem>();
}

bool SoundGroupSystem::Define(SoundGroup group) {
    if (group.clips.empty() || std::find(group.clips.begin(), group.clips.end(), nullptr) != group.clips.end()) {
        LogError(Str("Sound group '", group.name, "' needs clips; not defined"));
        return false;
    }
    // A limit of 0 or less becomes 1, so a defined group can sound at least once.
    group.maxVoices = std::max(1, group.maxVoices);
    std::string name = group.name;
    groups[name] = std::move(group);
    return true;
}

bool SoundGroupSystem::Play(const std::string& group, float volume) {
    return Start(group, volume, nullptr, nullptr);
}

bool SoundGroupSystem::PlayAt(const std::string& group, const Vector3& position, float volume) {
    return Start(group, volume, &position, nullptr);
}

bool SoundGroupSystem::PlayAt(const std::string& group, Transform* follow, float volume) {
    if (!follow) {
        LogError(Str("Sound group '", group, "': no transform to play at"));
        return false;
    }
    return Start(group, volume, nullptr, follow);
}

bool SoundGroupSystem::Start(const std::string& name, float volume, const Vector3* position, Transform* follow) {
    auto it = groups.find(name);
    if (it == groups.end()) {
        // insert reports true just the first time a name goes in, which keeps a play repeated
        // every frame from flooding the log.
        if (warnedUnknown.insert(name).second)
            LogWarning(Str("Sound group '", name, "' is not defined"));
        return false;
    }
    const SoundGroup& group = it->second;
    Voice* voice = TakeVoice(group);
    if (!voice)
        return false;
    AudioSource* source = voice->source.get();
    voice->group = group.name;
    voice->serial = nextSerial++;
    // Kept apart from the reference so that EndFrame can tell a voice that never followed anything
    // from one whose transform is gone.
    voice->following = follow != nullptr;
    voice->follow = follow;
    if (follow)
        source->transform()->SetPosition(follow->position());
    else if (position)
        source->transform()->SetPosition(*position);
    // Set on both paths because a reused source still holds the blend of its last play.
    source->spatialBlend = (follow || position) ? 1.0f : 0.0f;
    // A group with a single clip draws no random number.
    const int pick = group.clips.size() > 1 ? Random::Range(0, static_cast<int>(group.clips.size())) : 0;
    source->SetClip(group.clips[static_cast<std::size_t>(pick)]);
    source->loop = group.loop;
    // A group at 0.8 played with volume 1.5 gives 1.2, which is held to 1.
    source->volume = std::clamp(group.volume * volume, 0.0f, 1.0f);
    source->mute = muted;
    source->Play();
    return true;
}

// The returned pointer points into the voices vector, so it holds until the next call, which may
// erase or add elements.
SoundGroupSystem::Voice* SoundGroupSystem::TakeVoice(const SoundGroup& group) {
    std::erase_if(voices, [](const Voice& v) { return !v.source; });

    Voice* oldest = nullptr;
    int playing = 0;
    Voice* free = nullptr;
    for (Voice& v : voices) {
        if (!IsPlaying(v)) {
            if (!free)
                free = &v;
            continue;
        }
        if (v.group != group.name)
            continue;
        ++playing;
        if (!oldest || v.serial < oldest->serial)
            oldest = &v;
    }
    // The limit comes before any free voice. With maxVoices 2 and serials 5 and 9 playing, voice 5
    // is cut off and reused, and the count stays at 2.
    if (playing >= group.maxVoices && oldest) {
        StopVoice(*oldest);
        return oldest;
    }
    if (free) {
        StopVoice(*free);
        return free;
    }

    // Made on first need, and again if the root object has been destroyed.
    if (!root) {
        GameObject* made = GameObject::Create("SoundGroups");
        DontDestroyOnLoad(made);
        root = made;
    }
    GameObject* object = GameObject::Create("Voice", root->transform());
    auto* source = object->AddComponent<AudioSource>();
    source->playOnAwake = false;
    Voice voice;
    voice.source = source;
    voices.push_back(std::move(voice));
    return &voices.back();
}

bool SoundGroupSystem::IsPlaying(const Voice& voice) const {
    return voice.source && voice.source->isPlaying();
}

// The group name and serial stay behind; they do no harm, since the searches also ask IsPlaying.
void SoundGroupSystem::StopVoice(Voice& voice) {
    if (voice.source)
        voice.source->Stop();
    voice.following = false;
    voice.follow.reset();
}

int SoundGroupSystem::Stop(const std::string& group) {
    int stopped = 0;
    for (Voice& v : voices)
        if (v.group == group && IsPlaying(v)) {
            StopVoice(v);
            ++stopped;
        }
    return stopped;
}

int SoundGroupSystem::StopAllAt(const Transform* transform) {
    if (!transform)
        return 0;
    int stopped = 0;
    // Voices started at a fixed position are not matched, even if the transform stands there.
    for (Voice& v : voices)
        if (v.following && v.follow.get() == transform && IsPlaying(v)) {
            StopVoice(v);
            ++stopped;
        }
    return stopped;
}

int SoundGroupSystem::StopAll() {
    int stopped = 0;
    for (Voice& v : voices)
        if (IsPlaying(v)) {
            StopVoice(v);
            ++stopped;
        }
    return stopped;
}

void SoundGroupSystem::MuteAll() {
    muted = true;
    for (Voice& v : voices)
        if (v.source)
            v.source->mute = true;
}

void SoundGroupSystem::UnmuteAll() {
    muted = false;
    for (Voice& v : voices)
        if (v.source)
            v.source->mute = false;
}

int SoundGroupSystem::PlayingCount(const std::string& group) const {
    return static_cast<int>(
        std::count_if(voices.begin(), voices.end(), [&](const Voice& v) { return v.group == group && IsPlaying(v); }));
}

void SoundGroupSystem::EndFrame() {
    for (Voice& v : voices) {
        // A voice that ended by itself still counts as following until it is reused or its
        // transform goes.
        if (!v.following || !v.source)
            continue;
        if (!v.follow) {
            StopVoice(v); // the transform it played at is gone
            continue;
        }
        v.source->transform()->SetPosition(v.follow->position());
    }
}

} // namespace engine
