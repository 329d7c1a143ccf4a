/*
 * Creates GET requests, hands them to the running engine's HttpSystem and answers the caller's
 * questions about their state. Get and GetTexture share Launch, and a request counts as done once
 * Finish has set its outcome.
 */
#include "engine/net/HttpRequest.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/HttpSystem.h"

#include <algorithm>

namespace engine {
HttpRequest::HttpRequest(std::string url, HttpOptions options, bool decodeTexture)
    : address(std::move(url)), limits(options), wantsTexture(decodeTexture) {}

std::shared_ptr<HttpRequest> HttpRequest::Launch(const std::string& url, const HttpOptions& options, bool texture) {
    auto request = std::make_shared<HttpRequest>(url, options, texture);
    // The caller still gets a request, already finished with an error, so it needs no null check.
    if (!Engine::Exists()) {
        request->Finish(Result::ConnectionError, "no engine is running to drive the request");
        LogError(Str("HTTP GET '", url, "': ", request->error()));
        return request;
    }
    Engine::Current().System<HttpSystem>().Start(request);
    return request;
}

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url, const HttpOptions& options) {
    return Launch(url, options, false);
}

std::shared_ptr<HttpRequest> HttpRequest::GetTexture(const std::string& url, const HttpOptions& options) {
    return Launch(url, options, true);
}

float HttpRequest::progress() const {
    if (isDone())
        return 1.0f;
    if (expected <= 0)
        return 0.0f;
    // 300 of 1200 bytes gives 0.25; the cap holds when more arrives than was announced.
    return std::min(1.0f, static_cast<float>(static_cast<double>(received) / static_cast<double>(expected)));
}

WaitUntil HttpRequest::Wait() const {
    // A weak handle keeps a waiting routine from holding the request alive, and the wait also ends
    // if the request is gone.
    std::weak_ptr<const HttpRequest> self = weak_from_this();
    return WaitUntil{[self] {
        auto request = self.lock();
        return !request || request->isDone();
    }};
}

void HttpRequest::Finish(Result result, std::string error) {
    outcome = result;
    errorText = std::move(error);
}

} // namespace engine
