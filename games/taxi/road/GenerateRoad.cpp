/*
 * Builds the road of a level in one DrawRoad call: two scenery pieces, then a piece for each entry
 * of `RoadTypes` with what the matching `crossingIndex` code asks for, then an ending with the
 * last drop-off and the finish. LayPiece chains a piece to `previousRoad`, and crossings, lines
 * and tags are placed relative to the piece just laid. Crossings are filed under `RoadSegment`,
 * which each drop-off code advances, so traffic can be started and stopped one stretch at a time.
 * `crossingFlag` and `sideFlag` carry an alternation from piece to piece, so the order of calls
 * shapes the result.
 */
#include "games/taxi/road/GenerateRoad.h"

#include "games/taxi/driving/CrossingControl.h"
#include "games/taxi/driving/LocationControl.h"
#include "games/taxi/driving/LocationGenerator.h"
#include "games/taxi/driving/ManSpawner.h"
#include "games/taxi/driving/TargetWalker.h"
#include "games/taxi/road/DropLineControl.h"
#include "games/taxi/road/LastDestinationControl.h"
#include "games/taxi/road/LevelGenerator.h"
#include "games/taxi/road/PathPoints.h"
#include "games/taxi/road/PickUpLineControl.h"
#include "games/taxi/shell/GameCanvasControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace taxi {

using engine::GameObject;
using engine::Vector3;

namespace {

// A missing template is logged and gives null, so callers must check the clone before using it.
GameObject* CloneAt(const engine::Ref<GameObject>& original, engine::Transform* parent) {
    if (!original) {
        engine::LogError("[GenerateRoad] a template is missing");
        return nullptr;
    }
    return engine::Instantiate(original.get(), parent, true);
}

// Both ends are included, so {17, 17} matches 17 alone.
struct Span {
    int from, to;
};
bool In(int value, std::initializer_list<Span> spans) {
    for (const Span& span : spans)
        if (value >= span.from && value <= span.to)
            return true;
    return false;
}
// The sets the tag rules read: X and C of codes, the others of pieces.
bool InX(int code) {
    return In(code, {{5, 25}, {28, 32}});
}
bool InY(int piece) {
    return In(piece, {{12, 13}, {17, 17}, {20, 20}, {22, 26}, {33, 41}});
}
bool InA(int piece) {
    return In(piece, {{4, 7}, {12, 13}, {16, 17}, {19, 19}, {21, 27}, {42, 45}});
}
bool InB(int piece) {
    return In(piece, {{14, 15}, {18, 18}, {20, 20}, {28, 39}});
}
bool InC(int code) {
    return In(code, {{19, 25}, {33, 36}});
}
bool InD(int piece) {
    return In(piece, {{20, 20}, {33, 39}, {46, 47}});
}
bool InE(int piece) {
    return In(piece, {{4, 7}, {16, 16}, {19, 19}, {21, 21}, {27, 27}, {42, 45}});
}

// An index outside the list, -1 included, gives an empty reference, which CloneAt then reports as
// a missing template. `none` is static because a reference to it is returned.
const engine::Ref<GameObject>& Entry(const std::vector<engine::Ref<GameObject>>& list, int index) {
    static const engine::Ref<GameObject> none;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : none;
}

} // namespace

// Maps a turn to the piece that leads into it, for example 4 or 7 to 8. With -1 LayPiece finds no
// template and lays nothing, so the turn chains straight to the piece before.
int GenerateRoad::ConnectorOf(int piece) {
    switch (piece) {
    case 4:
    case 7:
        return 8;
    case 5:
    case 16:
        return 10;
    case 6:
    case 27:
        return 11;
    case 19:
    case 21:
        return 9;
    default:
        return -1;
    }
}

int GenerateRoad::GetCityInfoIndex() const {
    return LevelGenerator::CityIndexOf(LevelGenerator::ReadCurrentLevel());
}

int GenerateRoad::GetLastLoctionIndex() const {
    return LevelGenerator::LastLocationIndexOf(LevelGenerator::ReadCurrentLevel());
}

// Segments count from 0 to 4. Past that the result is null and the callers do nothing: a crossing
// is not filed, and starting or stopping the segment has no effect.
std::vector<engine::Ref<CrossingControl>>* GenerateRoad::SegmentList(int segmentNumber) {
    switch (segmentNumber) {
    case 0:
        return &FirstCrossings;
    case 1:
        return &SeccondCrossings;
    case 2:
        return &ThirdCrossings;
    case 3:
        return &FourthCrossings;
    case 4:
        return &FifthCrossings;
    default:
        return nullptr;
    }
}

