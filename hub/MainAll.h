#pragma once
// The hub menu: one launch operation per entry, the link operations, the
// privacy popup's confirm action and the return path to the hub.
#include "engine/core/Behaviour.h"

#include <array>
#include <string>

namespace hub {

class MainAll : public engine::Behaviour {
public:
    // Entry indices: ordinary static fields, read by every comparison.
    static int _PlayVendrisk, _PlayKelvarin, _PlayBallMaze, _PlayMisquell, _PlayTamoleth, _PlayCreluneBall, _PlaySnake,
        _PlayBootle, _PlaySTACK, _PlayGorvatel, _PlayFenwarro, _PlayYublinor3d, _PlaySolite, _PlayCarPickUp,
        _PlayCarClassic;
    // The entry launched last; never reset.
    static int _indexGame;

    void PlayVendrisk();
    void PlayKelvarin();
    void PlayBallMaze();
    void PlayMisquell();
    void PlayTamoleth();
    void PlayObrintBallp();
    void PlaySnake();
    void PlayBootle();
    void PlaySTACK();
    void PlayJolvask();
    void PlaySTPirrendo();
    void PlayYublinor3d();
    void PlaySolite();
    void PlayCarPickUp();
    void PlayCarClass();

    void Rating();
    static void Rating2();
    void GoToFacebook();
    void ViewPolicy();
    void OKPricacy();
    void BackMM();

    enum class Tiles { HideAll, ShowNow, ShowNextFrame };
    struct Entry {
        int* indexField;
        const char* operation; // also the name of the entry's button
        const char* title;
        const char* scene;
        const char* analytics; // nullptr: no event
        Tiles tiles;
        int slot;
    };
    static const std::array<Entry, 15>& Entries();
    // Runs the launch of entry `index` (0..14).
    void Launch(int index);

private:
    engine::Routine BackMMDelay();
};

} // namespace hub
