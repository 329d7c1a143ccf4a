/*
 * Keeps each object's local pose and parent/child links, and derives world position, rotation,
 * scale and matrices by walking up the parents. Writes to the pose or the hierarchy end in a fresh
 * change stamp, taken from one counter shared by all transforms. Reads of the world position and
 * matrix compare the largest stamp up to the root with the one they cached, so a parent's change
 * reaches its children without visiting them. World setters convert into the parent's space and
 * then go through the local setters, which also tell the canvases. Code that writes a local field
 * directly must call Touch afterwards, as SetParent does.
 */
#include "engine/core/Transform.h"

#include "engine/core/CanvasMarks.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {
// One counter for all transforms, so a new stamp exceeds every older one and raises the maximum of
// any chain it lies on. Separate counters would let a parent's small stamp hide behind a child's
// larger one. Starts at 2 because a new transform holds 1 and an empty cache 0.
std::uint64_t nextStamp = 2;
bool frameCaches = true;
} // namespace

// Stamps advance whether or not the caches are on, so a change made while they are off still
// invalidates older entries once they are on again.
void SetFrameCachesEnabled(bool enabled) {
    frameCaches = enabled;
}
bool FrameCachesEnabled() {
    return frameCaches;
}

// The stamp and the cache fields are left out and take their defaults (1 and 0), so the copy works
// out its own world values instead of reusing those of the source.
Transform::Transform(const Transform& other)
    : Component(other), localPos(other.localPos), localRot(other.localRot), localScl(other.localScl),
      uiNode(other.uiNode) {}

Transform::~Transform() = default;

void Transform::Touch() {
    changeStamp = nextStamp++;
    CanvasMarks::MarkIfUi(this);
}

void Transform::Moved(bool changed) {
    if (changed)
        Touch();
    else
        changeStamp = nextStamp++;
}

// The maximum over the chain: with stamps 5 here, 9 on the parent and 7 on the root the answer is
// 9, and a later change to the root might make it 12.
std::uint64_t Transform::WorldChangeStamp() const {
    std::uint64_t stamp = changeStamp;
    for (const Transform* p = parentTransform; p; p = p->parentTransform)
        stamp = std::max(stamp, p->changeStamp);
    return stamp;
}

// Relinks first and then, if the world pose stays, solves for the local values under the new
// parent. Without worldPositionStays the local values are untouched, so the object moves with its
// new parent's space. Setting the current parent again does nothing.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform)
        return;
    // IsChildOf counts the transform itself, so this also refuses making it its own parent. A
    // cycle would make each walk up to the root endless.
    if (newParent && newParent->IsChildOf(this)) {
        LogError("SetParent: a transform cannot become a child of its own child");
        return;
    }
    GameObject* object = gameObject();
    const int handleBefore = object ? object->SceneHandle() : 0;
    // Must be read before the links change, since all three are computed through the old parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    // Leaving a UI tree changes it as much as joining one (Touch marks that).
    CanvasMarks::MarkIfUi(parentTransform);
    if (parentTransform)
        parentTransform->RemoveChild(this);
    parentTransform = newParent;
    if (newParent)
        newParent->children.push_back(this);
    GameObject::NoteStructureChanged();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
        // A zero parent scale cannot be divided out, so the world value is stored as it is.
        // Otherwise a world scale of 6 under a parent scale of 2 gives a local 3.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScl = Vector3(safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                           safeDiv(worldScale.z, parentScale.z));
    }
    // Covers the direct write to localScl and the case where no pose setter ran; the new stamp is
    // what invalidates world values cached under the old parent.
    Touch();
    if (object) { // the object moves to its new root's scene
        // An object detached to the root stays in the scene it was in.
        object->sceneHandle = newParent ? newParent->gameObject()->SceneHandle() : handleBefore;
        // Only a root carries the flag: it is cleared under a parent and set again when an object
        // leaves a kept tree.
        object->kept = !newParent && handleBefore == Engine::KEPT_SCENE_HANDLE;
    }
    // Tested after the engine calls, so the virtual call is skipped if this transform did not
    // outlive them.
    Ref<Transform> alive(this);
    if (object && Engine::Exists()) {
        Engine::Current().OnReparented(object);
        std::vector<GameObject*> changed;
        object->RefreshActiveInTree(changed);
        if (!changed.empty())
            Engine::Current().OnHierarchyActiveChanged(changed, object->activeInHierarchy());
    }
    if (alive)
        OnParentChanged();
}