// Must run while `RoadSegment` still names the stretch the crossing belongs to. An object without
// a CrossingControl is ignored.
void GenerateRoad::AssignCrosssings(GameObject* crossing) {
    if (!crossing)
        return;
    auto* control = crossing->GetComponent<CrossingControl>();
    if (auto* list = SegmentList(RoadSegment); list && control)
        list->emplace_back(control);
}

void GenerateRoad::SpawnCarForSegment(int segmentNumber) {
    if (auto* list = SegmentList(segmentNumber))
        for (auto& crossing : *list)
            if (crossing)
                crossing->StartSpawningCar();
}

void GenerateRoad::StopSpawnCarForSegment(int segmentNumber) {
    if (auto* list = SegmentList(segmentNumber))
        for (auto& crossing : *list)
            if (crossing)
                crossing->StopSpawningCar();
}

// Pieces become children of this object, and the taxi drives those in child order, so calls must
// come in driving order; other clones go to containers of their own. With `chain` false the caller
// has to position the piece. When cloning fails `previousRoad` is left alone, and the next piece
// closes up to the last one laid.
GameObject* GenerateRoad::LayPiece(int piece, bool chain) {
    GameObject* laid = CloneAt(Entry(Roads, piece), transform());
    if (!laid)
        return nullptr;
    auto* points = laid->GetComponent<PathPoints>();
    if (chain && previousRoad) {
        auto* previous = previousRoad->GetComponent<PathPoints>();
        // The joint lies at the previous position plus that piece's `nextPlaceGap`, and this piece
        // sits its own `placeGap` beyond it. With the previous piece at y 10 and gaps of 4 and 5,
        // this one lands at y 19. A piece without PathPoints counts as having no gap.
        previousPlaceGap = previousRoad->transform()->position() + (previous ? previous->nextPlaceGap : Vector3{});
        currentRoadPlaceGap = points ? points->placeGap : Vector3{};
        laid->transform()->SetPosition(previousPlaceGap + currentRoadPlaceGap);
    }
    previousRoad = laid;
    return laid;
}

void GenerateRoad::WireCrossing(GameObject* crossing) {
    auto* control = crossing ? crossing->GetComponent<CrossingControl>() : nullptr;
    if (!control)
        return;
    // The container and the car are handed over before the crossing is filed, so
    // SpawnCarForSegment finds it prepared.
    control->setCrossingParameters(EnemyCarsContainer.get(), Car.get());
    AssignCrosssings(crossing);
}

// If the template is missing the piece stays bare: the flag is not toggled and nothing is filed.
void GenerateRoad::PlaceCrossing(int templateIndex, int piece, int code, GameObject* laid) {
    GameObject* crossing = CloneAt(Entry(crossings, templateIndex), Crossings ? Crossings->transform() : nullptr);
    if (!crossing)
        return;
    Vector3 at = laid->transform()->position();
    if (code == 5)
        at.x += piece == 12 ? -0.7f : piece == 13 ? 0.7f : 0.0f;
    crossing->transform()->SetPosition(at);
    if (code == 1 || code == 2) {
        // The sign turns with the alternation flag along the road's run; the
        // flag then toggles.
        const bool forward = code == 1 ? (piece == 0 || piece == 8) : (piece == 2 || piece == 10);
        const bool backward = code == 1 ? (piece == 1 || piece == 9) : (piece == 3 || piece == 11);
        // With the flag set, code 1 turns by 90 degrees on piece 0 and by -90 on piece 1; a piece
        // in neither group gets 0.
        const float turn = crossingFlag ? 90.0f : -90.0f;
        const float angle = forward ? turn : backward ? -turn : 0.0f;
        if (auto* control = crossing->GetComponent<CrossingControl>())
            control->setRotationAndPosition(angle);
        // Toggled only after the angle is taken, and after PlaceCode has picked the template from
        // the same value. A code 1 with the flag set takes template 1, and a code 2 following it
        // takes template 2.
        crossingFlag = !crossingFlag;
    }
    WireCrossing(crossing);
}

