#include "framework/core/log/log_util.h"

#include "platform/base/log.h"

namespace banyox {

void LogUtil::EnableLog(bool isEnableLog, Serializer serializeFunc) {
    IsEnableLog = isEnableLog;
    SerializeFunc = serializeFunc;
}

void LogUtil::Log(platform::FormatArg message) {
    if (IsEnableLog) platform::Log::Info(ToText(message));
}

void LogUtil::LogWarning(platform::FormatArg message) { platform::Log::Warning(ToText(message)); }
void LogUtil::LogError(platform::FormatArg message) { platform::Log::Error(ToText(message)); }

void LogUtil::LogObject(std::string_view prefix, const Json& object) {
    if (IsEnableLog) LogFormat("{0}\n{1}", prefix, SerializeFunc ? SerializeFunc(object) : object.Dump());
}

}  // namespace banyox
