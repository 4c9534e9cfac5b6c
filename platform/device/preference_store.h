// Whole numbers and texts under text keys, kept from run to run. Reach it through `Service<PreferenceStore>()`.
#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <string_view>

#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/base/object.h"
#include "platform/scene/engine.h"

namespace platform {

// It saves by itself: at the end of a frame with changes, at most once a second, on another thread so that no frame
// waits for the disk; and at once when the application pauses or loses the focus, and when the store is freed. A save
// that fails is said once, with the file and the cause, and tried again at most once a second until it succeeds; a
// second leaving in a row with nothing changed, as a minimise after the loss of the focus, does not try it again.
// Main thread only.
class PreferenceStore final : public Object {
public:
    // Replaces the file with the text, or throws an error that names the file and the cause. Called on another thread.
    using FileWriter = std::function<void(const std::filesystem::path& file, std::string_view text)>;

    // Reads "preferences.json" in the data folder. A damaged file is renamed to "preferences.json.damaged", and the
    // store starts empty.
    explicit PreferenceStore(FileWriter write = platform::WriteFile);
    // Waits for the write in progress, then writes what is still due. Changes that cannot be written are an error.
    ~PreferenceStore() override;

    // A key that holds the other kind of value reads as absent.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, value); }

    bool HasKey(std::string_view key) const { return values_.Find(key) != nullptr; }
    void DeleteKey(std::string_view key);

    // Writes the changes out now, after a write in progress. A failure is reported as any other, and they stay due;
    // unchanged, they are not tried again here but at the pace.
    void Save();

    // Whether a write is under way on the other thread.
    bool IsWriting() const;

    // Whether a store was freed with changes that it could not write: the program should end with a failure.
    static bool WereChangesLost();

private:
    // Gives the error, or an empty text once written.
    static std::string Write(const FileWriter& write, const std::filesystem::path& file, const std::string& text);

    void Load();
    void Set(std::string_view key, Json value);
    void SaveIfDue();
    // Waits for the write in progress, if any, and takes its outcome.
    void FinishWriting();
    void Attempted(const std::string& error);

    std::filesystem::path file_;
    FileWriter write_;
    Json values_ = Json::Object();
    bool hasChanges_ = false;  // Due to be written: set until a write of them is under way, and again if it fails.
    bool wasLastTriedOnLeaving_ = false;  // What is due was last tried by `Save`, and failed.
    double nextSaveTime_ = 0;
    int failures_ = 0;                  // Since the last write that succeeded.
    std::future<std::string> writing_;  // Gives the error, or an empty text once written.
};

}  // namespace platform