void GenerateRoad::PlaceCode(int piece, int code, GameObject* laid) {
    const Vector3 at = laid->transform()->position();
    // Decorations.
    if (code == 80) {
        // -1 means no decoration for this piece. Pieces 0 and 1 draw from templates 0 and 1,
        // pieces 2 and 3 from templates 2 and 3, each with one of two opposite angles.
        int entry = -1;
        float angle = 0.0f;
        if (piece == 0 || piece == 1) {
            entry = random.NextRange(0, 2);
            angle = random.NextRange(0, 2) == 0 ? 0.0f : 180.0f;
        } else if (piece == 2 || piece == 3) {
            entry = random.NextRange(2, 4);
            angle = random.NextRange(0, 2) == 0 ? -90.0f : 90.0f;
        }
        if (entry >= 0)
            if (GameObject* deco = CloneAt(Entry(Decos, entry), Decorations ? Decorations->transform() : nullptr)) {
                deco->transform()->SetPosition(at);
                deco->transform()->SetEulerAngles({0.0f, 0.0f, angle});
            }
    }
    if (code == 81 && (piece == 0 || piece == 1))
        if (GameObject* deco = CloneAt(Entry(Decos, 4), Decorations ? Decorations->transform() : nullptr)) {
            deco->transform()->SetPosition(at);
            // A decoration with a CrossingControl gets the car and the container too, and joins
            // the list of the current segment.
            WireCrossing(deco);
        }
    // Crossings.
    switch (code) {
    // These codes take nothing from `crossings`. Without the cases they would reach the default,
    // which uses the code itself as the template index.
    case 0:
    case 3:
    case 4:
    case 75:
    case 76:
    case 80:
    case 81:
        break;
    case 1:
        PlaceCrossing(crossingFlag ? 1 : 0, piece, code, laid);
        break;
    case 2:
        PlaceCrossing(crossingFlag ? 3 : 2, piece, code, laid);
        break;
    case 5:
        // Template 4 serves both flag values, but the flip still changes the variant that the next
        // code 1 or 2 gets.
        crossingFlag = !crossingFlag;
        PlaceCrossing(4, piece, code, laid);
        break;
    case 39:
        PlaceCrossing(random.NextRange(39, 41), piece, code, laid);
        break;
    case 40:
        PlaceCrossing(random.NextRange(41, 43), piece, code, laid);
        break;
    default:
        // Code 7 clones crossings[7]; a code past the end of the list only logs an error.
        PlaceCrossing(code, piece, code, laid);
        break;
    }
    // Pick-up line.
    if (code == 3) {
        // Pieces outside 0 to 3 keep template 0.
        int entry = 0;
        switch (piece) {
        case 0:
            entry = random.NextRange(0, 2);
            break;
        case 1:
            entry = 4;
            break;
        case 2:
            entry = 3;
            break;
        case 3:
            entry = 2;
            break;
        default:
            break;
        }
        if (GameObject* line = CloneAt(Entry(pickUpLines, entry), PickUpPoints ? PickUpPoints->transform() : nullptr)) {
            line->transform()->SetPosition(at);
            if (auto* control = line->GetComponent<PickUpLineControl>()) {
                control->IndexNumber = pickUpCount;
                control->setIndex();
                if (MS)
                    MS->PickUpPoints.emplace_back(control);
            }
        }
        // Counts codes, not clones: a line that could not be made still uses up its number.
        // `dropOffCount` below advances only when a line with its control was made.
        ++pickUpCount;
    }
    // Drop-off line: a crossing on this segment still belongs to the stretch before.
    if (code == 4) {
        ++RoadSegment;
        int entry = 0;
        switch (piece) {
        case 0:
            entry = random.NextRange(0, 2);
            break;
        case 1:
            entry = 3;
            break;
        case 2:
            entry = 2;
            break;
        case 3:
            entry = 4;
            break;
        default:
            break;
        }
        if (GameObject* line = CloneAt(Entry(DropLines, entry), DropOffPoints ? DropOffPoints->transform() : nullptr)) {
            line->transform()->SetPosition(at);
            if (auto* control = line->GetComponent<DropLineControl>()) {
                // The number has to be stored before setIndex, which copies it to the line's `IG`.
                control->IndexNumber = dropOffCount;
                control->setIndex();
                ++dropOffCount;
                if (MS)
                    MS->DropOffPoints.emplace_back(control);
            }
        }
    }
}

