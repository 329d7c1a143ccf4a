#pragma once
// Decodes downloaded images on a thread of its own, so the frame that
// receives a body never spends the decode. Jobs are numbered as they are
// handed in; results come back in that order. Whoever hands in a job keeps
// its bytes alive and unchanged until its result is taken.
#include "engine/render/ImageDecoder.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class ImageDecodeWorker {
public:
    struct Job {
        std::uint64_t ticket = 0;
        const std::vector<std::uint8_t>* bytes = nullptr;
        std::size_t maxPixels = 0;
        int maxSide = ImageDecoder::MAX_SIDE;
    };
    struct Result {
        std::uint64_t ticket = 0;
        bool ok = false;
        DecodedImage image;
        std::string error;
    };

    ImageDecodeWorker();
    // Finishes the job in hand, drops the others and joins the thread.
    ~ImageDecodeWorker();
    ImageDecodeWorker(const ImageDecodeWorker&) = delete;
    ImageDecodeWorker& operator=(const ImageDecodeWorker&) = delete;

    void Push(Job job);
    // The results ready now; with `waitForAll`, first waits until every job
    // handed in so far has one.
    std::vector<Result> Take(bool waitForAll);
    // Jobs handed in whose result has not been taken.
    std::size_t Outstanding() const;

private:
    void Run();

    mutable std::mutex mutex;
    std::condition_variable wake;     // a job arrived, or stop
    std::condition_variable finished; // a result arrived
    std::deque<Job> jobs;
    std::vector<Result> results;
    std::size_t outstanding = 0;
    bool stopping = false;
    std::thread thread;
};

} // namespace engine
