// A few long-lived threads that share out the work handed to them, first come first served. Short work started often,
// such as decoding a picture, would otherwise start a thread each time, and the allocator keeps the memory of each
// thread that it saw, long after the thread has gone.
#pragma once

#include <functional>
#include <memory>

namespace platform {

class WorkThreads {
public:
    // The threads start with the first work.
    explicit WorkThreads(int count);
    // Drops the work that has not started, and waits for the work that has.
    ~WorkThreads();
    WorkThreads(const WorkThreads&) = delete;
    WorkThreads& operator=(const WorkThreads&) = delete;

    // `work` owns what it touches, and must not throw. A child of fork has none of its parent's threads: there, the
    // first work starts threads of its own, and what the parent had queued is left to the parent.
    void Post(std::function<void()> work);

private:
    struct Crew;

    int count_;
    int process_ = 0;  // That started the crew.
    std::unique_ptr<Crew> crew_;
};

}  // namespace platform
