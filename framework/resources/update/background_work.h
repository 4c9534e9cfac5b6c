// Two aids to long downloads: work on another thread that a routine can await, and a download that goes straight to
// a file.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/scene/routine.h"

namespace banyox {

// The action must not throw, and must own all it touches. Destroying the task waits for it.
class WaitForThreadedTask final : public platform::AsyncOperation {
public:
    explicit WaitForThreadedTask(std::function<void()> action)
        : thread_([this, action = std::move(action)] {
              action();
              isRunning_ = false;
          }) {}

    bool IsDone() const override { return !isRunning_; }
    // Lets the routine go on. A thread cannot be stopped from outside, so the action runs to its end.
    void AbortThread() { isRunning_ = false; }

private:
    std::atomic<bool> isRunning_ = true;
    std::jthread thread_;
};

class ToFileDownloadHandler {
public:
    // Creates or empties the file; throws when it cannot.
    explicit ToFileDownloadHandler(std::filesystem::path file);

    void ReceiveContentLength(int64_t length) { expected_ = length; }
    // False for an empty block, and when the write fails.
    bool ReceiveData(std::string_view block);
    // 0 until a length has been announced.
    float GetProgress() const { return expected_ > 0 ? static_cast<float>(received_) / expected_ : 0; }
    void CompleteContent() { stream_.close(); }
    // Deletes the file.
    void Cancel();

private:
    std::filesystem::path file_;
    std::ofstream stream_;
    int64_t expected_ = -1;
    int64_t received_ = 0;
    bool isCancelled_ = false;
};

}  // namespace banyox
