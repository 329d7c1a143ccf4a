#pragma once
// The solitaire's pictures, drawn in code once per process: 52 faces of
// 90 x 126 pixels (100 pixels per unit, pivot centred) with the rank and
// suit in the corners and a large suit in the middle, suits 0 and 1 black and
// 2 and 3 red; four backs; the empty column's slot; the hint border; the
// empty-stock mark.
#include "engine/render/Sprite.h"

#include <array>
#include <memory>

namespace solitaire {

class CardArt {
public:
    static constexpr int WIDTH = 90;
    static constexpr int HEIGHT = 126;
    static constexpr int BACKS = 4;
    // Choices of card face offered by the chooser.
    static constexpr int FACE_SETS = 4;

    static const CardArt& Get();

    std::array<std::shared_ptr<engine::Sprite>, 52> faces;
    std::array<std::shared_ptr<engine::Sprite>, BACKS> backs;
    std::shared_ptr<engine::Sprite> slot;
    std::shared_ptr<engine::Sprite> border;
    std::shared_ptr<engine::Sprite> emptyStock;

private:
    CardArt();
};

} // namespace solitaire
