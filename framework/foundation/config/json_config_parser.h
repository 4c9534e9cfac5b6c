// Reads one table out of the configuration file: Base64 of AES-encrypted JSON, an object of arrays of rows. The
// server's copy wins over the built-in one. The file is decoded once in a process, so a restart does not read it again.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/prelude.h"

namespace platform {
// Defined in json_fields.h, which one source file includes for all the game's rows.
template <class T>
void ReadJson(const Json& json, T& value);
}  // namespace platform

namespace banyox {

// Every failure to find, decode or convert is reported (the socket's state, System_ConfigInitError, an error line)
// and then thrown on.
class JsonConfigParser final : public Object {
public:
    using LoadedFunc = Callback<JsonConfigParser&>;

    static constexpr bool IsSyncLoadMode = true;

    // Loads at once: `onLoadedFunc` has run when this returns.
    JsonConfigParser(std::string assetPath, std::string configName, LoadedFunc onLoadedFunc);

    void EngineLoadConfig();
    void Load() { EngineLoadConfig(); }
    // Reads the built-in copy as a plain file, past the resource manager.
    void IOLoadConfig();
    void Dispose() { onLoadedFunc_ = nullptr; }

    // This table's rows, in file order.
    template <class T>
    std::vector<std::shared_ptr<T>> ParseConfig() const {
        std::vector<std::shared_ptr<T>> rows;
        ReportingFailure([&] {
            for (const Json& row : Table().AsArray())
                platform::ReadJson(row, *rows.emplace_back(std::make_shared<T>()));
        });
        return rows;
    }

    // Runs a further step of reading this table.
    void ReportingFailure(const std::function<void()>& step) const;
    void NotificationErrorMsg() const;

    // The tables of a configuration file's text. Throws, without a report, when it does not decode.
    static Json Decode(std::string_view text);

private:
    std::string ReadChosenCopy() const;
    void LoadFrom(const std::function<std::string()>& readText);
    void Finish();
    const Json& Table() const;

    std::string assetPath_;
    std::string configName_;
    LoadedFunc onLoadedFunc_;
};

}  // namespace banyox
