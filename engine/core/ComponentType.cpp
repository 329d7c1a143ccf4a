/*
 * Makes and copies components through the function pointers stored for their type, giving an empty
 * result where there is none.
 */
#include "engine/core/ComponentType.h"

#include "engine/core/Component.h"

#include <cstdlib>
#include <cxxabi.h>

namespace engine {

const std::string& ComponentType::name() const {
    if (typeName.empty()) {
        int status = 0;
        char* demangled = abi::__cxa_demangle(typeId.name(), nullptr, nullptr, &status);
        // The string takes its own copy, so the buffer can be freed; free accepts null after a
        // failure.
        typeName = status == 0 && demangled ? demangled : typeId.name();
        std::free(demangled);
    }
    return typeName;
}

std::unique_ptr<Component> ComponentType::Create() const {
    return create ? create() : nullptr;
}

std::unique_ptr<Component> ComponentType::Copy(const Component& source) const {
    return copy ? copy(source) : nullptr;
}

} // namespace engine
