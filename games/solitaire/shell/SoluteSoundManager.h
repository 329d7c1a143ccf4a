#pragma once
// The stored sound switch ("IS_OFF_MUSIC": "TRUE" is off, anything else on).
// The listener volume follows it while the scene runs and goes back to full
// when the scene ends (the volume is process-wide).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace solitaire {

class SoluteSoundManager : public engine::Behaviour {
public:
    static inline const std::string IS_OFF_MUSIC = "IS_OFF_MUSIC";
    static engine::Ref<SoluteSoundManager> instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool IsOnAudio() const;
    void PlayBgMusic();
    void PauseBgMusic();
    void OnOffSound();
};

} // namespace solitaire
