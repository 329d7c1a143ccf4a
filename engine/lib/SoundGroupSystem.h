#pragma once
// The audio middleware stand-in: plays sound groups by name, in 2D, at a
// point or following a transform. Each play takes a voice (an AudioSource on
// a pooled object kept across scene loads); a voice that follows a
// transform stops when the transform is destroyed.
//   SoundGroupSystem::Get().Define({"bottle_jump", {clip}});
//   SoundGroupSystem::Get().PlayAt("ventilator", fan->transform());
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/lib/SoundGroup.h"

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioSource;
class GameObject;
class Transform;

class SoundGroupSystem final : public EngineSystem {
public:
    static SoundGroupSystem& Get();

    // Adds or replaces the group of that name. A group without clips, or
    // with a null clip, is refused with a logged error.
    bool Define(SoundGroup group);
    bool IsDefined(const std::string& name) const { return groups.count(name) != 0; }

    // False when nothing started: an unknown group (warned once per name) or
    // a missing transform. `volume` scales the group's volume.
    bool Play(const std::string& group, float volume = 1.0f);
    bool PlayAt(const std::string& group, const Vector3& position, float volume = 1.0f);
    bool PlayAt(const std::string& group, Transform* follow, float volume = 1.0f);

    // Each returns how many voices it stopped.
    int Stop(const std::string& group);
    int StopAllAt(const Transform* transform);
    int StopAll();

    // Silences every voice, those started later included, until unmuted.
    void MuteAll();
    void UnmuteAll();
    bool IsMuted() const { return muted; }

    bool IsPlaying(const std::string& group) const { return PlayingCount(group) > 0; }
    int PlayingCount(const std::string& group) const;

    // After the frame: voices follow their transforms, orphans stop.
    void EndFrame() override;

private:
    struct Voice {
        std::string group;
        Ref<AudioSource> source;
        Ref<Transform> follow;
        bool following = false;
        std::uint64_t serial = 0; // start order, to find the oldest
    };

    bool Start(const std::string& name, float volume, const Vector3* position, Transform* follow);
    Voice* TakeVoice(const SoundGroup& group);
    bool IsPlaying(const Voice& voice) const;
    void StopVoice(Voice& voice);

    std::unordered_map<std::string, SoundGroup> groups;
    std::set<std::string> warnedUnknown;
    std::vector<Voice> voices;
    Ref<GameObject> root;
    std::uint64_t nextSerial = 1;
    bool muted = false;
};

} // namespace engine
