#pragma once
// A member that a copied component must not share with its original (a
// unique_ptr, a handle to something the original owns): the copy starts with
// an empty value, so the component stays copyable and its Awake makes its own.
#include <utility>

namespace engine {

template <class T> struct CopiesEmpty {
    T value{};

    CopiesEmpty() = default;
    CopiesEmpty(T initial) : value(std::move(initial)) {}
    CopiesEmpty(const CopiesEmpty&) : value() {}
    CopiesEmpty& operator=(const CopiesEmpty&) { return *this; }
    CopiesEmpty(CopiesEmpty&&) = default;
    CopiesEmpty& operator=(CopiesEmpty&&) = default;

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

} // namespace engine
