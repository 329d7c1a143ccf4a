/*
 * Moves the shown amount towards its goal once a frame and rewrites the text.
 */
#include "games/taxi/shell/CashAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace taxi {

int CashAnimation::Step(int current, int end, float deltaTime) {
    if (current < end) {
        // With 1000 to go and a 0.016 second frame the step is 120; with 100 to go it is 12. The
        // floor of 1 keeps the cast from giving 0, which would stall the count just short of the
        // end.
        const float step = std::max(deltaTime * static_cast<float>(end - current) * 7.5f, 1.0f);
        current = std::min(current + static_cast<int>(step), end);
    } else if (current > end) {
        current = end;
    }
    return current;
}

void CashAnimation::Update() {
    currentValue = Step(currentValue, endValue, engine::Time::deltaTime());
    if (auto* text = gameObject()->GetComponent<engine::Text>())
        text->SetText("$" + std::to_string(currentValue));
}

} // namespace taxi
