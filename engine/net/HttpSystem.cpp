/*
 * Drives HTTP transfers through one libcurl multi handle on the frame's thread. Start checks an
 * address and queues a Transfer; BeginFrame first collects finished image decodes, then drops
 * abandoned transfers, advances the rest and passes ended ones to Complete. Complete either
 * finishes the request or, for a texture, moves it to the decoding list under a ticket, where
 * FinishDecodes picks it up in a later frame. A request is therefore held by one of the two lists
 * until it ends.
 */
#include "engine/net/HttpSystem.h"

#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/ImageDecodeWorker.h"
#include "engine/render/Texture2D.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>

namespace engine {

namespace {
// Where libcurl's write callback puts the body.
struct BodySink {
    std::vector<std::uint8_t>* body = nullptr;
    std::size_t* received = nullptr;
    std::size_t cap = 0;
    bool overCap = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    std::size_t bytes = size * count;
    // With a cap of 10 and 8 bytes stored, a chunk of 4 is dropped whole and ends the transfer; a
    // body of exactly 10 passes. This also covers servers that announce no length.
    if (sink->body->size() + bytes > sink->cap) {
        sink->overCap = true;
        return 0; // anything but `bytes` aborts the transfer
    }
    sink->body->insert(sink->body->end(), data, data + bytes);
    *sink->received = sink->body->size();
    return bytes;
}

CURLM* Multi(void* handle) {
    return static_cast<CURLM*>(handle);
}

// libcurl's global setup belongs to the process, so it runs once however many systems are created.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Why the address is refused, or empty when libcurl may have it.
std::string CheckAddress(const std::string& url, bool allowFile) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f)
            return "the address holds a space or a control character";
    // "example" has no separator and "://host" has nothing before it; both are refused here.
    std::size_t colon = url.find("://");
    if (url.empty() || colon == std::string::npos || colon == 0)
        return "the address has no scheme";
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme == "http" || scheme == "https")
        return {};
    if (scheme == "file")
        return allowFile ? std::string() : "file:// addresses are not allowed for this request";
    return "the scheme '" + scheme + "' is not supported";
}

bool framesWaitForDecodes = true;
} // namespace

void HttpSystem::SetFramesWaitForDecodes(bool wait) {
    framesWaitForDecodes = wait;
}

