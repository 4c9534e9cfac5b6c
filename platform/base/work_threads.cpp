#include "platform/base/work_threads.h"

#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace platform {

struct WorkThreads::Crew {
    void Serve(std::stop_token stop) {
        std::unique_lock lock(mutex);
        while (wake.wait(lock, stop, [&] { return !queue.empty(); }) && !stop.stop_requested()) {
            std::function<void()> work = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            work();
            work = nullptr;  // What it holds goes before the next work starts.
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::function<void()>> queue;
    std::vector<std::jthread> threads;
};

WorkThreads::WorkThreads(int count) : count_(count) {}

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
        dropped.swap(crew_->queue);
    }
    dropped.clear();  // What it holds goes before the running work is waited for.
    for (std::jthread& thread : crew_->threads) thread.request_stop();
    crew_->threads.clear();
}

void WorkThreads::Post(std::function<void()> work) {
    if (crew_ && process_ != getpid()) (void)crew_.release();
    if (!crew_) {
        crew_ = std::make_unique<Crew>();
        process_ = getpid();
        for (int i = 0; i < count_; ++i) {
            crew_->threads.emplace_back([crew = crew_.get()](std::stop_token stop) { crew->Serve(stop); });
        }
    }
    {
        const std::lock_guard lock(crew_->mutex);
        crew_->queue.push_back(std::move(work));
    }
    crew_->wake.notify_one();
}

}  // namespace platform
