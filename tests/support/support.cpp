#include "tests/support/support.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/base/text.h"
#include "platform/scene/engine.h"

namespace test {

using platform::Engine;

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) Engine::Step();
}

void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / Engine::kDefaultFrameSeconds))); }

bool RunUntil(const std::function<bool()>& isDone, double realSeconds) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + duration<double>(realSeconds);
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
    return std::ranges::any_of(lines, [part](const std::string& line) { return platform::Contains(line, part); });
}

void LogCapture::OnLine(const platform::LogLine& line) {
    lines.emplace_back(line.text);
    if (line.IsFailure()) errors.emplace_back(line.text);
}

}  // namespace test
