#include "engine/lib/CompositeDisposable.h"

namespace engine {

void CompositeDisposable::Add(Disposable disposable) {
    if (disposed) {
        disposable.Dispose();
        return;
    }
    items.push_back(std::move(disposable));
}

void CompositeDisposable::Clear() {
    // Moved out first: disposing may add to or clear this composite.
    std::vector<Disposable> ending = std::move(items);
    items.clear();
    for (Disposable& item : ending)
        item.Dispose();
}

void CompositeDisposable::Dispose() {
    disposed = true;
    Clear();
}

} // namespace engine