// Edits only the list; the child's own parent pointer is left for SetParent to overwrite.
void Transform::RemoveChild(Transform* child) {
    std::erase(children, child);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parentTransform)
        t = t->parentTransform;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        LogError(Str("Transform child out of bounds: ", index));
        return nullptr;
    }
    return children[static_cast<std::size_t>(index)];
}

// For a root, counts the roots visited before this one; without an engine the answer is 0.
int Transform::GetSiblingIndex() const {
    if (!parentTransform) {
        // Roots are ordered by creation.
        int index = 0;
        bool found = false;
        if (Engine::Exists())
            Engine::Current().ForEachObject([&](GameObject& o) {
                // Returning only skips this object and the walk goes on, hence the found flag to
                // stop the counting.
                if (found || o.transform()->parent())
                    return;
                if (&o == gameObject())
                    found = true;
                else
                    ++index;
            });
        return index;
    }
    const auto& siblings = parentTransform->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index is the final position, as the transform is taken out before clamping: moving A to 2 in
// [A, B, C] leaves [B, C] and gives [B, C, A]. Roots have no list to reorder, so nothing happens.
void Transform::SetSiblingIndex(int index) {
    if (!parentTransform)
        return;
    auto& siblings = parentTransform->children;
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    Touch();
}

void Transform::SetAsLastSibling() {
    if (parentTransform)
        SetSiblingIndex(static_cast<int>(parentTransform->children.size()));
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parentTransform)
        if (t == other)
            return true;
    return false;
}

// Resolves one path segment per call and recurses with the rest. The first child with a matching
// name decides the result, so later siblings of the same name are not searched.
Transform* Transform::Find(const std::string& path) const {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* child : children)
        if (child->gameObject()->name == head)
            return slash == std::string::npos ? child : child->Find(path.substr(slash + 1));
    return nullptr;
}

void Transform::DetachChildren() {
    // Works on a copy because SetParent erases each child from the list being walked.
    auto kids = children;
    for (Transform* child : kids)
        child->SetParent(nullptr, true);
}

// The comparison has to come before the assignment, which overwrites the old value.
void Transform::SetLocalPosition(const Vector3& value) {
    bool same = CanvasMarks::Same(localPos, value);
    localPos = value;
    Moved(!same);
}
void Transform::SetLocalRotation(const Quaternion& value) {
    bool same = CanvasMarks::Same(localRot, value);
    localRot = value;
    Moved(!same);
}
void Transform::SetLocalScale(const Vector3& value) {
    bool same = CanvasMarks::Same(localScl, value);
    localScl = value;
    Moved(!same);
}
void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(Quaternion::Euler(degrees));
}

std::uint64_t Transform::ChainStamp(const Transform*& top) const {
    // Stamps only grow, so the largest along the chain moves whenever any
    // link (or the chain itself, through SetParent) changes.
    std::uint64_t stamp = changeStamp;
    for (top = this; top->parentTransform; top = top->parentTransform)
        stamp = std::max(stamp, top->parentTransform->changeStamp);
    return stamp;
}

// A root answers directly. Otherwise the cached value holds only if both the stamp and the root
// match, as a new link made without a stamp may show only in the root.
Vector3 Transform::position() const {
    if (!parentTransform)
        return localPos;
    std::uint64_t stamp = 0;
    const Transform* top = nullptr;
    if (frameCaches) {
        stamp = ChainStamp(top);
        if (stamp == positionStamp && top == positionRoot)
            return worldPosition;
    }
    const Vector3 world = parentTransform->TransformPoint(localPos);
    if (frameCaches) {
        worldPosition = world;
        positionStamp = stamp;
        positionRoot = top;
    }
    return world;
}
void Transform::SetPosition(const Vector3& value) {
    SetLocalPosition(parentTransform ? parentTransform->InverseTransformPoint(value) : value);
}
Quaternion Transform::rotation() const {
    return parentTransform ? parentTransform->rotation() * localRot : localRot;
}
// Solves parent * local = value for local, hence the inverse on the left.
void Transform::SetRotation(const Quaternion& value) {
    SetLocalRotation(parentTransform ? Quaternion::Inverse(parentTransform->rotation()) * value : value);
}
void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(Quaternion::Euler(degrees));
}
// Multiplies the scales per axis and ignores rotation, so the skew of a rotated child under a
// non-uniform parent scale is not represented.
Vector3 Transform::lossyScale() const {
    Vector3 scale = localScl;
    for (const Transform* p = parentTransform; p; p = p->parentTransform)
        scale = Vector3::Scale(scale, p->localScl);
    return scale;
}
void Transform::SetPositionAndRotation(const Vector3& newPosition, const Quaternion& newRotation) {
    SetPosition(newPosition);
    SetRotation(newRotation);
}

