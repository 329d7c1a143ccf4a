#pragma once
// Generates the track line by line just above the view as it rises, and
// places the lines' items from their pools. Its object rises with the view:
// the generation window and the recycle line are measured from it, and from
// the main camera's visible half-height where that is larger (tall screens).
#include "games/snake/TrackGenerator.h"

#include "framework/support/game/GameBehaviour.h"

#include "engine/core/Ref.h"

namespace Quarnish {

class Spawner : public GameFramework::GameBehaviour, public TrackGenerator {
public:
    float windowTopOffset = 9.6f;
    float windowBottomOffset = -9.6f;

    static Spawner* Instance() { return instance.get(); }

    float WindowTop() const;
    float Bottom() const;

    void SelectNextIntervalHeight();
    void SelectNextBarrage();

    // Generates every line whose bottom lies in the window.
    void Generate();
    void Update() override { Generate(); }
    // Puts one generated line on the track.
    void Place(const TrackLine& line);

    // The generator's draws; the global one unless a test sets its own.
    engine::Random* random = nullptr;

protected:
    void OnLoadGame() override;
    void OnCreated() override;
    void OnCreatedEnd() override;

private:
    engine::Random& Rng() { return random ? *random : engine::Random::Global(); }
    float ViewHalfHeight() const;

    static engine::Ref<Spawner> instance;
    bool validated = false;
};

} // namespace Quarnish
