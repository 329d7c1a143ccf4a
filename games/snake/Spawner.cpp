/*
 * Turns the generator's lines into pooled objects as the view climbs. Loading a game validates the
 * tuning once and resets the generator; before that, Generate does nothing. Updates then produce
 * lines until the next one would start above the window, and Place fills them from the block, ball
 * and bar factories.
 */
#include "games/snake/Spawner.h"

#include "games/snake/BallItem.h"
#include "games/snake/BallItemFactory.h"
#include "games/snake/BallSnake.h"
#include "games/snake/Bar.h"
#include "games/snake/BarFactory.h"
#include "games/snake/Block.h"
#include "games/snake/BlockFactory.h"
#include "games/snake/SpawnManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticInstance.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace Quarnish {

engine::Ref<Spawner> Spawner::instance;

void Spawner::OnCreated() {
    engine::ClaimInstance(instance, this, engine::InstancePolicy::FirstStaysLogged);
}

void Spawner::OnCreatedEnd() {
    if (instance.get() == this)
        instance.reset();
}

float Spawner::ViewHalfHeight() const {
    engine::Camera* camera = engine::Camera::main();
    // Zero leaves the fixed window offsets in charge when there is no orthographic main camera.
    return camera && camera->orthographic ? camera->orthographicSize : 0.0f;
}

float Spawner::WindowTop() const {
    return transform()->position().y + std::max(windowTopOffset, ViewHalfHeight());
}

float Spawner::Bottom() const {
    return transform()->position().y + std::min(windowBottomOffset, -ViewHalfHeight());
}

void Spawner::SelectNextIntervalHeight() {
    if (SpawnManager* tuning = SpawnManager::Instance())
        TrackGenerator::SelectNextIntervalHeight(*tuning, Rng());
}

void Spawner::SelectNextBarrage() {
    if (SpawnManager* tuning = SpawnManager::Instance())
        TrackGenerator::SelectNextBarrage(*tuning, Rng());
}

void Spawner::OnLoadGame() {
    SpawnManager* tuning = SpawnManager::Instance();
    if (!tuning)
        return;
    if (!validated) {
        Validate(*tuning);
        validated = true;
    }
    // Line heights are measured from this offset, so changing it in mid-run would shift coming
    // lines against those already placed.
    if (FirstLevelStart())
        startOffset = transform()->position().y;
    Reset(*tuning, Rng());
}

void Spawner::Generate() {
    SpawnManager* tuning = SpawnManager::Instance();
    // An unvalidated cell height of zero or less would keep the loop below from ending.
    if (!tuning || !validated)
        return;
    const float top = WindowTop();
    while (LineBottom(currentLine) <= top) {
        // Without a snake the count is 0, which leaves capped cells empty.
        BallSnake* snake = BallSnake::Instance();
        Place(GenerateLine(*tuning, snake ? snake->BallCount() : 0, Rng()));
    }
}

void Spawner::Place(const TrackLine& line) {
    const float y = LineCentre(line.index);
    for (const TrackItem& item : line.items) {
        const float x = ColumnX(item.column);
        switch (item.kind) {
        case TrackItem::Kind::Block:
            if (BlockFactory* factory = BlockFactory::Instance())
                if (Block* block = factory->CreateBlock()) {
                    block->SetValue(item.value);
                    block->CloseCell(cellSize, item.column == 0 ? -1 : (item.column == column - 1 ? 1 : 0));
                    block->transform()->SetPosition({x, y, 0.0f});
                }
            break;
        case TrackItem::Kind::BallItem:
            if (BallItemFactory* factory = BallItemFactory::Instance())
                if (BallItem* ball = factory->CreateBallItem()) {
                    ball->SetValue(item.value);
                    ball->transform()->SetPosition({x, y, 0.0f});
                }
            break;
        case TrackItem::Kind::Bar:
            if (BarFactory* factory = BarFactory::Instance())
                if (Bar* bar = factory->CreateBar()) {
                    // The height goes in first because the position is worked out from it. With
                    // cells 2 high and a bar of 6, the offset is (2 + 6) / 2 = 4, so a bar centred
                    // there starts at the cell's top edge.
                    bar->SetHeight(item.height);
                    bar->transform()->SetPosition(
                        {x + (cellSize.x + bar->Width()) * 0.5f, y + (cellSize.y + bar->Height()) * 0.5f, 0.0f});
                }
            break;
        }
    }
}

} // namespace Quarnish
