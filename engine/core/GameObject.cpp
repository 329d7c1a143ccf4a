/*
 * Builds, copies, searches and switches game objects, each owning its components with the
 * transform in slot 0. New objects come from the engine's registry, and attached components are
 * reported to the engine, which runs Awake and OnEnable at once or, inside a BuildScope, when the
 * outermost scope ends. Clone relies on that delay: it checks the original, copies the tree,
 * applies the clone context, links the parent and computes the active state before the copy is
 * woken. SetActive likewise settles the whole subtree first and only then lets the engine notify
 * it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/CanvasMarks.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <stdexcept>

namespace engine {
namespace {
std::uint64_t structureStamp = 1;
} // namespace

std::uint64_t GameObject::StructureStamp() {
    return structureStamp;
}

void GameObject::NoteStructureChanged() {
    ++structureStamp;
}

void GameObject::NoteComponentsChanged() {
    // Drawn from the structure count, so values never repeat across objects.
    componentsStamp = ++structureStamp;
}

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() {
    // Children and parent links were cut by the engine before freeing.
    for (auto& c : components)
        c->MarkFreed();
    components.clear();
}

GameObject* GameObject::Create(std::string objectName, Transform* parent) {
    GameObject* object = Engine::Current().NewObject(std::move(objectName));
    if (!object->transformComponent)
        object->AttachTransform(std::make_unique<Transform>(), ComponentType::Of<Transform>());
    if (parent)
        object->transform()->SetParent(parent, false);
    return object;
}

// Installs the first transform or swaps in a replacement, in both cases at slot 0, which CloneTree
// counts on when it copies the others from slot 1. Unlike Attach, it does not report the component
// to the engine.
void GameObject::AttachTransform(std::unique_ptr<Transform> replacement, const ComponentType& type) {
    Transform* previous = transformComponent;
    replacement->owner = this;
    replacement->componentType = &type;
    Transform* raw = replacement.get();
    if (previous) {
        // Keep the hierarchy and local pose when a subclass replaces it.
        raw->SetLocalPosition(previous->localPosition());
        raw->SetLocalRotation(previous->localRotation());
        raw->SetLocalScale(previous->localScale());
        Transform* parent = previous->parent();
        std::vector<Transform*> kids = previous->children;
        if (parent) {
            auto& siblings = parent->children;
            // Replaced in place to keep the sibling order: A, previous, B becomes A, raw, B.
            for (auto& s : siblings)
                if (s == previous)
                    s = raw;
            raw->parentTransform = parent;
            previous->parentTransform = nullptr;
        }
        for (Transform* kid : kids)
            kid->parentTransform = raw;
        raw->children = std::move(kids);
        // Parent and children now point to raw, so previous is cut loose and marked before the
        // assignment below destroys it.
        previous->children.clear();
        previous->MarkFreed();
        components[0] = std::move(replacement);
    } else {
        components.insert(components.begin(), std::move(replacement));
    }
    NoteComponentsChanged();
    transformComponent = raw;
    CanvasMarks::MarkIfUi(raw);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    Component* raw = component.get();
    raw->owner = this;
    raw->componentType = &type;
    components.push_back(std::move(component));
    NoteComponentsChanged();
    CanvasMarks::MarkIfUi(transformComponent);
    // Comes last: the engine may run Awake in here, which needs owner and componentType set and
    // the component in the list.
    Engine::Current().OnComponentAttached(raw);
    return raw;
}

Component* GameObject::AddComponent(const ComponentType& type) {
    std::unique_ptr<Component> made = type.Create();
    if (!made) {
        LogError(Str("AddComponent: ", type.name(), " cannot be made without arguments"));
        return nullptr;
    }
    // The cast also catches subclasses of Transform; those go in through AttachTransform. The
    // rejected instance is freed on return.
    if (dynamic_cast<Transform*>(made.get())) {
        LogError(Str("AddComponent: '", name, "' already has a transform"));
        return nullptr;
    }
    return Attach(std::move(made), type);
}

Component* GameObject::AddComponentCopy(const Component& source) {
    const ComponentType& type = source.Type();
    if (dynamic_cast<const Transform*>(&source)) {
        LogError(Str("AddComponentCopy: '", name, "' already has a transform"));
        return nullptr;
    }
    std::unique_ptr<Component> copy = type.Copy(source);
    if (!copy) {
        LogError(Str("AddComponentCopy: ", type.name(), " cannot be copied"));
        return nullptr;
    }
    return Attach(std::move(copy), type);
}

Component* GameObject::GetComponent(const ComponentType& type) const {
    for (const auto& c : components)
        if (!c->IsDestroyRequested() && type.Matches(*c))
            return c.get();
    return nullptr;
}

int GameObject::SceneHandle() const {
    // Only the root's kept flag and handle count, so a child moved under a kept root reports the
    // kept handle at once.
    const Transform* root = transformComponent;
    while (root->parent())
        root = root->parent();
    return root->gameObject()->kept ? Engine::KEPT_SCENE_HANDLE : root->gameObject()->sceneHandle;
}

// Under an inactive parent only the flag changes: the changed list stays empty, so the engine has
// nothing to notify.
void GameObject::SetActive(bool active) {
    if (activeFlag == active)
        return;
    activeFlag = active;
    CanvasMarks::MarkIfUi(transformComponent);
    std::vector<GameObject*> changed;
    RefreshActiveInTree(changed);
    Engine::Current().OnHierarchyActiveChanged(changed, active);
}

void GameObject::RefreshActiveInTree(std::vector<GameObject*>& changed) {
    const Transform* parent = transformComponent->parent();
    // An object is active when its own flag and its parent's state are both on. Parents are
    // settled before children, so when a root is switched off, a child whose own flag was already
    // off isn't listed as changed.
    bool now = activeFlag && (!parent || parent->gameObject()->activeInTree);
    if (now != activeInTree) {
        activeInTree = now;
        changed.push_back(this);
    }
    for (Transform* child : transformComponent->children)
        child->gameObject()->RefreshActiveInTree(changed);
}

GameObject* GameObject::Find(const std::string& wanted) {
    // A path "a/b" names a child under a root.
    GameObject* found = nullptr;
    // For "a/b/c" the root must be named a, and the rest, b/c, goes to Transform::Find. Without a
    // slash, objects at any depth match.
    auto slash = wanted.find('/');
    Engine::Current().ForEachObject([&](GameObject& object) {
        if (found || !object.activeInHierarchy())
            return;
        if (slash == std::string::npos) {
            if (object.name == wanted)
                found = &object;
        } else if (!object.transform()->parent() && object.name == wanted.substr(0, slash)) {
            if (Transform* t = object.transform()->Find(wanted.substr(slash + 1)); t && t->gameObject()->activeInTree)
                found = t->gameObject();
        }
    });
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& wanted) {
    GameObject* found = nullptr;
    Engine::Current().ForEachObject([&](GameObject& object) {
        if (!found && object.activeInHierarchy() && object.tag == wanted)
            found = &object;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& wanted) {
    std::vector<GameObject*> found;
    Engine::Current().ForEachObject([&](GameObject& object) {
        if (object.activeInHierarchy() && object.tag == wanted)
            found.push_back(&object);
    });
    return found;
}

// Copies one object and recurses into its children, recording each original with its copy in
// context for the Apply that follows. Callers must hold a BuildScope, or Attach could wake
// half-built copies.
GameObject* GameObject::CloneTree(const GameObject& original, Transform* parent, CloneContext& context) {
    GameObject* copy = Engine::Current().NewObject(original.name);
    const ComponentType& transformType = original.transformComponent->Type();
    std::unique_ptr<Component> transformCopy = transformType.Copy(*original.transformComponent);
    copy->AttachTransform(std::unique_ptr<Transform>(static_cast<Transform*>(transformCopy.release())), transformType);
    context.Map(&original, copy);
    context.Map(original.transformComponent, copy->transformComponent);
    copy->tag = original.tag;
    copy->layerIndex = original.layerIndex;
    copy->activeFlag = original.activeFlag;
    if (parent) {
        // Linked directly rather than through SetParent; appending in the original's child order
        // keeps that order in the copy.
        copy->transformComponent->parentTransform = parent;
        parent->children.push_back(copy->transformComponent);
        NoteStructureChanged();
    }
    // The copy's parent differs from the original's (a RectTransform re-lays itself).
    copy->transformComponent->OnParentChanged();
    for (std::size_t i = 1; i < original.components.size(); ++i) {
        const Component& source = *original.components[i];
        if (source.IsDestroyRequested())
            continue;
        std::unique_ptr<Component> clone = source.Type().Copy(source);
        if (!clone) {
            LogError(Str("Instantiate: ", source.TypeName(), " on '", original.name, "' cannot be copied; skipped"));
            continue;
        }
        context.Map(&source, clone.get());
        copy->Attach(std::move(clone), source.Type());
    }
    for (Transform* child : original.transformComponent->children)
        if (!child->gameObject()->IsDestroyRequested())
            CloneTree(*child->gameObject(), copy->transformComponent, context);
    return copy;
}

namespace {
// A copy that silently lacked a component would misbehave much later; refuse
// the whole copy before anything is made.
void CheckCopyable(const GameObject& original) {
    // Skips what CloneTree skips, so a component already marked for destruction can't block the
    // copy.
    for (const auto& c : original.Components())
        if (!c->IsDestroyRequested() && !c->Type().CanCopy())
            throw std::logic_error(Str("Instantiate: ", c->TypeName(), " on '", original.name,
                                       "' cannot be copied (give it a copy constructor; members that must not be "
                                       "shared can be CopiesEmpty)"));
    for (int i = 0; i < original.transform()->childCount(); ++i)
        if (GameObject* child = original.transform()->GetChild(i)->gameObject(); !child->IsDestroyRequested())
            CheckCopyable(*child);
}
} // namespace

GameObject* GameObject::Clone(const GameObject& original, Transform* parent) {
    // Runs before the scope opens, so a throw leaves no object behind.
    CheckCopyable(original);
    BuildScope scope;
    GameObject* copy = nullptr;
    {
        CloneContext context;
        copy = CloneTree(original, nullptr, context);
        // Apply waits for the whole tree, when every copied object and component has been mapped.
        context.Apply();
    }
    if (parent) { // attached last: the parent may lie inside the original tree
        CanvasMarks::MarkIfUi(parent);
        // If this link were made before the walk, a copy placed inside the original would become
        // one of the children being copied.
        copy->transformComponent->parentTransform = parent;
        parent->children.push_back(copy->transformComponent);
        NoteStructureChanged();
        copy->transformComponent->OnParentChanged();
    }
    // The list isn't needed: Attach has queued the new objects, and the end of the scope reads
    // activeInTree for each component.
    std::vector<GameObject*> ignored;
    copy->activeInTree = !copy->activeFlag; // force a recompute of the whole tree
    copy->RefreshActiveInTree(ignored);
    return copy;
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        LogError("Instantiate: the object to copy is empty");
        return nullptr;
    }
    if (!worldPositionStays || !parent)
        return GameObject::Clone(*original, parent);
    Vector3 position = original->transform()->position();
    Quaternion rotation = original->transform()->rotation();
    // This outer scope keeps the one in Clone from waking the copy: with no other scope open, that
    // one takes the depth from 2 to 1, and the flush waits until the pose is set.
    BuildScope scope;
    GameObject* copy = GameObject::Clone(*original, parent);
    copy->transform()->SetPositionAndRotation(position, rotation);
    return copy;
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    if (!original) {
        LogError("Instantiate: the object to copy is empty");
        return nullptr;
    }
    BuildScope scope;
    GameObject* copy = GameObject::Clone(*original, parent);
    copy->transform()->SetPositionAndRotation(position, rotation);
    return copy;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab)
        return nullptr;
    BuildScope scope;
    // The builder runs inside the scope, so the objects it makes are parented before their Awake.
    // It may return null, which is passed on.
    GameObject* root = prefab();
    if (root && parent)
        root->transform()->SetParent(parent, false);
    return root;
}

BuildScope::BuildScope() {
    Engine::Current().BeginBuildScope();
}
// For the outermost scope this runs the queued Awake and OnEnable calls, so in the functions above
// they happen before the caller gets the new object. Leaving by an exception closes the scope too.
BuildScope::~BuildScope() {
    Engine::Current().EndBuildScope();
}

} // namespace engine
