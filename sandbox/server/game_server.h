// The local game server's core. It knows no sockets: a host hands it each frame, and it hands back
// the answer and any pushes, after one transaction on its store. Its clock is the platform's
// WallClock. Any thread may call it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "sandbox/server/request.h"
#include "sandbox/server/wire/frame.h"
#include "sandbox/server/wire/game_settings.h"

namespace sandbox {

struct Route;

using ConnectionId = std::uint64_t;

// A host's end of one connection. The functions run with the server's lock held: they may queue,
// and must not call back.
struct Peer {
    bool isSecure = false;
    // Where this client can fetch the settings file, such as "http://127.0.0.1:8006".
    std::string httpOrigin{};
    std::function<void(Frame)> send{};
    std::function<void()> drop{};
};

struct ServerOptions {
    // The folder of the store. Without one, everything is kept in memory.
    std::filesystem::path dataDir{};
    // Without these, the baked tables.
    std::optional<GameSettings> settings{};
    // Makes invite codes and raffle draws repeatable. Never used for what logs a player in.
    std::optional<std::uint64_t> seed{};
    Rules rules{};
    // For a server that runs for the one player on the player's own machine: a request refused for a full disk
    // names the store's folder, so that the game can say where to make room.
    bool namesItsFolder = false;
};

// The `err` of a request that was not saved because the store's disk is full.
inline constexpr std::string_view kStoreFullError = "DISK FULL";

class GameServer {
public:
    static constexpr std::size_t kMaxFrameSize = 256 * 1024;

    // Throws an Error with a message for the player when the store is in use or can't be opened.
    explicit GameServer(ServerOptions options = {});

    // For hosts.
    ConnectionId Connect(Peer peer);
    void Disconnect(ConnectionId id);
    // False when the frame could not be read as a message, which is dropped.
    bool Receive(ConnectionId id, const Frame& frame);
    // The file served at this HTTP path, if there is one.
    std::optional<std::string> Fetch(std::string_view path) const;

    // For tests and the driver. A player who is online is told of a new balance.
    void ChangeRules(const std::function<void(Rules&)>& change);
    void AdvanceClock(std::int64_t seconds);
    void DropConnections();
    // Sends the frame as it is to every connection.
    void SendRaw(const Frame& frame);
    // Sees every message that is read or written, under the server's lock.
    void SetWiretap(std::function<void(const Json& message)> wiretap);
    void SetBalance(PlayerId player, const Currency& currency, double amount);
    double Balance(PlayerId player, const Currency& currency);
    Json Preferences(PlayerId player);
    std::string InviteCode(PlayerId player);
    // One section of the player's information, such as "gifts".
    Json Info(PlayerId player, const std::string& section);
    // How many requests of a type, such as "C2S_redeem", have been handled or refused.
    int RequestCount(const std::string& type) const;

private:
    struct Connection {
        Peer peer;
        std::optional<PlayerId> player{};
    };

    Request NewRequest(Caller caller = {}, Json data = {});
    void Dispatch(Connection& connection, const Json& message);
    void Serve(Connection& connection, const Route& route, const Json& data);
    void RefuseUnsaved(const Connection& connection, const Route& route, const std::string& answerType,
                       const StoreFull& full);
    void NoteSaved(std::int64_t changesBefore);
    void SendPushes(const Request& request, const Connection* caller);
    void Send(const Connection& connection, const std::string& type, const Json& data, const std::string& err = "");

    mutable std::mutex mutex_;
    const GameSettings settings_;
    const bool namesItsFolder_;
    Database db_;
    // Requests refused since the disk was last found full; 0 while the store can be written.
    int unsavedRequests_ = 0;
    Rules rules_;
    platform::RandomStream random_;
    std::map<ConnectionId, Connection> connections_;
    ConnectionId lastConnectionId_ = 0;
    std::map<std::string, int> requestCounts_;
    std::function<void(const Json&)> wiretap_;
};

}  // namespace sandbox
