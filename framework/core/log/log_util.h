// The logging front that every part writes through. Information lines obey the log switch; warnings and errors are
// always written. By convention a line begins with the writer's name in square brackets.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "platform/base/prelude.h"

namespace platform {
template <class T>
Json ToJson(const T& value);
}

namespace banyox {

class LogUtil {
public:
    using Serializer = std::string (*)(const Json&);

    static inline std::atomic<bool> IsEnableLog = true;
    // How `LogObject` prints a tree; compact JSON while none is set.
    static inline Serializer SerializeFunc = nullptr;

    static void EnableLog(bool isEnableLog, Serializer serializeFunc = nullptr);

    static void Log(platform::FormatArg message);
    static void LogWarning(platform::FormatArg message);
    static void LogError(platform::FormatArg message);

    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        if (IsEnableLog) Log(Format(format, args...));
    }
    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        LogWarning(Format(format, args...));
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        LogError(Format(format, args...));
    }

    // The prefix, a line break and the object as JSON. For a record, include platform/base/json_fields.h.
    static void LogObject(std::string_view prefix, const Json& object);
    template <class Record>
    requires(!std::is_convertible_v<const Record&, Json>) static void LogObject(std::string_view prefix,
                                                                                const Record& record) {
        if (IsEnableLog) LogObject(prefix, platform::ToJson(record));
    }
};

}  // namespace banyox