// Choices draw from `random` in call order, so a draw added, removed or moved shifts the ones
// after it. Tag offsets draw from `tagRandom` instead.
void GenerateRoad::DrawRoad() {
    // 1-3: the city, the containers, the level's lists.
    if (GCC)
        GCC->cityInfoIndex = GetCityInfoIndex();
    // The containers come first because the clones below are parented to them and every wired
    // crossing is handed `EnemyCarsContainer`.
    PickUpPoints = GameObject::Create("Pick Up Points");
    DropOffPoints = GameObject::Create("Drop Off Points");
    Crossings = GameObject::Create("Crossings");
    Decorations = GameObject::Create("Decos");
    EnemyCarsContainer = GameObject::Create("Enemy Cars");
    if (LG) {
        RoadTypes = LG->RoadType;
        crossingIndex = LG->crossingIndex;
    }
    // 4-6: the side flag of the location tags and the two initial pieces
    // (scenery below the start: nothing drives on them).
    sideFlag = random.NextRange(0, 2) == 1;
    // Both scenery pieces are cloned without a parent and outside LayPiece, so they neither join
    // the driven children nor become `previousRoad`.
    GameObject* first = CloneAt(Entry(Roads, 0), nullptr);
    if (first) {
        first->transform()->SetPosition({0.0f, 0.0f, 0.0f});
        if (auto* points = first->GetComponent<PathPoints>())
            points->DestroyTheFollowPath();
        first->name = "Initial Road 1";
    }
    // One draw in three leaves the start without a tag.
    if (random.NextRange(0, 3) != 0)
        PlaceFirstTag(first);
    if (GameObject* second = CloneAt(Entry(Roads, 0), nullptr)) {
        second->transform()->SetPosition({0.0f, -8.32f, 0.0f});
        if (auto* points = second->GetComponent<PathPoints>())
            points->DestroyTheFollowPath();
        second->name = "Initial Road 2";
    }
    // 7-8: the segments.
    crossingFlag = random.NextRange(0, 2) == 1;
    previousRoad = nullptr;
    // The shorter list decides: a piece without a code, or a code without a piece, is dropped.
    const std::size_t count = std::min(RoadTypes.size(), crossingIndex.size());
    for (std::size_t i = 0; i < count; ++i) {
        const int p = RoadTypes[i];
        const int c = crossingIndex[i];
        const int q = i == 0 ? 0 : RoadTypes[i - 1];
        // The connector goes down first, since the turn has to chain to it. Turn 5 after a piece
        // that is no turn lays 10 and then 5; after another turn it lays 5 alone.
        if (IsTurnPiece(p) && !IsTurnPiece(q))
            LayPiece(ConnectorOf(p), true);
        GameObject* laid = nullptr;
        // The first piece has nothing to chain to, so it is raised by `initialGapY` from where its
        // template puts it.
        if (i == 0) {
            laid = LayPiece(p, false);
            if (laid)
                laid->transform()->SetPosition(laid->transform()->position() + Vector3{0.0f, initialGapY, 0.0f});
        } else {
            laid = LayPiece(p, true);
        }
        if (!laid)
            continue;
        // Here the piece itself is wired as a crossing. This has to precede PlaceCode, where code
        // 4 advances `RoadSegment`.
        if (p == 46 || p == 47 || p == 48)
            WireCrossing(laid);
        PlaceSegmentTag(i, count, laid);
        PlaceCode(p, c, laid);
    }
    // The ending adds the last drop-off point, so it comes before SpawnMen, when `MS` has all its
    // points.
    LayRoadEnd();
    // 10-11: the passengers, and the first stretch's traffic.
    if (MS)
        MS->SpawnMen();
    // Later stretches stay without traffic until SpawnCarForSegment is called for them.
    SpawnCarForSegment(0);
}

