#pragma once
// The solitaire's scene "OneSceneOnly", built in code: the table camera, the
// sound player and switch, the table with its cards and stock, the play
// screen with its popups, and the scene manager last.
#include <string>

namespace solitaire {

class SolitaireScene {
public:
    static inline const std::string NAME = "OneSceneOnly";
    static void Register();
    static void Build();
};

} // namespace solitaire
