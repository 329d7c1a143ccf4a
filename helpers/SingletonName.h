#pragma once
// The class name a singleton shows in its object's name. A type may carry it
// as `static constexpr const char* CLASS_NAME`; otherwise the type's own name
// is used, without its namespace.
#include <string>
#include <typeinfo>

namespace helpers {

std::string PlainTypeName(const std::type_info& type);

template <class T> std::string SingletonName() {
    if constexpr (requires { T::CLASS_NAME; })
        return T::CLASS_NAME;
    else
        return PlainTypeName(typeid(T));
}

} // namespace helpers
