#pragma once
// Position, rotation and scale of an object, and its place in the hierarchy
// (children in sibling order). World values are computed through the parents.
#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class Space { World, Self };

// The frame caches (world matrices, kept draw commands, skipped sorts and
// canvas walks) are on unless a test turns them off to compare pixels.
void SetFrameCachesEnabled(bool enabled);
bool FrameCachesEnabled();

class Transform : public Component {
public:
    Transform() = default;
    // A copied transform keeps its local pose but no hierarchy links.
    Transform(const Transform& other);
    ~Transform() override;

    Transform* parent() const { return parentTransform; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    // Direct child by name, or a path "a/b/c".
    Transform* Find(const std::string& path) const;
    void DetachChildren();

    const Vector3& localPosition() const { return localPos; }
    void SetLocalPosition(const Vector3& value);
    const Quaternion& localRotation() const { return localRot; }
    void SetLocalRotation(const Quaternion& value);
    const Vector3& localScale() const { return localScl; }
    void SetLocalScale(const Vector3& value);
    Vector3 localEulerAngles() const { return localRot.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees);
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 forward() const;
    Vector3 up() const;
    Vector3 right() const;
    void SetForward(const Vector3& direction);
    void SetUp(const Vector3& direction);
    void SetRight(const Vector3& direction);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

    // Grows whenever this transform or one of its parents changes; physics
    // and layout compare it against the value they last saw.
    std::uint64_t WorldChangeStamp() const;
    std::uint64_t LocalChangeStamp() const { return changeStamp; }

    // Whether changes here and below count for the canvases (CanvasMarks):
    // rect transforms and the transforms canvases sit on.
    bool IsUiNode() const { return uiNode; }
    void SetUiNode() { uiNode = true; }

protected:
    // Lets subclasses (RectTransform) mark a change of their own values.
    void Touch();
    // Called after the parent changed.
    virtual void OnParentChanged() {}

private:
    friend class GameObject;
    friend class Engine;
    void RemoveChild(Transform* child);
    // A pose write: the stamp moves on every one, the canvases hear only of
    // a value that changed.
    void Moved(bool changed);

    Vector3 localPos{0, 0, 0};
    Quaternion localRot = Quaternion::identity();
    Vector3 localScl{1, 1, 1};
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
    std::uint64_t changeStamp = 1;
    bool uiNode = false;
    // localToWorldMatrix as of world stamp `worldStamp` (0: none yet) under
    // root `worldRoot` (a clone is linked to its parent without a stamp).
    mutable Matrix4x4 worldMatrix;
    mutable std::uint64_t worldStamp = 0;
    mutable const Transform* worldRoot = nullptr;
    // position() kept the same way.
    mutable Vector3 worldPosition;
    mutable std::uint64_t positionStamp = 0;
    mutable const Transform* positionRoot = nullptr;
    // The largest change stamp from here to the root, and the root.
    std::uint64_t ChainStamp(const Transform*& top) const;
};

} // namespace engine
