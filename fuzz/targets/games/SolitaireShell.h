#pragma once
// The solitaire's scene manager alone, in an in-memory store (and an engine of
// its own), made on first use and kept for the run: no table, so a restore
// touches the manager's position of play and the stored strings only.
namespace solitaire {
class SoluteSceneManager;
}

namespace fuzz {

class SolitaireShell {
public:
    static solitaire::SoluteSceneManager& Manager();
};

} // namespace fuzz
