/*
 * Keeps a single completion callback and runs it on finishing, or at once when already done.
 */
#include "engine/core/AsyncOperation.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (done) {
        if (callback)
            callback();
        return;
    }
    // A second registration replaces the first.
    completed = std::move(callback);
}

void AsyncOperation::Finish() {
    done = true;
    // Running a local copy lets the callback release this operation, as no member is touched
    // afterwards.
    if (auto callback = std::move(completed))
        callback();
}

} // namespace engine
