// Aids for a developer to call while hunting a fault.
#pragma once

#include <exception>
#include <optional>
#include <source_location>
#include <string>

namespace banyox {

// Names stretches of work for an attached profiler. There is none in this build, so nothing is timed.
struct ProfilerSampler {
    struct Sampler {
        std::string name;
    };

    static inline bool IsUseProfilerSampler = true;

    static std::optional<Sampler> Get(std::string name);
    static std::optional<Sampler> Begin(std::string name) { return Get(std::move(name)); }
    static void End(const std::optional<Sampler>&) {}
    static void BeginSample(const std::string&) {}
    static void EndSample() {}
};

// Write the stack to the log.
namespace AnalyzeUtil {
void PrintExtractStackTrace();
void PrintCurrStackTrace(std::source_location caller = std::source_location::current());
}  // namespace AnalyzeUtil

namespace SearchUtil {
// Opens four web searches for its message.
void ExceptionSearch(const std::exception& exception);
}  // namespace SearchUtil

}  // namespace banyox
