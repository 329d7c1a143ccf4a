/*
 * Measures the screen and card picture on Awake, passes them to SoliteGameData and sets up the
 * table camera, whose clear colour doubles as the game's background. SoluteSceneManager reaches it
 * through Instance to apply the stored background.
 */
#include "games/solitaire/shell/SoluteGameControl.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "games/solitaire/shell/SoliteGameData.h"

namespace solitaire {

engine::Ref<SoluteGameControl> SoluteGameControl::Instance;

void SoluteGameControl::Awake() {
    Instance = this;
    if (!m_Camera)
        m_Camera = GetComponent<engine::Camera>();
    InitGameData();
}

void SoluteGameControl::InitGameData() {
    // Without a picture a 0.9 by 1.26 card stands in, so the sizes can still be worked out.
    engine::Vector3 size = m_SpriteCard ? m_SpriteCard->bounds().size() : engine::Vector3(0.9f, 1.26f, 0);
    float width = static_cast<float>(engine::Screen::width());
    float height = static_cast<float>(engine::Screen::height());
    SoliteGameData::SetSizes(width, height, size.x, size.y, templateScale);
    if (m_Camera) {
        m_Camera->orthographic = true;
        // Half the view height: 960 pixels give 4.8, a view 9.6 units tall.
        m_Camera->orthographicSize = height / 200.0f;
    }
}

} // namespace solitaire

namespace solitaire {

engine::Color SoluteGameControl::BackgroundColour(int index) {
    static const engine::Color colours[BACKGROUNDS] = {
        {0.05f, 0.36f, 0.2f, 1.0f}, {0.1f, 0.22f, 0.42f, 1.0f}, {0.42f, 0.1f, 0.14f, 1.0f}};
    return colours[index >= 0 && index < BACKGROUNDS ? index : 0];
}

void SoluteGameControl::ChangeBG(int indexBg) {
    // A bad index keeps the current colour here, while BackgroundColour falls back to colour 0.
    if (indexBg < 0 || indexBg >= BACKGROUNDS || !m_Camera)
        return;
    m_Camera->backgroundColor = BackgroundColour(indexBg);
}

} // namespace solitaire
