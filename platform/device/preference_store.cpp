#include "platform/device/preference_store.h"

#include <chrono>
#include <system_error>

#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/time.h"

namespace platform {
namespace {

constexpr double kSecondsBetweenSaves = 1;

constinit bool wereChangesLost = false;

Json ReadValues(const std::filesystem::path& file) {
    Json values = Json::Parse(ReadFile(file));
    for (auto& [key, value] : values.AsObject()) {
        if (!value.IsText()) value = value.AsInt();
    }
    return values;
}

}  // namespace

PreferenceStore::PreferenceStore(FileWriter write)
    : file_(Folders::Data() / "preferences.json"), write_(std::move(write)) {
    Load();
    Engine::Join(FramePhase::Cleanup, Bind(this, &PreferenceStore::SaveIfDue));
    // Frames stop while the application is in the background, where a phone may end it at any moment.
    Engine::AddLeavingListener(Bind(this, &PreferenceStore::Save));
}

PreferenceStore::~PreferenceStore() {
    // This is the last attempt, and says so itself if it fails.
    if (writing_.valid() && !writing_.get().empty()) hasChanges_ = true;
    if (!hasChanges_) return;
    const std::string error = Write(write_, file_, values_.Dump(2));
    if (error.empty()) return;
    wereChangesLost = true;
    Log::Error(Format("The last changes to the preferences are lost: {0}", error));
}

bool PreferenceStore::WereChangesLost() { return wereChangesLost; }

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
    wasLastTriedOnLeaving_ = false;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (!values_.Erase(key)) return;
    hasChanges_ = true;
    wasLastTriedOnLeaving_ = false;
}

void PreferenceStore::Save() {
    FinishWriting();
    // Minimising takes the focus first, and each is a leaving: what the first failed to write is left to the pace.
    if (!hasChanges_ || wasLastTriedOnLeaving_) return;
    nextSaveTime_ = Time::UnscaledNow() + kSecondsBetweenSaves;
    hasChanges_ = false;
    wasLastTriedOnLeaving_ = true;
    Attempted(Write(write_, file_, values_.Dump(2)));
}

bool PreferenceStore::IsWriting() const {
    return writing_.valid() && writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void PreferenceStore::SaveIfDue() {
    if (IsWriting()) return;
    FinishWriting();
    // Also the pace of the attempts while saving fails, focused or not.
    if (!hasChanges_ || Time::UnscaledNow() < nextSaveTime_) return;
    nextSaveTime_ = Time::UnscaledNow() + kSecondsBetweenSaves;
    wasLastTriedOnLeaving_ = false;
    // Writing waits for the disk, which can take longer than a frame: it happens on another thread.
    try {
        writing_ = std::async(std::launch::async, &PreferenceStore::Write, write_, file_, values_.Dump(2));
    } catch (const std::system_error& error) {
        return Attempted(Format("Cannot start writing {0}: {1}", file_.string(), error.what()));
    }
    hasChanges_ = false;  // Only now that they are on their way.
}

void PreferenceStore::FinishWriting() {
    if (writing_.valid()) Attempted(writing_.get());
}

void PreferenceStore::Attempted(const std::string& error) {
    if (error.empty()) {
        if (failures_ > 0)
            Log::Warning(
                Format("The preferences are saved again, after {0} failed attempts", std::exchange(failures_, 0)));
        return;
    }
    hasChanges_ = true;  // Still due.
    if (failures_++ == 0)
        Log::Error(Format("The preferences cannot be saved, and are tried again each second: {0}", error));
}

std::string PreferenceStore::Write(const FileWriter& write, const std::filesystem::path& file,
                                   const std::string& text) {
    try {
        write(file, text);
        return {};
    } catch (const std::exception& error) {
        return *error.what() ? error.what() : TypeName(typeid(error));
    } catch (...) {
        return "an unknown failure";
    }
}

}  // namespace platform