Vector3 Transform::forward() const {
    return rotation() * Vector3::forward();
}
Vector3 Transform::up() const {
    return rotation() * Vector3::up();
}
Vector3 Transform::right() const {
    return rotation() * Vector3::right();
}
// This and the next two setters build the rotation from fixed world axes, so the current roll
// around the given direction is not kept.
void Transform::SetForward(const Vector3& direction) {
    SetRotation(Quaternion::LookRotation(direction, Vector3::up()));
}
void Transform::SetUp(const Vector3& direction) {
    SetRotation(Quaternion::FromToRotation(Vector3::up(), direction));
}
void Transform::SetRight(const Vector3& direction) {
    SetRotation(Quaternion::FromToRotation(Vector3::right(), direction));
}

// The recursion fills the cache of each ancestor on the way, so siblings read afterwards reuse
// their parent's matrix.
Matrix4x4 Transform::localToWorldMatrix() const {
    std::uint64_t stamp = 0;
    const Transform* top = nullptr;
    if (frameCaches) {
        stamp = ChainStamp(top);
        if (stamp == worldStamp && top == worldRoot)
            return worldMatrix;
    }
    Matrix4x4 local = Matrix4x4::TRS(localPos, localRot, localScl);
    Matrix4x4 world = parentTransform ? parentTransform->localToWorldMatrix() * local : local;
    if (frameCaches) {
        worldMatrix = world;
        worldStamp = stamp;
        worldRoot = top;
    }
    return world;
}
Matrix4x4 Transform::worldToLocalMatrix() const {
    return localToWorldMatrix().inverse();
}

// Scales, rotates, then moves, and hands the result to the parent: point (3, 0, 0) with scale 2
// and position (1, 0, 0) becomes (7, 0, 0).
Vector3 Transform::TransformPoint(const Vector3& point) const {
    Vector3 local = localRot * Vector3::Scale(point, localScl) + localPos;
    return parentTransform ? parentTransform->TransformPoint(local) : local;
}
// Undoes the steps in reverse, outermost parent first: (7 - 1) / 2 gives 3 again. An axis with
// zero scale has no inverse and yields 0.
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    Vector3 inParent = parentTransform ? parentTransform->InverseTransformPoint(point) : point;
    Vector3 unrotated = Quaternion::Inverse(localRot) * (inParent - localPos);
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return Vector3(safeDiv(unrotated.x, localScl.x), safeDiv(unrotated.y, localScl.y),
                   safeDiv(unrotated.z, localScl.z));
}
// Applies rotation only, so scale does not alter the length; TransformVector applies scale too,
// but no position.
Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return rotation() * direction;
}
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}
Vector3 Transform::TransformVector(const Vector3& vector) const {
    Vector3 local = localRot * Vector3::Scale(vector, localScl);
    return parentTransform ? parentTransform->TransformVector(local) : local;
}
Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    Vector3 inParent = parentTransform ? parentTransform->InverseTransformVector(vector) : vector;
    Vector3 unrotated = Quaternion::Inverse(localRot) * inParent;
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return Vector3(safeDiv(unrotated.x, localScl.x), safeDiv(unrotated.y, localScl.y),
                   safeDiv(unrotated.z, localScl.z));
}

// Self moves along the transform's own axes but in world units, since TransformDirection leaves
// scale out.
void Transform::Translate(const Vector3& translation, Space relativeTo) {
    if (relativeTo == Space::World)
        SetPosition(position() + translation);
    else
        SetPosition(position() + TransformDirection(translation));
}

// Multiplying on the right turns about the transform's own axes, on the left about the world's.
void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    Quaternion delta = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRot * delta);
    else
        SetRotation(delta * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self)
        SetLocalRotation(localRot * Quaternion::AngleAxis(angle, axis));
    else
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

// Orbits and turns by the same angle: 180 degrees about the y axis through the origin takes (1, 0,
// 0) to (-1, 0, 0).
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 direction = worldPosition - position();
    // Squared length, so targets nearer than 1e-6 units give no usable direction and the rotation
    // stays.
    if (direction.sqrMagnitude() < 1e-12f)
        return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

} // namespace engine
