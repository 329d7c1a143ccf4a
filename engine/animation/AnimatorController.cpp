/*
 * Fills a controller with parameters and layers; each layer sits behind its own pointer, so a
 * reference returned by AddLayer stays valid when more layers are added.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace engine {

AnimatorController::AnimatorController() {
    AddLayer("Base Layer");
}

void AnimatorController::AddParameter(const std::string& parameterName, AnimatorControllerParameterType type) {
    AnimatorControllerParameter parameter;
    parameter.name = parameterName;
    parameter.type = type;
    AddParameter(std::move(parameter));
}

// Compares hashes and not names, because animators look parameters up by hash and need one entry
// for each. On a clash the first definition stays.
void AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
    parameter.nameHash = Animator::StringToHash(parameter.name);
    for (const auto& p : parameterList)
        if (p.nameHash == parameter.nameHash) {
            LogWarning(Str("Animator controller '", name, "' already has a parameter '", parameter.name, "'"));
            return;
        }
    parameterList.push_back(std::move(parameter));
}

AnimatorControllerLayer& AnimatorController::AddLayer(const std::string& layerName) {
    layerList.push_back(std::make_unique<AnimatorControllerLayer>(layerName));
    return *layerList.back();
}

} // namespace engine
