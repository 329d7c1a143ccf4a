/*
 * Answers a component's queries through its owning GameObject and passes switch changes to the
 * engine. transform() and RefreshLifecycle() accept a component without an owner; name(), tag()
 * and CompareTag() need one.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace engine {

Transform* Component::transform() const {
    return owner ? owner->transform() : nullptr;
}
const std::string& Component::name() const {
    return owner->name;
}
const std::string& Component::tag() const {
    return owner->tag;
}
bool Component::CompareTag(const std::string& other) const {
    return owner->tag == other;
}

std::string Component::TypeName() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    // __cxa_demangle allocates with malloc, hence free as the deleter; on failure the mangled name
    // is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

void Component::RefreshLifecycle() {
    if (owner && Engine::Exists())
        Engine::Current().RefreshComponent(this);
}

} // namespace engine
