#pragma once
// Builds the props a room's data places (see RoomsData's PropDef), one kind
// at a time, with the template data the props expect: bodies on the movers,
// kinematic toasts and chair, animators with their named triggers, sounds.
// It also says what each kind offers the bottle's flight, so the content
// checks and the bot read the same geometry the rooms are built from.
//
// For a prop with a top, `at` is the top's left end (x) and height (y) and
// "width" its width; a fan's `at` is the fan itself, a wind chime's the
// middle of its trigger, a picture's or a television's their middle on the
// wall.
#include "games/bottle_flip/core/RoomsData.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace bottle_flip {

struct Span {
    float lo = 0.0f;
    float hi = 0.0f;
};

// A top the bottle can land on, in room coordinates, and how far from where
// it stands it may have moved when the bottle comes down on it and when the
// bottle leaves it.
struct PropSurface {
    float x0 = 0.0f;
    float x1 = 0.0f;
    float top = 0.0f;
    Span arriveX, arriveY;
    Span departX, departY;
    bool launches = false; // the bottle is kicked on as it lands
};

// A fan's trigger (room coordinates) and its push.
struct WindZone {
    float x0 = 0.0f, x1 = 0.0f, y0 = 0.0f, y1 = 0.0f;
    float fanX = 0.0f;
    float maxDistance = 2.0f;
    float blowPower = 10.0f;
};

class PropFactory {
public:
    static const std::vector<std::string>& Kinds();
    // Empty when the entry can be built, else why not.
    static std::string Check(const PropDef& prop);
    // The prop under `room` (its local coordinates); nothing for an entry
    // that Check refuses (logged).
    static engine::GameObject* Build(const PropDef& prop, engine::Transform* room);

    static std::optional<PropSurface> Surface(const PropDef& prop);
    static std::optional<WindZone> Wind(const PropDef& prop);
};

} // namespace bottle_flip
