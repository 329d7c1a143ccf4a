#pragma once
// The targeting gender of an ad request.
namespace engine {

enum class Gender { Unknown, Male, Female };

} // namespace engine
