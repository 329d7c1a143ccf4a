#pragma once
// The engine module that drives every HttpRequest: one libcurl multi handle,
// advanced without waiting in BeginFrame (phase 1). Completions therefore
// happen on the main thread at a known point of the frame. A texture's body
// is decoded on a worker thread and its request finishes at the start of the
// next frame: in fixed-step runs that frame waits for the decode, so runs
// repeat exactly; the window's frames never wait and take it when it is
// ready. Created on the first request; in-flight requests fail with an error
// when the engine stops.
#include "engine/core/EngineSystem.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class HttpRequest;
class ImageDecodeWorker;

class HttpSystem : public EngineSystem {
public:
    HttpSystem();
    ~HttpSystem() override;
    HttpSystem(const HttpSystem&) = delete;
    HttpSystem& operator=(const HttpSystem&) = delete;

    // Checks the address and hands it to libcurl; a refused address finishes
    // the request at once with an error.
    void Start(const std::shared_ptr<HttpRequest>& request);
    std::size_t ActiveCount() const { return transfers.size() + decoding.size(); }

    // Whether a frame waits for the decodes handed in the frame before (the
    // default, for fixed-step runs); the window turns it off.
    static void SetFramesWaitForDecodes(bool wait);

    void BeginFrame() override;

private:
    struct Transfer;
    void Complete(Transfer& transfer, int curlCode);
    void FinishDecodes();

    void* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
    std::vector<std::pair<std::uint64_t, std::shared_ptr<HttpRequest>>> decoding;
    std::uint64_t nextTicket = 1;
    std::unique_ptr<ImageDecodeWorker> decoder;
};

} // namespace engine
