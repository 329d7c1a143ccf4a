#pragma once
// A handle to an object on the Android side of the platform bridge: its
// class name and, on the desktop stand-in, what it stands for (the package
// of an intent, for instance).
#include <string>

namespace engine {

struct AndroidObject {
    std::string className;
    std::string id;
};

} // namespace engine
