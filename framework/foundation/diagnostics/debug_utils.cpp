/*
 * Debugging helpers: named profiler samples, stack traces for the log, and web searches for an
 * exception's message. Both trace printers take their text from `StackText`, and the second adds
 * the place it was called from.
 */
#include "framework/foundation/diagnostics/debug_utils.h"

#include <execinfo.h>

#include "framework/core/log/log_util.h"
#include "platform/base/build_settings.h"
#include "platform/device/application.h"
#include "platform/net/url.h"

namespace banyox {
namespace {

std::string StackText() {
    constexpr int kMaxFrames = 64;
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    // `backtrace_symbols` returns one allocated block holding the pointers and their strings, so a
    // single `free` releases it. It gives null on failure, and the text then stays empty.
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames, count), std::free);
    std::string text;
    // Frame 0 is this function itself and is skipped, so at most 63 frames are listed.
    for (int frame = 1; names && frame < count; ++frame) text.append(names.get()[frame]).push_back('\n');
    return text;
}

}  // namespace

std::optional<ProfilerSampler::Sampler> ProfilerSampler::Get(std::string name) {
    if (!IsUseProfilerSampler) return std::nullopt;
    return Sampler{std::move(name)};
}

void AnalyzeUtil::PrintExtractStackTrace() {
    LogUtil::LogFormat("[AnalyzeUtil]PrintExtractStackTrace:\n{0}", StackText());
}

// The default argument is evaluated where the call is written, so file and line are the caller's.
void AnalyzeUtil::PrintCurrStackTrace(std::source_location caller) {
    LogUtil::LogFormat(
        "[AnalyzeUtil]PrintCurrStackTrace:\n当前堆栈跟踪级别:{0}\n文件:{1}\n方法:{2}\n行号:{3}\n列号:{4}", StackText(),
        caller.file_name(), caller.function_name(), caller.line(), caller.column());
}

void SearchUtil::ExceptionSearch(const std::exception& exception) {
    // Kept in a named string because the loop holds a pointer into it.
    const std::string ownAnswers = Format("https://answers.{0}/search.html?q=", platform::build_settings::kDomain);
    for (const char* address : {"https://stackoverflow.com/search?q=", "https://www.bing.com/search?q=",
                                ownAnswers.c_str(), "https://www.baidu.com/s?ie=utf-8&wd="}) {
        platform::Application::OpenUrl(address + platform::UrlEncode(exception.what()));
    }
}

}  // namespace banyox
