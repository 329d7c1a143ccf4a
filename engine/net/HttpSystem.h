#pragma once
// The engine module that drives every HttpRequest: one libcurl multi handle,
// advanced without waiting in BeginFrame (phase 1). Completions (and their
// texture decoding) therefore happen on the main thread at a known point of
// the frame. Created on the first request; in-flight requests fail with an
// error when the engine stops.
#include "engine/core/EngineSystem.h"

#include <memory>
#include <vector>

namespace engine {

class HttpRequest;

class HttpSystem : public EngineSystem {
public:
    HttpSystem();
    ~HttpSystem() override;
    HttpSystem(const HttpSystem&) = delete;
    HttpSystem& operator=(const HttpSystem&) = delete;

    // Checks the address and hands it to libcurl; a refused address finishes
    // the request at once with an error.
    void Start(const std::shared_ptr<HttpRequest>& request);
    std::size_t ActiveCount() const { return transfers.size(); }

    void BeginFrame() override;

private:
    struct Transfer;
    void Complete(Transfer& transfer, int curlCode);

    void* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

} // namespace engine
