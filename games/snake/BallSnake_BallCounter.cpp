/*
 * Copies the ball count into the text when it differs from the last one written. That record
 * starts at -1, which no chain can have, so even a first count of 0 is written.
 */
#include "games/snake/BallSnake_BallCounter.h"

#include "games/snake/Ball.h"
#include "games/snake/BallSnake.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"

#include <string>

namespace Quarnish {

void BallSnake_BallCounter::LateUpdate() {
    if (!ballSnake || !valueTextComponent)
        return;
    const int count = ballSnake->BallCount();
    if (count != shown) {
        valueTextComponent->text = std::to_string(count);
        shown = count;
    }
    valueTextComponent->SetEnabled(count > 0);
    if (place)
        if (Ball* head = ballSnake->MainBall())
            transform()->SetPosition(head->transform()->position());
}

} // namespace Quarnish
