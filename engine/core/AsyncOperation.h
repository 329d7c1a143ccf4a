#pragma once
// A scene load in the background. Scenes are built in code, so the loading
// itself is done at once (progress 0.9); the switch waits until
// allowSceneActivation is set, then takes effect like any scene load and the
// operation is done (progress 1).
#include <functional>

namespace engine {

class AsyncOperation {
public:
    bool allowSceneActivation = true;

    bool isDone() const { return done; }
    float progress() const { return done ? 1.0f : 0.9f; }
    // Runs once the activation has been ordered (at once when it already is).
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    void Finish();

    bool done = false;
    std::function<void()> completed;
};

} // namespace engine
