/*
 * Builds the driving scene's art and template objects in code, with no image files. Small painters
 * answer a colour for a point in the unit square, and Painted turns them into sprites. The Add
 * helpers then attach renderers, text, bodies and particles, and the public functions combine
 * these into taxi, traffic, train, passenger and location tag templates under a given holder.
 * Components are wired to each other by direct references, so the objects they point at are made
 * first. The emoji and icon sets are built once and shared, while other sprites are painted anew
 * on each call.
 */
#include "games/taxi/driving/DrivingContent.h"

#include "games/taxi/driving/EnemyCarControl.h"
#include "games/taxi/driving/EnemyCarDetector.h"
#include "games/taxi/driving/EnemyCarFollowScript.h"
#include "games/taxi/driving/LocationControl.h"
#include "games/taxi/driving/LocationGenerator.h"
#include "games/taxi/driving/ManController.h"
#include "games/taxi/driving/ShadowControl.h"
#include "games/taxi/driving/SpriteAnimator.h"
#include "games/taxi/driving/SpriteChanger.h"
#include "games/taxi/driving/TargetWalker.h"
#include "games/taxi/road/TaxiWorld.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/LayerMask.h"
#include "engine/lib/RichTextMesh.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"

#include <cmath>
#include <functional>

namespace taxi {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Ref;
using engine::Sprite;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Sorting orders (see TaxiWorld.h).
constexpr int PASSENGER_ORDER = 4;
constexpr int TAXI_ORDER = 5;
constexpr int TRAFFIC_ORDER = 6;
constexpr int TRAIN_ORDER = 8;
// Shared by bubble text, cash text and particle bursts. The balloon itself is drawn one lower, at
// 8, the same order as trains.
constexpr int BUBBLE_ORDER = 9;
// Used both to size a texture from units and to create its sprite, so the two cancel out: a truck
// of 1.25 by 3.2 units is painted at 50 by 128 pixels.
constexpr float PIXELS_PER_UNIT = 40.0f;

Color32 ToColor32(const Color& c) {
    // Clamping comes before the cast, since a channel above 1 would not fit in a byte. A value of
    // 0.5 becomes 127.5 and rounds to 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// A sprite painted pixel by pixel: `paint` answers the colour of (x, y) in
// [0, 1]^2, y up.
std::shared_ptr<Sprite> Painted(int width, int height, const std::function<Color(float, float)>& paint) {
    auto texture = engine::Texture2D::Create(width, height, {0, 0, 0, 0});
    // Samples at pixel centres, so a painter isn't asked about exactly 0 or 1. At 32 pixels wide,
    // x runs from 0.015625 to 0.984375.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture->SetPixel32(x, y,
                                ToColor32(paint((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                                                (static_cast<float>(y) + 0.5f) / static_cast<float>(height))));
    texture->Apply();
    return Sprite::Create(texture, PIXELS_PER_UNIT);
}

// Darker or lighter, alpha kept.
Color Shade(const Color& c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// Borders are inclusive, so where two shapes meet, the one tested first in a painter wins.
bool InRect(float x, float y, float x0, float y0, float x1, float y1) {
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// Compares squares to avoid a root. Coordinates are fractions of the texture, so on a sprite that
// isn't square the circle becomes an ellipse: the 0.2 head of a 24 by 32 person is 4.8 pixels in
// radius across and 6.4 up.
bool InCircle(float x, float y, float cx, float cy, float r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// A car seen from above, nose up: body, windscreen, rear window, and lights
// (brake lights lit when `braking`).
std::shared_ptr<Sprite> CarSprite(float widthUnits, float lengthUnits, const Color& body, bool braking) {
    const int w = static_cast<int>(widthUnits * PIXELS_PER_UNIT);
    const int h = static_cast<int>(lengthUnits * PIXELS_PER_UNIT);
    const Color glass{0.15f, 0.2f, 0.28f, 1.0f};
    const Color head{1.0f, 0.97f, 0.75f, 1.0f};
    // Unlit brake lights are still painted, in dark red, so the lit and unlit sprites differ in
    // colour and not in shape.
    const Color brake = braking ? Color{1.0f, 0.1f, 0.1f, 1.0f} : Color{0.45f, 0.08f, 0.08f, 1.0f};
    // The first matching test decides the pixel, so the details are listed before the body that
    // surrounds them. Moving the body test up would hide the lights and glass.
    return Painted(w, h, [=](float x, float y) {
        if (!InRect(x, y, 0.06f, 0.02f, 0.94f, 0.98f))
            return Color{0, 0, 0, 0};
        if (InRect(x, y, 0.1f, 0.93f, 0.3f, 0.98f) || InRect(x, y, 0.7f, 0.93f, 0.9f, 0.98f))
            return head;
        if (InRect(x, y, 0.1f, 0.02f, 0.3f, 0.06f) || InRect(x, y, 0.7f, 0.02f, 0.9f, 0.06f))
            return brake;
        if (InRect(x, y, 0.16f, 0.62f, 0.84f, 0.76f) || InRect(x, y, 0.18f, 0.16f, 0.82f, 0.26f))
            return glass;
        // Distance to the nearest side of the body. Pixels within 0.04 of it are darkened to 75%
        // as an outline. The limit is a fraction, so on a car 40 by 76 pixels the band is about
        // 1.6 pixels wide at the sides and 3 at the nose and tail.
        const float edge = std::min({x - 0.06f, 0.94f - x, y - 0.02f, 0.98f - y});
        return edge < 0.04f ? Shade(body, 0.75f) : body;
    });
}

std::shared_ptr<Sprite> DiscSprite(int pixels, const Color& colour) {
    return Painted(pixels, pixels, [=](float x, float y) {
        return InCircle(x, y, 0.5f, 0.5f, 0.5f) ? colour : Color{0, 0, 0, 0};
    });
}

std::shared_ptr<Sprite> RingSprite(int pixels, const Color& colour) {
    return Painted(pixels, pixels, [=](float x, float y) {
        // The band lies between radius 0.36 and 0.5 of the texture, which is about 9 pixels thick
        // on a 64 pixel ring. The middle stays transparent, so what lies beneath shows through.
        return InCircle(x, y, 0.5f, 0.5f, 0.5f) && !InCircle(x, y, 0.5f, 0.5f, 0.36f) ? colour : Color{0, 0, 0, 0};
    });
}

// A passenger from above: shoulders and head, legs by walking frame (-1 to 1).
std::shared_ptr<Sprite> PersonSprite(const Color& shirt, const Color& skin, float stride) {
    return Painted(24, 32, [=](float x, float y) {
        // The head reaches down to 0.42 and overlaps the shoulders, which go up to 0.56, so it has
        // to be tested first to lie on top.
        if (InCircle(x, y, 0.5f, 0.62f, 0.2f))
            return skin;
        if (InRect(x, y, 0.18f, 0.36f, 0.82f, 0.56f))
            return shirt;
        // Both legs end at 0.36 and the stride moves their lower ends in opposite directions. At
        // stride 1 the left leg starts at 0.30 and the right at 0.14; at -1 they swap, and at 0
        // both start at 0.22.
        const float left = 0.22f + stride * 0.08f;
        const float right = 0.22f - stride * 0.08f;
        if (InRect(x, y, 0.3f, left, 0.44f, 0.36f) || InRect(x, y, 0.56f, right, 0.7f, 0.36f))
            return Color{0.2f, 0.2f, 0.3f, 1.0f};
        return Color{0, 0, 0, 0};
    });
}

std::shared_ptr<Sprite> FaceSprite(const Color& skin, const Color& hair, int mood) {
    return Painted(32, 32, [=](float x, float y) {
        if (!InCircle(x, y, 0.5f, 0.5f, 0.48f))
            return Color{0, 0, 0, 0};
        if (y > 0.72f && InCircle(x, y, 0.5f, 0.5f, 0.48f))
            return hair;
        if (InCircle(x, y, 0.35f, 0.56f, 0.06f) || InCircle(x, y, 0.65f, 0.56f, 0.06f))
            return Color{0.1f, 0.1f, 0.1f, 1.0f};
        // Mood 0 lowers the mouth by 0.03, about one pixel at this size. Other moods share the
        // higher position.
        const float mouth = mood == 0 ? 0.3f : 0.33f;
        if (InRect(x, y, 0.35f, mouth - 0.03f, 0.65f, mouth + 0.03f))
            return Color{0.55f, 0.1f, 0.1f, 1.0f};
        return skin;
    });
}

std::shared_ptr<Sprite> BubbleSprite(float widthUnits, float heightUnits, const Color& colour) {
    // The product is cut to whole pixels, as in CarSprite, so a 3.2 by 1.2 bubble is painted at
    // 128 by 48.
    const int w = static_cast<int>(widthUnits * PIXELS_PER_UNIT);
    const int h = static_cast<int>(heightUnits * PIXELS_PER_UNIT);
    return Painted(w, h, [=](float x, float y) {
        if (InRect(x, y, 0.04f, 0.2f, 0.96f, 0.98f))
            return colour;
        if (y < 0.2f && x > 0.2f && x < 0.2f + (0.2f - y) * 0.8f + 0.05f)
            return colour;
        return Color{0, 0, 0, 0};
    });
}

engine::SpriteRenderer* AddSprite(GameObject* object, std::shared_ptr<Sprite> sprite, int order,
                                  const Color& colour = Color::white()) {
    // The sprite may be null, as for the location icon, which gets its picture later. The colour
    // tints the sprite: white keeps painted colours, and blank sprites take theirs from it.
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = order;
    renderer->color = colour;
    return renderer;
}

engine::RichTextMesh* AddText(GameObject* object, const std::string& text, float size, const Color& colour, int order) {
    auto* label = object->AddComponent<engine::RichTextMesh>();
    label->text = text;
    label->fontSize = size;
    label->color = colour;
    label->sortingOrder = order;
    label->fontStyle = engine::FontStyle::Bold;
    return label;
}

engine::Rigidbody2D* AddBody(GameObject* object, engine::RigidbodyType2D type) {
    auto* body = object->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(type);
    // The road is seen from above, so gravity would drag bodies down the screen.
    body->SetGravityScale(0.0f);
    return body;
}

// Emits all its particles in one burst at time zero: the steady rate is zero and looping is off.
engine::ParticleSystem* AddBurst(GameObject* object, const Color& colour, int count) {
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->main.duration = 0.5f;
    particles->main.loop = false;
    particles->main.startLifetime = engine::MinMaxCurve(0.4f, 0.8f);
    particles->main.startSpeed = engine::MinMaxCurve(2.0f, 4.0f);
    particles->main.startSize = engine::MinMaxCurve(0.12f, 0.25f);
    particles->main.startColor = engine::MinMaxGradient(colour);
    // The object destroys itself when the burst has ended, so a copy needs no clean-up but can't
    // be played again later.
    particles->main.stopAction = engine::ParticleSystemStopAction::Destroy;
    particles->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    particles->emission.rateOverTime = 0.0f;
    particles->emission.bursts = {{0.0f, count}};
    particles->shape.shapeType = engine::ParticleSystemShapeType::Circle;
    particles->shape.radius = 0.2f;
    particles->sortingOrder = BUBBLE_ORDER;
    return particles;
}

// The bubble: a balloon sprite with a SpriteChanger, its text as child 0.
GameObject* BubbleTemplate(Transform* holder, const std::string& name, float width, float height) {
    GameObject* bubble = GameObject::Create(name, holder);
    const auto look = BubbleSprite(width, height, Color::white());
    AddSprite(bubble, look, BUBBLE_ORDER - 1);
    // The changer starts with the same sprite as the renderer, so both agree before any change.
    bubble->AddComponent<SpriteChanger>()->sprite = look;
    GameObject* text = GameObject::Create("Text", bubble->transform());
    // Raised by a tenth of the height because the balloon's body fills 0.2 to 0.98 of the sprite,
    // with the tail beneath.
    text->transform()->SetLocalPosition({0.0f, height * 0.1f, 0.0f});
    auto* label = AddText(text, "", 2.6f, Color{0.1f, 0.1f, 0.15f, 1.0f}, BUBBLE_ORDER);
    // Gives the label the shared emoji set, so bubble text can show emoji inline.
    label->spriteAsset = DrivingContent::EmojiSprites();
    return bubble;
}

// This table and the two after it share one index: entry k of each describes the same vehicle.
// Reordering one alone gives vehicles another's size or speed.
const Color CAR_COLOURS[DrivingContent::VEHICLE_KINDS] = {
    {0.85f, 0.2f, 0.2f, 1.0f},  {0.2f, 0.45f, 0.85f, 1.0f},  {0.25f, 0.7f, 0.3f, 1.0f},   {0.95f, 0.95f, 0.95f, 1.0f},
    {0.2f, 0.2f, 0.22f, 1.0f},  {0.6f, 0.3f, 0.75f, 1.0f},   {0.95f, 0.55f, 0.15f, 1.0f}, {0.55f, 0.6f, 0.65f, 1.0f},
    {0.15f, 0.6f, 0.65f, 1.0f}, {0.75f, 0.65f, 0.45f, 1.0f}, {0.9f, 0.45f, 0.6f, 1.0f},   {0.35f, 0.25f, 0.2f, 1.0f},
};
// Width, then length, in units. The length runs along y because the sprites point nose up.
const Vector2 CAR_SIZES[DrivingContent::VEHICLE_KINDS] = {
    {1.0f, 1.8f}, {1.0f, 1.9f}, {0.95f, 1.7f}, {1.05f, 2.0f}, {1.1f, 2.2f},  {0.9f, 1.6f},
    {1.0f, 1.8f}, {1.1f, 2.1f}, {1.0f, 1.9f},  {1.05f, 2.0f}, {0.95f, 1.7f}, {1.1f, 2.3f},
};
// If VEHICLE_KINDS grows and this table doesn't, the language fills the missing speeds with zero
// and those vehicles get a speed of 0.
const float CAR_SPEEDS[DrivingContent::VEHICLE_KINDS] = {5.0f, 5.5f, 4.5f, 5.0f, 4.0f, 6.0f,
                                                         5.0f, 4.5f, 5.5f, 5.0f, 6.0f, 4.0f};

// Shared by cars and trucks, which differ in size, colour and speed alone. The size drives the
// sprite, roof and collider together, so they stay in proportion.
GameObject* VehicleTemplate(Transform* holder, const std::string& name, const Vector2& size, const Color& colour,
                            float fixedSpeed) {
    GameObject* vehicle = GameObject::Create(name, holder);
    // The train carries the same tag and layer, so code that tells traffic by either treats cars,
    // trucks and trains alike.
    vehicle->tag = "EnemyCar";
    vehicle->SetLayer(ENEMY_CAR_LAYER);
    AddSprite(vehicle, CarSprite(size.x, size.y, colour, false), TRAFFIC_ORDER);
    GameObject* roof = GameObject::Create("Roof", vehicle->transform());
    roof->transform()->SetLocalScale({size.x * 0.55f, size.y * 0.28f, 1.0f});
    AddSprite(roof, Sprite::CreateBlank({100.0f, 100.0f}), TRAFFIC_ORDER, Shade(colour, 0.9f));
    AddBody(vehicle, engine::RigidbodyType2D::Dynamic);
    // Follows the painted body and not the full texture: the body covers 0.88 of the width and
    // 0.96 of the length, the box 0.9 and 0.95. A 1.0 by 1.8 car gets a box of 0.9 by 1.71.
    vehicle->AddComponent<engine::BoxCollider2D>()->SetSize({size.x * 0.9f, size.y * 0.95f});
    auto* control = vehicle->AddComponent<EnemyCarControl>();
    // Both speeds start equal, so the current speed matches the fixed one until something changes
    // it.
    control->FixedSpeed = fixedSpeed;
    control->speed = fixedSpeed;
    // Attached but switched off, so a vehicle doesn't follow a path until this component is
    // enabled.
    vehicle->AddComponent<EnemyCarFollowScript>()->SetEnabled(false);
    return vehicle;
}

std::shared_ptr<Sprite> TrainSpriteOf(const Color& colour) {
    // At 40 pixels per unit this is 1.4 by 6 units, which the 1.3 by 6 collider in TrainTemplate
    // relies on. Change both together.
    return Painted(56, 240, [=](float x, float y) {
        if (!InRect(x, y, 0.05f, 0.0f, 0.95f, 1.0f))
            return Color{0, 0, 0, 0};
        // Repeats the range 0 to 1 three times along the length, giving three carriages. The
        // middle of the train, y 0.5, becomes 1.5 and then 0.5, the middle of the second carriage.
        // Values near 0 or 1 are the dark joints.
        const float car = std::fmod(y * 3.0f, 1.0f);
        if (car < 0.03f || car > 0.97f)
            return Color{0.15f, 0.15f, 0.15f, 1.0f};
        // Splits the inner part of a carriage into stripes of darker paint. At 0.5 the product is
        // 3.0, its fraction 0 and the pixel dark; at 0.6 it is 3.6, the fraction 0.6 is over 0.55
        // and the pixel keeps the body colour.
        if (InRect(x, car, 0.2f, 0.15f, 0.8f, 0.85f) && std::fmod(car * 6.0f, 1.0f) < 0.55f)
            return Shade(colour, 0.7f);
        return colour;
    });
}

} // namespace

void DrivingContent::RegisterLayers() {
    // The name is compared first, so calling this again changes nothing.
    if (engine::LayerMask::LayerToName(ENEMY_CAR_LAYER) != "EnemyCar")
        engine::LayerMask::SetLayerName(ENEMY_CAR_LAYER, "EnemyCar");
}

std::shared_ptr<engine::SpriteAsset> DrivingContent::EmojiSprites() {
    // Built on the first call and kept for the life of the program. Callers get the same object,
    // so a change made through one pointer shows in every label that uses it.
    static std::shared_ptr<engine::SpriteAsset> asset;
    if (asset)
        return asset;
    asset = std::make_shared<engine::SpriteAsset>();
    asset->name = "Emoji";
    for (int i = 0; i < EMOJI_COUNT; ++i) {
        // Runs from 0 to just under 1, and the next line squeezes it into hues 0.12 to 0.22, so
        // the faces stay between yellow and yellow-green.
        const float hue = static_cast<float>(i) / static_cast<float>(EMOJI_COUNT);
        const Color face = Color::HSVToRGB(0.12f + hue * 0.1f, 0.8f, 1.0f);
        const int mood = i % 3;
        asset->sprites.push_back(Painted(32, 32, [=](float x, float y) {
            if (!InCircle(x, y, 0.5f, 0.5f, 0.47f))
                return Color{0, 0, 0, 0};
            if (InCircle(x, y, 0.34f, 0.6f, 0.07f) || InCircle(x, y, 0.66f, 0.6f, 0.07f))
                return Color{0.15f, 0.1f, 0.05f, 1.0f};
            const float smile = mood == 0 ? 0.28f : (mood == 1 ? 0.22f : 0.3f);
            // Distance from a point slightly below the centre. The mouth is the part of a thin
            // ring around that point lying under y 0.42, which makes an upward-curving smile. With
            // mood 0 the radius is 0.28, so its lowest point is near y 0.17; mood 1 gives a
            // tighter arc and mood 2 a wider one.
            const float r = std::sqrt((x - 0.5f) * (x - 0.5f) + (y - 0.45f) * (y - 0.45f));
            if (y < 0.42f && std::fabs(r - smile) < 0.04f)
                return Color{0.6f, 0.15f, 0.1f, 1.0f};
            // Emoji from index 10 on get a red cap at the top, which tells them from earlier ones
            // with the same mood.
            if (i >= 10 && InCircle(x, y, 0.5f, 0.5f, 0.47f) && y > 0.85f)
                return Color{1.0f, 0.3f, 0.4f, 1.0f};
            return face;
        }));
    }
    return asset;
}

std::vector<std::shared_ptr<Sprite>> DrivingContent::LocationIcons() {
    static std::vector<std::shared_ptr<Sprite>> icons;
    // The vector is copied to the caller but its pointers are shared, so a caller may reorder its
    // list without affecting others, though the sprites are the same.
    if (!icons.empty())
        return icons;
    for (int i = 0; i < 8; ++i) {
        const Color colour = Color::HSVToRGB(static_cast<float>(i) / 8.0f, 0.65f, 0.9f);
        // Four marks spread over eight colours keep the icons distinct: icons 1 and 5 both have a
        // dot, but their hues, 1/8 and 5/8, are half the colour wheel apart.
        const int shape = i % 4;
        icons.push_back(Painted(32, 32, [=](float x, float y) {
            if (!InCircle(x, y, 0.5f, 0.5f, 0.48f))
                return Color{0, 0, 0, 0};
            // The marks are a block, a dot, a triangle and a bar with a post on it. The triangle's
            // half-width is 0.3 at y 0.25 and shrinks to nothing at 0.75.
            const bool mark = shape == 0   ? InRect(x, y, 0.3f, 0.25f, 0.7f, 0.7f)
                              : shape == 1 ? InCircle(x, y, 0.5f, 0.5f, 0.2f)
                              : shape == 2
                                  ? (y > 0.25f && y < 0.75f && std::fabs(x - 0.5f) < (0.75f - y) * 0.6f)
                                  : (InRect(x, y, 0.25f, 0.3f, 0.75f, 0.4f) || InRect(x, y, 0.45f, 0.3f, 0.55f, 0.75f));
            return mark ? Color::white() : colour;
        }));
    }
    return icons;
}

std::shared_ptr<Sprite> DrivingContent::CarLook(const Color& body, bool braking) {
    // Uses the same 1.0 by 1.9 units as TaxiTemplate, so the result can replace the taxi's sprite
    // without changing its size. It is painted afresh on each call, so keep the result if it is
    // needed often.
    return CarSprite(1.0f, 1.9f, body, braking);
}

GameObject* DrivingContent::TaxiTemplate(Transform* holder) {
    constexpr float WIDTH = 1.0f;
    constexpr float LENGTH = 1.9f;
    const Color yellow{1.0f, 0.82f, 0.1f, 1.0f};
    GameObject* taxi = GameObject::Create("Car", holder);
    taxi->tag = "Car";
    auto* body = AddSprite(taxi, CarSprite(WIDTH, LENGTH, yellow, false), TAXI_ORDER);
    // Kinematic, so collisions don't push the taxi and its movement is left to code, unlike the
    // dynamic traffic.
    AddBody(taxi, engine::RigidbodyType2D::Kinematic);
    taxi->AddComponent<engine::BoxCollider2D>()->SetSize({WIDTH * 0.9f, LENGTH * 0.95f});

    GameObject* sign = GameObject::Create("TaxiSign", taxi->transform());
    sign->transform()->SetLocalScale({0.45f, 0.18f, 1.0f});
    AddSprite(sign, Sprite::CreateBlank({100.0f, 100.0f}), TAXI_ORDER, Color{0.15f, 0.15f, 0.15f, 1.0f});

    GameObject* glow = GameObject::Create("CarLightShadow", taxi->transform());
    glow->transform()->SetLocalPosition({0.0f, -LENGTH * 0.55f, 0.0f});
    glow->transform()->SetLocalScale({1.6f, 0.5f, 1.0f});
    // One order below the taxi, so the car covers part of the glow behind its tail. It starts
    // inactive, in step with the unlit sprite.
    AddSprite(glow, DiscSprite(32, Color{1.0f, 0.15f, 0.1f, 0.45f}), TAXI_ORDER - 1);
    glow->SetActive(false);

    GameObject* shadow = GameObject::Create("CarShadow", taxi->transform());
    // Reuses the taxi's own sprite. A black tint removes its colours but keeps its outline, at 30%
    // opacity.
    AddSprite(shadow, body->sprite, TAXI_ORDER - 1, Color{0.0f, 0.0f, 0.0f, 0.3f});

    GameObject* smoke = GameObject::Create("CarSmoke", taxi->transform());
    smoke->transform()->SetLocalPosition({0.3f, -LENGTH * 0.5f, 0.0f});
    auto* puffs = smoke->AddComponent<engine::ParticleSystem>();
    puffs->main.startLifetime = engine::MinMaxCurve(0.3f, 0.6f);
    puffs->main.startSpeed = engine::MinMaxCurve(0.3f, 0.8f);
    puffs->main.startSize = engine::MinMaxCurve(0.1f, 0.2f);
    puffs->main.startColor = engine::MinMaxGradient(Color{0.6f, 0.6f, 0.6f, 0.5f});
    // Puffs are simulated in world space, so they stay where they were released and trail behind a
    // moving taxi.
    puffs->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    puffs->emission.rateOverTime = 12.0f;
    puffs->shape.shapeType = engine::ParticleSystemShapeType::Circle;
    puffs->shape.radius = 0.05f;
    puffs->sortingOrder = TAXI_ORDER - 1;

    // The skid mark, money burst and cash text hang from the holder and not from the taxi, so they
    // aren't among its children and don't move or get copied with it. The walker refers to them as
    // templates.
    GameObject* skid = GameObject::Create("SkidMark", holder);
    auto* trail = skid->AddComponent<engine::TrailRenderer>();
    trail->time = 20.0f;
    trail->startWidth = 0.18f;
    trail->endWidth = 0.18f;
    trail->minVertexDistance = 0.15f;
    // Lets the trail's object remove itself once its points, which last 20 seconds, have faded.
    trail->autodestruct = true;
    trail->sortingOrder = 1;

    GameObject* money = GameObject::Create("MoneyParticle", holder);
    AddBurst(money, Color{0.3f, 0.85f, 0.35f, 1.0f}, 14);

    GameObject* cash = GameObject::Create("CashText", holder);
    AddText(cash, "+0", 4.0f, Color{0.15f, 0.75f, 0.25f, 1.0f}, BUBBLE_ORDER);
    // Zero scale hides the text until something scales it up.
    cash->transform()->SetLocalScale(Vector3::zero());

    // Added after the objects it refers to exist, and before the detector, which needs the
    // walker's pointer.
    auto* walker = taxi->AddComponent<TargetWalker>();
    walker->Character = true;
    walker->m_running = true;
    walker->SkidMark = skid;
    walker->SkidMarkColor = engine::Gradient(Color{0.12f, 0.12f, 0.12f, 0.8f}, Color{0.12f, 0.12f, 0.12f, 0.5f});
    // The renderer starts with this very sprite, so the taxi begins with its brake lights off. The
    // lit one has the same size, so swapping them doesn't shift the car.
    walker->LightOffSprite = body->sprite;
    walker->LightOnSprite = CarSprite(WIDTH, LENGTH, yellow, true);
    walker->CarLightShadow = glow;
    walker->CarSmoke = puffs;
    walker->collisoinSprite = RingSprite(64, Color{1.0f, 0.35f, 0.2f, 1.0f});
    walker->MoneyParticle = money;
    walker->CashText = cash;
    walker->CarShadow = shadow;
    taxi->AddComponent<EnemyCarDetector>()->Car = walker;
    taxi->AddComponent<ShadowControl>()->CarShadow = shadow;
    return taxi;
}

std::vector<Ref<GameObject>> DrivingContent::LaneVehicles(Transform* holder, int lane) {
    std::vector<Ref<GameObject>> kinds;
    for (int i = 0; i < VEHICLE_KINDS; ++i) {
        // Starts each lane at a different place in the tables, so neighbouring lanes differ. With
        // twelve kinds, lane 3 and i 10 give 13 % 12 = 1. The lane must not be negative, or k
        // could fall below zero and index outside the tables. Names follow i and not k, so one
        // name stands for different looks across lanes.
        const int k = (i + lane) % VEHICLE_KINDS;
        kinds.push_back(
            VehicleTemplate(holder, "EnemyCar" + std::to_string(i), CAR_SIZES[k], CAR_COLOURS[k], CAR_SPEEDS[k]));
    }
    // Truck colours repeat every six lanes: lane 7 gets hue 1/6, as lane 1 does.
    const Color truck = Color::HSVToRGB(static_cast<float>(lane % 6) / 6.0f, 0.5f, 0.7f);
    // Has to stay the last entry, because the spawner takes the last kind as its truck.
    kinds.push_back(VehicleTemplate(holder, "Truck", {1.25f, 3.2f}, truck, 4.0f));
    return kinds;
}

GameObject* DrivingContent::TrainTemplate(Transform* holder) {
    GameObject* train = GameObject::Create("Train", holder);
    train->tag = "EnemyCar";
    train->SetLayer(ENEMY_CAR_LAYER);
    const auto red = TrainSpriteOf(Color{0.75f, 0.15f, 0.15f, 1.0f});
    const auto blue = TrainSpriteOf(Color{0.2f, 0.35f, 0.75f, 1.0f});
    AddSprite(train, red, TRAIN_ORDER);
    AddBody(train, engine::RigidbodyType2D::Dynamic);
    auto* collider = train->AddComponent<engine::BoxCollider2D>();
    collider->SetSize({1.3f, 6.0f});
    // A trigger reports overlaps without pushing anything, whereas car colliders are left solid.
    collider->SetIsTrigger(true);
    auto* horn = train->AddComponent<engine::AudioSource>();
    // Starts silent, so the horn isn't heard until the volume is raised.
    horn->volume = 0.0f;
    auto* control = train->AddComponent<EnemyCarControl>();
    control->isTrain = true;
    control->FixedSpeed = 7.0f;
    control->speed = 7.0f;
    // The first entry is the sprite already on the renderer, so the train looks right before any
    // choice is made.
    control->TrainSprite = {red, blue};
    control->ASTrain = horn;
    control->TrainHorn = engine::AudioClip::Chirp("TrainHorn", 330.0f, 300.0f, 0.8f, 0.5f);
    return train;
}

std::vector<Ref<GameObject>> DrivingContent::PassengerTemplates(Transform* holder) {
    static const Color SHIRTS[PASSENGERS] = {
        {0.9f, 0.3f, 0.3f, 1.0f},  {0.3f, 0.5f, 0.9f, 1.0f},  {0.3f, 0.75f, 0.4f, 1.0f}, {0.85f, 0.7f, 0.2f, 1.0f},
        {0.6f, 0.35f, 0.8f, 1.0f}, {0.95f, 0.5f, 0.2f, 1.0f}, {0.2f, 0.7f, 0.75f, 1.0f}, {0.9f, 0.45f, 0.65f, 1.0f},
    };
    static const Color SKINS[3] = {{0.98f, 0.84f, 0.7f, 1.0f}, {0.78f, 0.58f, 0.42f, 1.0f}, {0.5f, 0.35f, 0.25f, 1.0f}};
    static const Color HAIR[3] = {{0.25f, 0.15f, 0.08f, 1.0f}, {0.1f, 0.08f, 0.06f, 1.0f}, {0.85f, 0.7f, 0.3f, 1.0f}};
    // Both bubbles are made once, outside the loop, and all passengers refer to the same pair.
    // Changing either template changes it for every passenger.
    GameObject* shortBubble = BubbleTemplate(holder, "InspireText", 3.2f, 1.2f);
    GameObject* wideBubble = BubbleTemplate(holder, "LastLocationInspireText", 5.2f, 1.2f);
    std::vector<Ref<GameObject>> men;
    for (int i = 0; i < PASSENGERS; ++i) {
        const Color skin = SKINS[i % 3];
        GameObject* man = GameObject::Create("Man" + std::to_string(i), holder);
        AddSprite(man, PersonSprite(SHIRTS[i], skin, 0.0f), PASSENGER_ORDER);
        AddBody(man, engine::RigidbodyType2D::Kinematic);
        auto* collider = man->AddComponent<engine::BoxCollider2D>();
        collider->SetSize({0.5f, 0.5f});
        // A trigger, so a passenger can be detected without blocking anyone.
        collider->SetIsTrigger(true);
        auto* frames = man->AddComponent<SpriteAnimator>();
        // One walking cycle: one leg forward, standing, the other leg, standing. The repeated
        // standing frame keeps a loop from jumping straight between the two strides.
        frames->sprites = {PersonSprite(SHIRTS[i], skin, 1.0f), PersonSprite(SHIRTS[i], skin, 0.0f),
                           PersonSprite(SHIRTS[i], skin, -1.0f), PersonSprite(SHIRTS[i], skin, 0.0f)};
        auto* controller = man->AddComponent<ManController>();
        controller->InspireText = shortBubble;
        controller->LastLocationInspireText = wideBubble;
        // Three faces: the last is never drawn.
        controller->_face = {FaceSprite(skin, HAIR[i % 3], 0), FaceSprite(skin, HAIR[(i + 1) % 3], 1),
                             FaceSprite(skin, HAIR[(i + 2) % 3], 0)};
        men.push_back(man);
    }
    return men;
}

GameObject* DrivingContent::LocationTagTemplate(Transform* holder) {
    GameObject* tag = GameObject::Create("LocationPoint", holder);
    GameObject* icon = GameObject::Create("Icon", tag->transform());
    icon->transform()->SetLocalScale({0.8f, 0.8f, 1.0f});
    // Sprite and text stay empty here. LocationControl receives both components below, so it can
    // fill them in.
    auto* iconRenderer = AddSprite(icon, nullptr, 3);
    GameObject* name = GameObject::Create("Name", tag->transform());
    auto* text = AddText(name, "", 2.2f, Color{0.1f, 0.12f, 0.18f, 1.0f}, 3);
    // The controller sits on a child, not on the returned object, so a component lookup on the tag
    // itself won't find it.
    GameObject* control = GameObject::Create("Control", tag->transform());
    auto* location = control->AddComponent<LocationControl>();
    location->LocationIndiator = iconRenderer;
    location->locationText = text;
    return tag;
}

void DrivingContent::FillLocationNames(LocationGenerator& generator) {
    // Eight icons, matching the eight names in each city list below.
    generator.locationSprite = LocationIcons();
    generator.NewYorkLocations = {"Central Park", "Times Square", "Brooklyn Bridge", "Wall Street",
                                  "Harlem",       "Chinatown",    "Fifth Avenue",    "Union Square"};
    generator.LondonLocations = {"Camden Market", "Hyde Park",    "Soho",         "Covent Garden",
                                 "Greenwich",     "Notting Hill", "King's Cross", "Oxford Street"};
    generator.CairoLocations = {"Khan el-Khalili", "Zamalek",     "Tahrir Square", "Old Cairo",
                                "Giza Plateau",    "Cairo Tower", "Al-Azhar Park", "Heliopolis"};
    generator.PisaLocations = {"Piazza dei Miracoli", "Borgo Stretto",    "Lungarno",        "Orto Botanico",
                               "San Rossore",         "Piazza Garibaldi", "Via Santa Maria", "Ponte di Mezzo"};
    generator.Paris_Locations = {"Montmartre", "Le Marais",     "Champs-Elysees", "Latin Quarter",
                                 "Bastille",   "Saint-Germain", "Belleville",     "Opera"};
    generator.SydneyLocations = {"Bondi Beach", "The Rocks", "Darling Harbour", "Manly",
                                 "Surry Hills", "Newtown",   "Circular Quay",   "Taronga Zoo"};
    generator.MoscowLocations = {"Arbat Street",  "Gorky Park",     "Tverskaya",       "Kitay-Gorod",
                                 "Sparrow Hills", "Zamoskvorechye", "Patriarch Ponds", "VDNKh"};
    generator.AgraLocations = {"Agra Fort",       "Kinari Bazaar", "Mehtab Bagh", "Sadar Bazaar",
                               "Itmad-ud-Daulah", "Taj Ganj",      "Agra Cantt",  "Dayal Bagh"};
    generator.SanFranciscoLocqtions = {"Fisherman's Wharf", "Chinatown",    "Mission District", "Nob Hill",
                                       "Haight-Ashbury",    "Union Square", "The Presidio",     "North Beach"};
    generator.BrazilLocations = {"Copacabana", "Ipanema", "Lapa",     "Santa Teresa",
                                 "Botafogo",   "Leblon",  "Maracana", "Centro"};
    generator.LosAngelesLocations = {"Santa Monica", "Venice Beach",  "Downtown",  "Hollywood",
                                     "Silver Lake",  "Griffith Park", "Echo Park", "Malibu"};
    generator.SouthKoreaLocations = {"Myeongdong", "Gangnam", "Insadong",   "Hongdae",
                                     "Itaewon",    "Bukchon", "Dongdaemun", "Yeouido"};
    generator.WashingtonDCLocations = {"Georgetown", "Dupont Circle", "Capitol Hill", "Foggy Bottom",
                                       "Navy Yard",  "Adams Morgan",  "U Street",     "The Wharf"};
    // Indices 0 to 7 fit the icons and each of the name lists. Shortening a list without
    // shortening this one would leave an index past its end. The assignments replace earlier
    // contents, so a repeated call adds no duplicates.
    generator.Location_Index = {0, 1, 2, 3, 4, 5, 6, 7};
}

} // namespace taxi