// Type 3 lays turn 7 and three pieces 3, type 2 lays turn 4 and three pieces 2, and otherwise
// three pieces 0 follow. The first of the three carries the last drop-off, the second the finish
// and a tag, and the third is plain road.
void GenerateRoad::LayRoadEnd() {
    const int finalOrNormal = GetLastLoctionIndex();
    const int city = GetCityInfoIndex();
    int type = LDC ? LDC->returnPlacementType(finalOrNormal, city) : 0;
    // Type 1 leaves the side open, and one draw settles it as 2 or 3.
    if (type == 1)
        type = random.NextRange(2, 4);
    int endPiece = 0;
    // The templates agree with PlaceCode's choice for the same piece: 4 for piece 3, 2 for piece
    // 2, and 0 or 1 for piece 0.
    int dropTemplate = 0;
    switch (type) {
    case 3:
        LayPiece(7, true);
        endPiece = 3;
        dropTemplate = 4;
        break;
    case 2:
        LayPiece(4, true);
        endPiece = 2;
        dropTemplate = 2;
        break;
    case 0:
        dropTemplate = random.NextRange(0, 2);
        break;
    default:
        break;
    }
    for (int k = 0; k < 3; ++k) {
        GameObject* piece = LayPiece(endPiece, true);
        if (!piece)
            continue;
        const Vector3 at = piece->transform()->position();
        if (k == 0) {
            // Without a line or its control only this step is cut short: `LDC` is not placed or
            // activated, but the remaining pieces, the finish and the tag still follow.
            GameObject* line =
                CloneAt(Entry(DropLines, dropTemplate), DropOffPoints ? DropOffPoints->transform() : nullptr);
            if (!line)
                continue;
            line->transform()->SetPosition(at);
            auto* control = line->GetComponent<DropLineControl>();
            if (!control)
                continue;
            control->IndexNumber = dropOffCount;
            control->setIndex();
            control->SpawnLastPosition();
            if (MS)
                MS->DropOffPoints.emplace_back(control);
            if (LDC) {
                // Without a `DropPoint` the piece's own position is used. Both fields are stored
                // before the object is activated, so they are in place by then.
                LDC->lastDropPosition = control->DropPoint ? control->DropPoint->transform()->position() : at;
                LDC->FinalorNormal = finalOrNormal;
                LDC->PlaceLastPosition(LDC->lastDropPosition, LDC->FinalorNormal);
                LDC->gameObject()->SetActive(true);
            }
        } else if (k == 1) {
            // The finish is an existing object found by its tag and moved, not cloned. If there is
            // none, the end tag is still placed.
            if (GameObject* finish = GameObject::FindWithTag("Finish")) {
                finish->transform()->SetPosition(at);
                const Vector3 angles = piece->transform()->eulerAngles();
                // On a sideways ending the finish moves 5.5 units along x, with the opposite sign
                // to the tag shift in PlaceEndTag. Piece 2 also negates the angles, so 90 becomes
                // -90.
                if (endPiece == 3) {
                    finish->transform()->SetEulerAngles(angles);
                    finish->transform()->SetPosition(at + Vector3{5.5f, 0.0f, 0.0f});
                } else if (endPiece == 2) {
                    finish->transform()->SetEulerAngles(angles * -1.0f);
                    finish->transform()->SetPosition(at + Vector3{-5.5f, 0.0f, 0.0f});
                } else {
                    finish->transform()->SetEulerAngles(angles);
                }
            }
            PlaceEndTag(piece, endPiece);
        }
    }
}

// Without `at` the clone stays where the template puts it. Null means that nothing was cloned or
// that the clone has no LocationControl; the callers here ignore the result.
LocationControl* GenerateRoad::PlaceTag(const std::optional<Vector3>& at, bool alignRight) {
    // The tag is the template's whole object; its control sits on a child.
    if (!LocationPoint || !LoGe)
        return nullptr;
    engine::Transform* control = LocationPoint->transform();
    // A control without a parent is cloned as its own object.
    GameObject* original = control->parent() ? control->parent()->gameObject() : control->gameObject();
    GameObject* tag = CloneAt(original, LoGe->transform());
    if (!tag)
        return nullptr;
    if (at)
        tag->transform()->SetPosition(*at);
    auto* location = tag->GetComponentInChildren<LocationControl>(true);
    if (location)
        location->textAllignMent = alignRight ? TextAllignMent::Right : TextAllignMent::Left;
    return location;
}

void GenerateRoad::PlaceFirstTag(GameObject* piece) {
    if (!piece || !LocationPoint || !LoGe)
        return;
    auto* points = piece->GetComponent<PathPoints>();
    // Stays empty on a piece with fixed pointers, and PlaceTag then does not move the tag.
    std::optional<Vector3> at;
    if (points && !points->FixedLocationPointters)
        at = piece->transform()->position() + points->ReturnPointerPositioin(sideFlag, false) +
             Vector3{0.0f, tagRandom.NextRange(-0.5f, 0.5f), 0.0f};
    PlaceTag(at, sideFlag);
    // The next tag on a straight piece goes to the other side.
    sideFlag = !sideFlag;
}

