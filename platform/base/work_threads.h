// A few long-lived threads that share out the work handed to them, first come first served. Short work started often,
// such as decoding a picture, would otherwise start a thread each time, and the allocator keeps the memory of each
// thread that it saw, long after the thread has gone.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class WorkThreads {
public:
    // The threads start with the first work. `purpose` names them in the log, as in "decoding pictures".
    WorkThreads(std::string_view purpose, int count);
    // Drops the work that has not started, and waits for the work that has.
    ~WorkThreads();
    WorkThreads(const WorkThreads&) = delete;
    WorkThreads& operator=(const WorkThreads&) = delete;

    // `work` owns what it touches, and must not throw. A thread that could not start (too many threads, or no memory)
    // is tried again with the next work; while none has started, the work is done here, before this returns, so that
    // nothing waits for work that no thread will take. That is said once in the log. A child of fork has none of its
    // parent's threads: there, the first work starts threads of its own, and what the parent had queued is left to the
    // parent.
    void Post(std::function<void()> work);

private:
    struct Crew;

    void StartMissingThreads();

    std::string purpose_;
    int count_;
    int process_ = 0;  // That started the crew.
    std::unique_ptr<Crew> crew_;
};

}  // namespace platform
