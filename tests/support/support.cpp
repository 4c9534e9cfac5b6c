/*
 * Steps the engine for tests, records log lines and makes thread starts fail for a while. The
 * frame helpers all advance the game through Engine::Step on the calling thread. LogCapture
 * listens from construction to destruction, and locks its lists because lines may come from other
 * threads. ThreadsCannotStart changes a default of the whole process, and its destructor puts it
 * back.
 */
#include "tests/support/support.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include "platform/base/text.h"
#include "platform/scene/engine.h"

namespace test {

using platform::Engine;

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) Engine::Step();
}

// Rounds because the quotient may fall just below a whole number, and truncating would then lose a
// frame.
void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / Engine::kDefaultFrameSeconds))); }

bool RunUntil(const std::function<bool()>& isDone, double realSeconds) {
    using namespace std::chrono;
    // Measured on the steady clock, since the stepped wall clock does not follow real time.
    const auto deadline = steady_clock::now() + duration<double>(realSeconds);
    // The condition is tested first, so one that already holds costs no frame.
    while (!isDone()) {
        if (steady_clock::now() > deadline) return false;
        Engine::Step();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

LogCapture::LogCapture() { platform::Log::AddListener(Bind(this, &LogCapture::OnLine)); }
LogCapture::~LogCapture() { platform::Log::RemoveListener(Bind(this, &LogCapture::OnLine)); }

bool LogCapture::Contains(std::string_view part) const {
    const std::lock_guard lock(mutex_);
    return std::ranges::any_of(lines_, [part](const std::string& line) { return platform::Contains(line, part); });
}

std::vector<std::string> LogCapture::Lines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> LogCapture::Errors() const {
    const std::lock_guard lock(mutex_);
    return errors_;
}

std::vector<std::string> LogCapture::TakeErrors() {
    const std::lock_guard lock(mutex_);
    // Copying and clearing under one lock loses no error that another thread logs in between.
    return std::exchange(errors_, {});
}

void LogCapture::ClearLines() {
    const std::lock_guard lock(mutex_);
    lines_.clear();
}

void LogCapture::ClearErrors() {
    const std::lock_guard lock(mutex_);
    errors_.clear();
}

void LogCapture::OnLine(const platform::LogLine& line) {
    const std::lock_guard lock(mutex_);
    lines_.emplace_back(line.text);
    // A failure enters both lists, so clearing one leaves it in the other.
    if (line.IsFailure()) errors_.emplace_back(line.text);
}

// A stack larger than any address space: the mapping for it fails, and so the start.
ThreadsCannotStart::ThreadsCannotStart() {
    // 2^50 bytes is 1 PiB, while a usual 64-bit process can address 128 TiB.
    constexpr std::size_t kNoRoom = std::size_t{1} << 50;
    pthread_attr_t attributes;
    pthread_getattr_default_np(&attributes);
    // The old size must be read before it is overwritten, for the destructor to restore.
    pthread_attr_getstacksize(&attributes, &stackBytes_);
    pthread_attr_setstacksize(&attributes, kNoRoom);
    pthread_setattr_default_np(&attributes);
    pthread_attr_destroy(&attributes);
}

ThreadsCannotStart::~ThreadsCannotStart() {
    pthread_attr_t attributes;
    pthread_getattr_default_np(&attributes);
    pthread_attr_setstacksize(&attributes, stackBytes_);
    pthread_setattr_default_np(&attributes);
    pthread_attr_destroy(&attributes);
}

}  // namespace test
