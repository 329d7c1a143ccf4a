/*
 * Matches a state snapshot against names and tags by comparing hashes, so the snapshot carries no
 * strings.
 */
#include "engine/animation/AnimatorStateInfo.h"

#include "engine/animation/Animator.h"

namespace engine {

bool AnimatorStateInfo::IsName(const std::string& name) const {
    int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(const std::string& tag) const {
    return Animator::StringToHash(tag) == tagHash;
}

} // namespace engine