// Pieces 0 to 3 get at most one tag, on alternating sides, while other pieces get one for each of
// their fixed points. The codes tested first and pieces 8 to 11 get none.
void GenerateRoad::PlaceSegmentTag(std::size_t i, std::size_t count, GameObject* laid) {
    if (!laid || !LocationPoint || !LoGe)
        return;
    const int p = RoadTypes[i];
    const int c = crossingIndex[i];
    if (c == 37 || c == 38 || c == 75 || c == 80 || c == 81 || (p >= 8 && p <= 11))
        return;
    auto* points = laid->GetComponent<PathPoints>();
    const Vector3 position = laid->transform()->position();
    if (p >= 0 && p <= 3) {
        // A code from X here or next door, or a neighbouring piece from Y, leaves this piece
        // without a tag; code 12 on the next piece is enough. The first two pieces and the last
        // one skip the test, which also keeps i - 1 and i + 1 inside the lists.
        if (i >= 2 && i + 1 < count &&
            (InX(crossingIndex[i - 1]) || InX(c) || InX(crossingIndex[i + 1]) || InY(RoadTypes[i - 1]) ||
             InY(RoadTypes[i + 1])))
            return;
        std::optional<Vector3> at;
        if (points && !points->FixedLocationPointters) {
            // The shift runs along the piece: forward past a crossing, either
            // way on a plain piece; a pick-up or drop-off line moves it on.
            const bool vertical = p == 0 || p == 1;
            const float sign = (p == 1 || p == 3) ? -1.0f : 1.0f;
            float shift;
            if (c == 0)
                shift = tagRandom.NextRange(-0.5f, 0.5f);
            else
                shift = sign * (vertical ? tagRandom.NextRange(0.25f, 0.5f) : tagRandom.NextRange(0.5f, 0.75f));
            // Piece 1 with code 3 gets -0.25 to -0.5 and then -0.75, so -1.0 to -1.25 in all.
            // Piece 2 with code 4 gets 1.25 to 1.5.
            if (c == 3 || c == 4)
                shift += sign * 0.75f;
            const Vector3 along = vertical ? Vector3{0.0f, shift, 0.0f} : Vector3{shift, 0.0f, 0.0f};
            at = position + points->ReturnPointerPositioin(sideFlag, c != 0) + along;
        }
        PlaceTag(at, sideFlag);
        // Flips even if PlaceTag made nothing, but not when the neighbour test returned early.
        sideFlag = !sideFlag;
        return;
    }
    const int q = i == 0 ? 0 : RoadTypes[i - 1];
    bool blocked = false;
    // A piece from E, such as 4, gets no tags beside a piece from D, such as 33, whether that
    // comes before or after it.
    if (i >= 2 && InE(p))
        blocked = InD(RoadTypes[i - 1]);
    if (i + 1 < count) {
        const int nextCode = crossingIndex[i + 1];
        // A next code of 5, 19 to 25 or 33 to 36 blocks the tags whatever this piece is.
        blocked = blocked || nextCode == 5 || InC(nextCode);
        if (InE(p))
            blocked = blocked || InD(RoadTypes[i + 1]);
    }
    // After a piece from A, a piece outside B also needs code 76. So 5 after 4 is tagged only with
    // 76, while 14 after 4, or 5 after 0, only has to be unblocked.
    const bool place = InA(q) && !InB(p) ? !blocked && c == 76 : !blocked;
    if (!place || !points || !points->FixedLocationPointters)
        return;
    for (std::size_t k = 0; k < points->FixedPoints.size(); ++k) {
        // A point whose type is 0 or not listed gets left-aligned text. `sideFlag` is neither read
        // nor flipped for fixed points.
        const bool right = k < points->FixedPointTypeIndex.size() && points->FixedPointTypeIndex[k] != 0;
        PlaceTag(position + points->FixedPoints[k], right);
    }
}

// Places the last tag, so `sideFlag` is read but not flipped. The tag moves 2 to 4 units from its
// pointer: towards negative x on piece 3, positive x on piece 2 and positive y on piece 0.
void GenerateRoad::PlaceEndTag(GameObject* piece, int endPiece) {
    if (!piece || !LocationPoint || !LoGe)
        return;
    auto* points = piece->GetComponent<PathPoints>();
    const float r = tagRandom.NextRange(2.0f, 4.0f);
    Vector3 shift;
    if (endPiece == 3)
        shift = {-r, 0.0f, 0.0f};
    else if (endPiece == 2)
        shift = {r, 0.0f, 0.0f};
    else if (endPiece == 0)
        shift = {0.0f, r, 0.0f};
    const Vector3 pointer = points ? points->ReturnPointerPositioin(sideFlag, false) : Vector3::zero();
    PlaceTag(piece->transform()->position() + pointer + shift, sideFlag);
}

} // namespace taxi
