/*
 * Runs image decodes one at a time on its own thread. Push queues a job and wakes Run, which
 * stores a result that Take hands back; one mutex guards the queue, results, counter and stop
 * flag.
 */
#include "engine/net/ImageDecodeWorker.h"

namespace engine {

// The thread is the last member declared, so everything Run uses is constructed before it starts.
ImageDecodeWorker::ImageDecodeWorker() : thread([this] { Run(); }) {}

ImageDecodeWorker::~ImageDecodeWorker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        jobs.clear();
    }
    wake.notify_all();
    thread.join();
}

void ImageDecodeWorker::Push(Job job) {
    {
        std::lock_guard lock(mutex);
        jobs.push_back(job);
        ++outstanding;
    }
    wake.notify_one();
}

std::vector<ImageDecodeWorker::Result> ImageDecodeWorker::Take(bool waitForAll) {
    std::unique_lock lock(mutex);
    // Untaken results count as outstanding too: with 3 jobs pushed and 1 result stored, this waits
    // for 2 more.
    if (waitForAll)
        finished.wait(lock, [this] { return results.size() == outstanding; });
    std::vector<Result> taken;
    taken.swap(results);
    outstanding -= taken.size();
    return taken;
}

std::size_t ImageDecodeWorker::Outstanding() const {
    std::lock_guard lock(mutex);
    return outstanding;
}

void ImageDecodeWorker::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping)
                return;
            job = jobs.front();
            jobs.pop_front();
        }
        Result result;
        result.ticket = job.ticket;
        // Decoding happens outside the lock, so Push is not held up by a slow image.
        result.ok = ImageDecoder::Decode(job.bytes->data(), job.bytes->size(), job.maxPixels, result.image,
                                         result.error, job.maxSide);
        {
            std::lock_guard lock(mutex);
            results.push_back(std::move(result));
        }
        finished.notify_all();
    }
}

} // namespace engine
