/*
 * Swaps the shared mesh for a private copy on first access, but adopts one given to SetMesh
 * uncopied.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!ownsMesh) {
        sharedMesh = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : Mesh::Create();
        ownsMesh = true;
    }
    return sharedMesh;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> value) {
    sharedMesh = std::move(value);
    ownsMesh = true;
}

} // namespace engine
