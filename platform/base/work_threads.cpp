/*
 * Runs posted work on a fixed number of threads that take it from one queue. Post creates the crew
 * when this process has none, fills up its threads and then queues the work, or runs it itself if
 * there is no thread at all. The crew belongs to the process that started it, so both Post and the
 * destructor compare process ids before they touch its lock or threads.
 */
#include "platform/base/work_threads.h"

#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/log.h"

namespace platform {

struct WorkThreads::Crew {
    void Serve(std::stop_token stop) {
        std::function<void()> work;
        std::unique_lock lock(mutex);
        // The wait returns whether there is work even when a stop ended it, so the stop is checked
        // separately. Otherwise a stopping thread would go on to take queued work.
        while (wake.wait(lock, stop, [&] { return !queue.empty(); }) && !stop.stop_requested()) {
            work = std::move(queue.front());
            queue.pop_front();
            // Work runs without the lock, so that other threads can take theirs and Post can add
            // more meanwhile.
            lock.unlock();
            work();
            work = nullptr;  // What it holds goes now, not while the thread waits for more.
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::function<void()>> queue;
    // Declared after the queue, the condition and the mutex, so that it is destroyed, and its
    // threads joined, before what they use.
    std::vector<std::jthread> threads;
    bool isStartFailureSaid = false;
};

WorkThreads::WorkThreads(std::string_view purpose, int count) : purpose_(purpose), count_(count) {}

WorkThreads::~WorkThreads() {
    if (!crew_) return;
    // The threads are the parent's: here there is no one to join, and the lock may have been held when it forked.
    if (process_ != getpid()) {
        (void)crew_.release();
        return;
    }
    std::deque<std::function<void()>> dropped;
    {
        const std::lock_guard lock(crew_->mutex);
        // Swapped out under the lock but destroyed after it, so that no destructor of queued work
        // runs while the lock is held.
        dropped.swap(crew_->queue);
    }
    dropped.clear();  // What it holds goes before the running work is waited for.
    // Every thread is told before the first is joined. Clearing alone would stop and join them one
    // after another, and the later ones could take new work meanwhile.
    for (std::jthread& thread : crew_->threads) thread.request_stop();
    crew_->threads.clear();
}

void WorkThreads::Post(std::function<void()> work) {
    // A forked child abandons its copy of the crew: destroying it would join threads that do not
    // exist here.
    if (crew_ && process_ != getpid()) (void)crew_.release();
    if (!crew_) {
        crew_ = std::make_unique<Crew>();
        process_ = getpid();
    }
    StartMissingThreads();
    if (crew_->threads.empty()) {
        work();
        return;
    }
    {
        const std::lock_guard lock(crew_->mutex);
        crew_->queue.push_back(std::move(work));
    }
    crew_->wake.notify_one();
}

void WorkThreads::StartMissingThreads() {
    while (static_cast<int>(crew_->threads.size()) < count_) {
        try {
            // The thread gets the crew's own address, which stays the same for as long as the crew
            // lives.
            crew_->threads.emplace_back([crew = crew_.get()](std::stop_token stop) { crew->Serve(stop); });
        } catch (const std::system_error& error) {
            // Said once for each crew, but every failure returns, and the next Post tries again.
            if (std::exchange(crew_->isStartFailureSaid, true)) return;
            const std::string meanwhile =
                crew_->threads.empty()
                    ? "until one starts, the work is done where it is asked"
                    : Format("{0} of {1} do the work until another starts", crew_->threads.size(), count_);
            Log::Warning(Format("Cannot start a thread for {0}: {1}; {2}", purpose_, SystemReason(error.code().value()),
                                meanwhile));
            return;
        }
    }
}

}  // namespace platform
