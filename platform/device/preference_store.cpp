#include "platform/device/preference_store.h"

#include <chrono>

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/time.h"

namespace platform {
namespace {

constexpr double kSecondsBetweenSaves = 1;

Json ReadValues(const std::filesystem::path& file) {
    Json values = Json::Parse(ReadFile(file));
    for (auto& [key, value] : values.AsObject()) {
        if (!value.IsText()) value = value.AsInt();
    }
    return values;
}

}  // namespace

PreferenceStore::PreferenceStore() : file_(Folders::Data() / "preferences.json") {
    Load();
    Engine::Join(FramePhase::Cleanup, Bind(this, &PreferenceStore::SaveIfDue));
}

PreferenceStore::~PreferenceStore() { Save(); }

void PreferenceStore::Load() {
    if (!std::filesystem::exists(file_)) return;
    try {
        values_ = ReadValues(file_);
    } catch (const Error&) {
        // Not the reader's message: it may quote a stored secret.
        const std::string aside = file_.string() + ".damaged";
        std::filesystem::rename(file_, aside);
        Log::Warning(Format("The saved preferences cannot be read and were set aside as {0}", aside));
    }
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const Json& value = values_.Get(key);
    return value.IsInt() ? value.AsInt() : fallback;
}

std::string PreferenceStore::GetString(std::string_view key) const {
    const Json& value = values_.Get(key);
    return value.IsText() ? value.AsText() : std::string();
}

void PreferenceStore::Set(std::string_view key, Json value) {
    if (values_.Get(key) == value) return;
    values_[key] = std::move(value);
    hasChanges_ = true;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (values_.Erase(key)) hasChanges_ = true;
}

void PreferenceStore::Save() {
    FinishWriting();
    if (!hasChanges_) return;
    nextSaveTime_ = Time::UnscaledNow() + kSecondsBetweenSaves;
    hasChanges_ = !Write(file_, values_.Dump(2));
}

void PreferenceStore::SaveIfDue() {
    if (writing_.valid()) {
        if (writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        FinishWriting();
    }
    // Frames may stop while the application is in the background: then the changes are written before they do.
    const bool isLeaving = Engine::IsPaused() || !Engine::IsFocused();
    if (isLeaving) return Save();
    if (!hasChanges_ || Time::UnscaledNow() < nextSaveTime_) return;
    // Writing waits for the disk, which can take longer than a frame: it happens on another thread.
    nextSaveTime_ = Time::UnscaledNow() + kSecondsBetweenSaves;
    hasChanges_ = false;
    writing_ = std::async(std::launch::async, &PreferenceStore::Write, file_, values_.Dump(2));
}

void PreferenceStore::FinishWriting() {
    if (!writing_.valid()) return;
    if (!writing_.get()) hasChanges_ = true;  // Still due.
}

bool PreferenceStore::Write(const std::filesystem::path& file, const std::string& text) {
    return Guarded("saving the preferences", [&] { WriteFile(file, text); });
}

}  // namespace platform
