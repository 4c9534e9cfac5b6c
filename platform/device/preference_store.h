// Whole numbers and texts under text keys, kept from run to run. Reach it through `Service<PreferenceStore>()`.
#pragma once

#include <filesystem>
#include <future>
#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "platform/base/object.h"
#include "platform/scene/engine.h"

namespace platform {

// It saves by itself: at the end of a frame with changes, at most once a second, on another thread so that no frame
// waits for the disk; and before the application goes to the background, and when it is freed, at once. Main thread
// only.
class PreferenceStore final : public Object {
public:
    // Reads "preferences.json" in the data folder. A damaged file is renamed to "preferences.json.damaged", and the
    // store starts empty.
    PreferenceStore();
    ~PreferenceStore() override;

    // A key that holds the other kind of value reads as absent.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, value); }

    bool HasKey(std::string_view key) const { return values_.Find(key) != nullptr; }
    void DeleteKey(std::string_view key);

    // Writes the changes out now, after a write in progress. A failure is logged, and they stay due.
    void Save();

private:
    void Load();
    void Set(std::string_view key, Json value);
    void SaveIfDue();
    // Takes the outcome of the write in progress, if any.
    void FinishWriting();
    static bool Write(const std::filesystem::path& file, const std::string& text);

    std::filesystem::path file_;
    Json values_ = Json::Object();
    bool hasChanges_ = false;
    double nextSaveTime_ = 0;
    std::future<bool> writing_;  // Whether the text was written.
};

}  // namespace platform
