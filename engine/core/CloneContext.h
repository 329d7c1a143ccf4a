#pragma once
// While an object tree is copied, every Ref that is copy-constructed records
// itself here; once all copies exist, Refs that pointed into the original tree
// are re-pointed to the matching copy. Refs to objects outside the tree keep
// their target.
#include <unordered_map>
#include <vector>

namespace engine {

class Object;

class CloneContext {
public:
    using Patch = void (*)(void* ref, Object* copy);

    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* Current();

    void Map(const Object* original, Object* copy) { copies[original] = copy; }
    void Record(void* ref, Object* target, Patch patch) { fixups.push_back({ref, target, patch}); }
    // Re-points the recorded Refs and ends recording.
    void Apply();

private:
    struct Fixup {
        void* ref;
        Object* target;
        Patch patch;
    };
    std::unordered_map<const Object*, Object*> copies;
    std::vector<Fixup> fixups;
    CloneContext* previous;
    bool applied = false;
};

} // namespace engine
