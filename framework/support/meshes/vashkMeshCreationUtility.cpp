/*
 * Looks up fixed unit vectors for a face direction, either the normal alone or the three
 * directions from which the quad and triangle builders place their corners.
 */
#include "framework/support/meshes/vashkMeshCreationUtility.h"

namespace vashk {
namespace {
constexpr engine::Vector3 RIGHT{1, 0, 0}, LEFT{-1, 0, 0}, UP{0, 1, 0}, DOWN{0, -1, 0}, FORWARD{0, 0, 1}, BACK{0, 0, -1};
} // namespace

engine::Vector3 vashkMeshCreationUtility::GetMeshCreationAxisVector(EMeshCreationAxis axis) {
    switch (axis) {
    case EMeshCreationAxis::Down:
        return DOWN;
    case EMeshCreationAxis::Forward:
        return FORWARD;
    case EMeshCreationAxis::Back:
        return BACK;
    case EMeshCreationAxis::Right:
        return RIGHT;
    case EMeshCreationAxis::Left:
        return LEFT;
    default:
        return UP;
    }
}

std::array<engine::Vector3, 3> vashkMeshCreationUtility::GetMeshCreationAxisVectors(EMeshCreationAxis axis) {
    // In each row the height crossed with the width gives the normal, as FORWARD x RIGHT = UP; a
    // row that broke this would flip the builders' winding.
    switch (axis) {
    case EMeshCreationAxis::Down:
        return {LEFT, FORWARD, DOWN};
    case EMeshCreationAxis::Forward:
        return {LEFT, UP, FORWARD};
    case EMeshCreationAxis::Back:
        return {RIGHT, UP, BACK};
    case EMeshCreationAxis::Right:
        return {FORWARD, UP, RIGHT};
    case EMeshCreationAxis::Left:
        return {BACK, UP, LEFT};
    default:
        return {RIGHT, FORWARD, UP};
    }
}

} // namespace vashk
