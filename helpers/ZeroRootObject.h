#pragma once
// A marker component; it has no behaviour.
#include "engine/core/Behaviour.h"

namespace helpers {

class ZeroRootObject : public engine::Behaviour {};

} // namespace helpers
