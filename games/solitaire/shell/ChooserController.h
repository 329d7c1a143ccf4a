#pragma once
// A chooser of the settings: a grid of items, one per picture, the stored
// choice marked; pressing an item marks it, stores its index and applies it.
// The card-back, card-face and background choosers differ only in the key
// and in what applying means.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
} // namespace engine

namespace solitaire {

class ChooserItem;

class ChooserController : public engine::Behaviour {
public:
    void Start() override;
    void Show(bool isplaygame);
    void Hide();
    bool InView() const;
    void OnCardBackClick(engine::GameObject* item);
    void OnBackClick();
    // Marks the stored choice (none when it is past the items).
    void MarkStored();

    std::string key;
    // Applies a chosen index (the table's backs or faces, the background).
    std::function<void(int)> apply;
    engine::Ref<engine::CanvasGroup> group;
    std::vector<engine::Ref<ChooserItem>> items;
    int marked = -1;
    bool IsPlayGame = false;
};

} // namespace solitaire
