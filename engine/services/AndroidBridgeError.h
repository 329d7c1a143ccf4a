#pragma once
// What a failing platform-bridge call throws; callers catch it and go on.
#include <stdexcept>

namespace engine {

class AndroidBridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
