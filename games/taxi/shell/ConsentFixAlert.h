#pragma once
// The consent alert's holder; it has no behaviour of its own.
#include "engine/core/Behaviour.h"

namespace taxi {

class ConsentFixAlert : public engine::Behaviour {};

} // namespace taxi
