#pragma once
// While an object tree is copied, every Ref that is copied (constructed or
// assigned) records where it lives; once all copies exist, Refs that pointed
// into the original tree are re-pointed to the matching copy. Refs to objects
// outside the tree keep their target. A recorded Ref that is moved hands its
// record to its new place and one that is destroyed removes it, so a copy
// constructor may pass Refs by value, assign them or keep them in growing
// containers: only Refs still alive when the copy ends are patched.
#include <unordered_map>

namespace engine {

class Object;

class CloneContext;
namespace clone_detail {
inline thread_local CloneContext* current = nullptr;
}

class CloneContext {
public:
    using Patch = void (*)(void* ref, Object* copy);

    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* Current() { return clone_detail::current; }

    void Map(const Object* original, Object* copy) { copies[original] = copy; }
    void Record(void* ref, Object* target, Patch patch) { fixups[ref] = {target, patch}; }
    void Forget(void* ref) {
        if (!fixups.empty())
            fixups.erase(ref);
    }
    void Moved(void* from, void* to);
    // Re-points the recorded Refs and ends recording.
    void Apply();

private:
    struct Fixup {
        Object* target;
        Patch patch;
    };
    std::unordered_map<const Object*, Object*> copies;
    std::unordered_map<void*, Fixup> fixups; // by the Ref's address
    CloneContext* previous;
    bool applied = false;
};

} // namespace engine
