/*
 * Plays a client by passing JSON frames straight to the server and collecting what it sends in an
 * inbox. Ask removes its answer from there and leaves the pushes for TakePushes.
 */
#include "sandbox/server/hosts/scripted_player.h"

#include <utility>

namespace sandbox {

ScriptedPlayer::ScriptedPlayer(GameServer& server, std::string deviceId)
    : server_(server), deviceId_(std::move(deviceId)) {
    const auto keep = [this](const Frame& frame) {
        // Requests of other players, perhaps on other threads, can push into this inbox.
        const std::scoped_lock lock(mutex_);
        inbox_.push_back(Json::Parse(frame.bytes));
    };
    id_ = server_.Connect({.isSecure = true, .send = keep, .drop = [] {}});
}

ScriptedPlayer::~ScriptedPlayer() { server_.Disconnect(id_); }

Json ScriptedPlayer::Ask(const std::string& name, const Json& data) {
    std::unique_lock lock(mutex_);
    // Marks where the answer will land: with 2 pushes waiting, it is at index 2.
    const auto earlier = std::ssize(inbox_);
    // Receive calls the callback on this same thread, which would deadlock if the lock were still
    // held.
    lock.unlock();
    const Json message = Json::Object{{"type", "C2S_" + name}, {"data", data}};
    server_.Receive(id_, {.bytes = message.Dump(), .isText = true});

    lock.lock();
    if (std::ssize(inbox_) <= earlier) return {};
    const auto first = inbox_.begin() + earlier;
    Json answer = std::move(*first);
    inbox_.erase(first);
    return answer;
}

Json ScriptedPlayer::Login(const Json& overrides) {
    Json login = Json::Object{
        {"crypt_info", Json::Object{{"aid", deviceId_}}},
        {"extra_fields", Json::Array{"invite_wakeup", "invite"}},
    };
    // Replaces whole top-level fields: overriding "crypt_info" drops the device id unless it is
    // given again.
    for (const auto& [key, value] : overrides.AsObject()) login[key] = value;
    return Ask("reg_login", login);
}

std::vector<Json> ScriptedPlayer::TakePushes() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(inbox_, {});
}

}  // namespace sandbox