// libcurl keeps raw pointers to the sink, the error buffer and the Transfer itself, so the object
// must not move while its handle lives. That is why the list holds unique_ptrs: growing it moves
// only the pointers.
struct HttpSystem::Transfer {
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    BodySink sink;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

HttpSystem::HttpSystem() {
    InitCurlOnce();
    multi = curl_multi_init();
    if (!multi)
        LogError("HTTP: libcurl could not start; every request will fail");
}

HttpSystem::~HttpSystem() {
    // Each easy handle leaves the multi handle before it is freed, and the multi handle goes last.
    for (auto& transfer : transfers) {
        curl_multi_remove_handle(Multi(multi), transfer->easy);
        curl_easy_cleanup(transfer->easy);
        transfer->request->Finish(HttpRequest::Result::ConnectionError, "aborted: the engine stopped");
    }
    transfers.clear();
    // The worker may be reading a body: stop it before the requests go.
    decoder.reset();
    for (auto& [ticket, request] : decoding)
        request->Finish(HttpRequest::Result::ConnectionError, "aborted: the engine stopped");
    decoding.clear();
    if (multi)
        curl_multi_cleanup(Multi(multi));
}

void HttpSystem::Start(const std::shared_ptr<HttpRequest>& request) {
    const HttpOptions& limits = request->limits;
    if (std::string refused = CheckAddress(request->address, limits.allowFile); !refused.empty()) {
        request->Finish(HttpRequest::Result::ConnectionError, refused);
        LogWarning(Str("HTTP GET '", request->address, "' refused: ", refused));
        return;
    }
    // A missing multi handle gives a null easy handle too, so one branch covers both failures.
    CURL* easy = multi ? curl_easy_init() : nullptr;
    if (!easy) {
        request->Finish(HttpRequest::Result::ConnectionError, "libcurl could not start the request");
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->easy = easy;
    // The sink writes straight into the request, which the transfer's shared_ptr keeps alive.
    transfer->sink = {&request->body, &request->received, limits.maxBytes};

    float timeout = limits.timeoutSeconds > 0.0f ? limits.timeoutSeconds : HttpOptions::DEFAULT_TIMEOUT_SECONDS;
    // 1.5 seconds becomes 1500. A tiny value such as 0.0001 rounds to 0, which libcurl takes as no
    // timeout, so the floor is 1 ms.
    long timeoutMs = std::max(1L, static_cast<long>(std::lround(timeout * 1000.0f)));
    curl_easy_setopt(easy, CURLOPT_URL, request->address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, limits.allowFile ? "http,https,file" : "http,https");
    // Stays without "file" even when allowFile is set, so a server cannot redirect a request to a
    // local file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Keeps libcurl from using signals for timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Stops early when the announced length is too large; WriteBody enforces the cap on the bytes
    // that really arrive.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->sink);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "minigames/1.0");
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());

    // Transfer does not free its easy handle, so a failed add has to do it here.
    if (curl_multi_add_handle(Multi(multi), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        request->Finish(HttpRequest::Result::ConnectionError, "libcurl could not queue the request");
        return;
    }
    transfers.push_back(std::move(transfer));
}

void HttpSystem::FinishDecodes() {
    if (!decoder || decoding.empty())
        return;
    for (ImageDecodeWorker::Result& result : decoder->Take(framesWaitForDecodes)) {
        auto it = std::find_if(decoding.begin(), decoding.end(), [&](const auto& d) { return d.first == result.ticket; });
        if (it == decoding.end())
            continue;
        // Taken out before the erase, so the request outlives its list entry while it is being
        // finished.
        std::shared_ptr<HttpRequest> request = std::move(it->second);
        decoding.erase(it);
        if (result.ok) {
            request->image = Texture2D::FromDecoded(result.image);
            request->expected = static_cast<std::int64_t>(request->received);
            request->Finish(HttpRequest::Result::Success, {});
        } else {
            request->Finish(HttpRequest::Result::DataProcessingError, "the image is refused: " + result.error);
        }
    }
}

void HttpSystem::BeginFrame() {
    // Runs before the early return, since decodes can be pending when no transfer is left. A
    // texture whose body arrives below is thus finished in a later frame at the soonest.
    FinishDecodes();
    if (!multi || transfers.empty())
        return;
    // A request nobody holds any more is not worth finishing.
    std::erase_if(transfers, [this](const std::unique_ptr<Transfer>& transfer) {
        // A count of 1 means only this transfer still holds the request. Requests in the decoding
        // list are not dropped this way, because the worker may be reading their bodies.
        if (transfer->request.use_count() > 1)
            return false;
        curl_multi_remove_handle(Multi(multi), transfer->easy);
        curl_easy_cleanup(transfer->easy);
        return true;
    });

    int running = 0;
    curl_multi_perform(Multi(multi), &running);

    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi), &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        // CURLINFO_PRIVATE returns the Transfer pointer stored by Start. The result code is passed
        // by value because the message does not outlive the handle's removal in Complete.
        Transfer* done = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
        if (done)
            Complete(*done, message->data.result);
    }
    // Complete marks an ended transfer by nulling its handle; erasing waits until the message loop
    // is over.
    std::erase_if(transfers, [](const std::unique_ptr<Transfer>& transfer) { return !transfer->easy; });

    for (auto& transfer : transfers) {
        // The length stays -1 while unknown, which progress() reports as 0.
        curl_off_t length = -1;
        curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        transfer->request->expected = length;
    }
}

void HttpSystem::Complete(Transfer& transfer, int curlCode) {
    HttpRequest& request = *transfer.request;
    long code = 0;
    // The status must be read while the easy handle still exists.
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &code);
    request.status = code;
    curl_multi_remove_handle(Multi(multi), transfer.easy);
    curl_easy_cleanup(transfer.easy);
    transfer.easy = nullptr;

    auto result = static_cast<CURLcode>(curlCode);
    // Checked before the general failure, since a transfer stopped by WriteBody also ends with a
    // libcurl error and would otherwise count as a connection error.
    if (transfer.sink.overCap || result == CURLE_FILESIZE_EXCEEDED) {
        request.overLimit = true;
        request.Finish(HttpRequest::Result::DataProcessingError,
                       Str("the body is larger than the limit of ", request.limits.maxBytes, " bytes"));
    } else if (result != CURLE_OK) {
        std::string detail = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(result);
        request.Finish(HttpRequest::Result::ConnectionError, detail);
    } else if (code >= 400) {
        // An HTTP error is a completed transfer to libcurl, so the body the server sent with it
        // remains readable.
        request.Finish(HttpRequest::Result::ProtocolError, Str("HTTP error ", code));
    } else if (request.wantsTexture) {
        if (!decoder)
            decoder = std::make_unique<ImageDecodeWorker>();
        const std::uint64_t ticket = nextTicket++;
        // The job only points at the body; the decoding entry keeps the request, and so the bytes,
        // alive. The request stays InProgress after this return.
        decoder->Push({ticket, &request.body, request.limits.maxPixels, request.limits.maxSide});
        decoding.emplace_back(ticket, transfer.request);
        return;
    } else {
        request.Finish(HttpRequest::Result::Success, {});
    }
    if (request.result() == HttpRequest::Result::Success)
        request.expected = static_cast<std::int64_t>(request.received);
}

} // namespace engine
