#pragma once
// Per-request limits of an HTTP GET.
#include <cstddef>

namespace engine {

struct HttpOptions {
    static constexpr float DEFAULT_TIMEOUT_SECONDS = 15.0f;
    static constexpr std::size_t DEFAULT_MAX_BYTES = 8u * 1024u * 1024u;
    static constexpr std::size_t DEFAULT_MAX_PIXELS = 2048u * 2048u;
    static constexpr int DEFAULT_MAX_SIDE = 8192;

    // Whole transfer, connection included, in real seconds.
    float timeoutSeconds = DEFAULT_TIMEOUT_SECONDS;
    // A body larger than this fails the request.
    std::size_t maxBytes = DEFAULT_MAX_BYTES;
    // A texture whose header names more pixels is refused before decoding.
    std::size_t maxPixels = DEFAULT_MAX_PIXELS;
    // ... or a longer side than this.
    int maxSide = DEFAULT_MAX_SIDE;
    // file:// addresses are refused unless the caller asks for them (the
    // bundled promotion list); redirects never lead to a file.
    bool allowFile = false;
};

} // namespace engine
