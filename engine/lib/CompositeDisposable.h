#pragma once
// Holds several subscriptions and ends them together (on Dispose, Clear or
// destruction). Once disposed, anything added is disposed at once.
#include "engine/lib/Disposable.h"

#include <vector>

namespace engine {

class CompositeDisposable {
public:
    CompositeDisposable() = default;
    // A copy holds nothing (a copied component makes its own subscriptions).
    CompositeDisposable(const CompositeDisposable&) {}
    CompositeDisposable& operator=(const CompositeDisposable& other) {
        if (this != &other)
            Clear();
        return *this;
    }
    ~CompositeDisposable() { Dispose(); }

    void Add(Disposable disposable);
    // Ends every held subscription; the composite stays usable.
    void Clear();
    // Ends every held subscription and every one added later.
    void Dispose();
    bool IsDisposed() const { return disposed; }
    std::size_t Count() const { return items.size(); }

private:
    std::vector<Disposable> items;
    bool disposed = false;
};

} // namespace engine
