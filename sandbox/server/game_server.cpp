/*
 * Takes a client's frame through reading, routing and a handler run inside a transaction, then
 * sends the answer and the queued pushes. One mutex guards the connections, rules, counts and
 * store: the public methods that touch them lock it, and the private ones rely on it being held,
 * so they must not call back into a public method that locks. Handlers change the store and a
 * Request, and the connection learns of a login only after the commit. Whatever Serve catches ends
 * in an error message to the caller, without pushes.
 */
#include "sandbox/server/game_server.h"

#include <random>

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "sandbox/server/account/balances.h"
#include "sandbox/server/account/info.h"
#include "sandbox/server/cash/seasonal_coin.h"
#include "sandbox/server/routes.h"
#include "sandbox/server/store/schema.h"

namespace sandbox {
namespace {

using platform::Log;

// An empty folder stays empty, which asks for a store in memory. Appending the name would instead
// yield a file in the working directory.
std::filesystem::path StoreFile(const std::filesystem::path& dataDir) {
    return dataDir.empty() ? dataDir : dataDir / "server.db";
}

// What is wrong with a frame is logged, but never its content, which may hold a login.
std::optional<Json> ReadMessage(const Frame& frame, bool isSecure) {
    const char* fault = "an oversized frame";
    // Limits the frame as received, before the work of unpacking and parsing it.
    if (frame.bytes.size() <= GameServer::kMaxFrameSize) {
        try {
            const Json message = Json::Parse(UnpackFrame(frame, isSecure));
            // Dispatch reads the type as text without a check of its own and relies on this one.
            if (message["type"].IsText()) return message;
            fault = "a message without a type";
        } catch (const std::exception&) {
            fault = "an unreadable frame";
        }
    }
    Log::Warning(std::string("[Server]Dropped ") + fault);
    return std::nullopt;
}

}  // namespace

GameServer::GameServer(ServerOptions options)
    : settings_(options.settings ? std::move(*options.settings)
                                 : GameSettings::FromAssets(platform::Folders::Assets())),
      namesItsFolder_(options.namesItsFolder),
      db_(StoreFile(options.dataDir)),
      rules_(std::move(options.rules)),
      random_(options.seed ? *options.seed : std::random_device()()) {
    // Runs before any connection can exist, so handlers find their tables in place.
    EnsureSchema(db_);
}

ConnectionId GameServer::Connect(Peer peer) {
    const std::scoped_lock lock(mutex_);
    // Ids start at 1 and aren't reused, so a late Disconnect can't remove a newer connection.
    connections_.emplace(++lastConnectionId_, Connection{std::move(peer)});
    return lastConnectionId_;
}

void GameServer::Disconnect(ConnectionId id) {
    const std::scoped_lock lock(mutex_);
    // An unknown id is ignored. InProcessSocket relies on this when it is closed and then
    // destroyed.
    connections_.erase(id);
}

bool GameServer::Receive(ConnectionId id, const Frame& frame) {
    const std::scoped_lock lock(mutex_);
    const auto found = connections_.find(id);
    // Answers true because false is kept for unreadable frames. A silent server doesn't even read
    // or count the request.
    if (found == connections_.end() || rules_.isSilent) return true;

    Connection& connection = found->second;
    const std::optional<Json> message = ReadMessage(frame, connection.peer.isSecure);
    if (!message) return false;
    if (wiretap_) wiretap_(*message);
    Dispatch(connection, *message);
    return true;
}

// Needs no lock, because the settings are const once the server is built.
std::optional<std::string> GameServer::Fetch(std::string_view path) const {
    if (path != settings_.Path()) return std::nullopt;
    return settings_.File();
}

void GameServer::ChangeRules(const std::function<void(Rules&)>& change) {
    const std::scoped_lock lock(mutex_);
    // Remembered because the callback may alter any rule, but only a flip of this switch is
    // announced to logged-in players.
    const bool giftsSwitch = rules_.giftsSwitch;
    change(rules_);
    if (rules_.giftsSwitch == giftsSwitch) return;

    const Request request = NewRequest();
    for (const auto& [id, connection] : connections_) {
        if (connection.player)
            Send(connection, "S2C_info", InfoSections(request, Account(db_, *connection.player), {"basic"}));
    }
}

void GameServer::AdvanceClock(std::int64_t seconds) {
    // Offsets add up: 60 and then 30 seconds put the clock 90 ahead. The gifts switch is
    // untouched, so no message goes out.
    ChangeRules([seconds](Rules& rules) { rules.clockOffset += seconds; });
}

void GameServer::SendRaw(const Frame& frame) {
    const std::scoped_lock lock(mutex_);
    for (const auto& [id, connection] : connections_) connection.peer.send(frame);
}

void GameServer::SetWiretap(std::function<void(const Json&)> wiretap) {
    const std::scoped_lock lock(mutex_);
    wiretap_ = std::move(wiretap);
}

void GameServer::DropConnections() {
    const std::scoped_lock lock(mutex_);
    // Runs under the lock, so a peer's drop must not call Disconnect; the entries are cleared here
    // instead.
    for (const auto& [id, connection] : connections_) connection.peer.drop();
    connections_.clear();
}

void GameServer::SetBalance(PlayerId player, const Currency& currency, double amount) {
    const std::scoped_lock lock(mutex_);
    Account account(db_, player);
    // Accounts are booked by difference: going from 100 to 30 books -70.
    const double change = amount - account.Balance(currency);
    account.Book(currency, change);

    Request request = NewRequest();
    // Compares addresses, so callers must pass the shared constants themselves. A copy of kCash
    // would be pushed as coins.
    if (&currency == &kDiamonds || &currency == &kCash) {
        PushBalances(request, account);
    } else {
        PushCoins(request, account, currency, change);
    }
    SendPushes(request, nullptr);
}

double GameServer::Balance(PlayerId player, const Currency& currency) {
    const std::scoped_lock lock(mutex_);
    return Account(db_, player).Balance(currency);
}

Json GameServer::Preferences(PlayerId player) {
    const std::scoped_lock lock(mutex_);
    return Account(db_, player).Preferences();
}

std::string GameServer::InviteCode(PlayerId player) {
    const std::scoped_lock lock(mutex_);
    return Account(db_, player).Row().Text("invite_code");
}

Json GameServer::Info(PlayerId player, const std::string& section) {
    const std::scoped_lock lock(mutex_);
    const Json sections = InfoSections(NewRequest(), Account(db_, player), {section});
    return sections[section];
}

int GameServer::RequestCount(const std::string& type) const {
    const std::scoped_lock lock(mutex_);
    const auto found = requestCounts_.find(type);
    // Looks up without inserting, so asking about an unseen type adds no entry.
    return found == requestCounts_.end() ? 0 : found->second;
}

Request GameServer::NewRequest(Caller caller, Json data) {
    // The clock is read once per request, so all stamps taken from it agree.
    const std::int64_t now = platform::WallClock::UnixSeconds() + rules_.clockOffset;
    return {db_, rules_, settings_, random_, now, std::move(caller), std::move(data)};
}

void GameServer::Dispatch(Connection& connection, const Json& message) {
    const std::string& type = message["type"].AsText();
    const Route* route = FindRoute(type);
    // Refused before the count below, so made-up types can't make the map grow.
    if (!route) return Send(connection, "S2C_except", type, "UNKNOWN REQUEST");

    ++requestCounts_[type];
    // Requests refused here have already been counted.
    if (!connection.player && route->kind != RouteKind::Login)
        return Send(connection, "S2C_unlogined", type, "NOT LOGGED IN");
    Serve(connection, *route, message["data"]);
}

void GameServer::Serve(Connection& connection, const Route& route, const Json& data) {
    Request request = NewRequest({connection.peer.isSecure, connection.peer.httpOrigin, connection.player}, data);

    const bool isAnswered = route.kind != RouteKind::Unanswered;
    const std::string answerType = isAnswered ? "S2C_" + std::string(route.name) : "S2C_except";
    Json answer;
    // The difference from this count tells a request that wrote to the store from one that only
    // read.
    const std::int64_t changesBefore = db_.Changes();
    try {
        Transaction transaction(db_);
        answer = route.handler(request);
        // Simulates a full disk. It throws before the commit, and only for a request that changed
        // something, so plain reads still succeed.
        if (rules_.isDiskFull && db_.Changes() != changesBefore) throw db_.NoRoom();
        transaction.Commit();
        NoteSaved(changesBefore);
    } catch (const Refusal& refusal) {
        // Returning here skips the pushes and any new login the handler had set in the request.
        return Send(connection, answerType, refusal.data, refusal.err);
    } catch (const StoreFull& full) {
        return RefuseUnsaved(connection, route, answerType, full);
    } catch (const std::exception& failure) {
        // The detail goes to the log, and the client gets a fixed text.
        Log::Error("[Server]C2S_" + std::string(route.name) + " failed: " + failure.what());
        return Send(connection, answerType, {}, "SERVER ERROR");
    }

    // Set before the pushes, so that those for a player who has just logged in reach this
    // connection.
    connection.player = request.caller.player;
    // The answer goes ahead of the pushes. ScriptedPlayer::Ask takes the first message that
    // follows as its answer.
    if (isAnswered) Send(connection, answerType, answer);
    SendPushes(request, &connection);
}

// Said once for each time the disk fills, and once when it has room again, with the count of what was lost meanwhile.
void GameServer::RefuseUnsaved(const Connection& connection, const Route& route, const std::string& answerType,
                               const StoreFull& full) {
    const std::string request = "C2S_" + std::string(route.name);
    if (unsavedRequests_++ == 0) Log::Error("[Server]" + request + " was not saved. " + full.what());
    // Built here and not through Send, because it may carry an extra "folder" field.
    Json message = Json::Object{{"type", answerType},
                                {"err", std::string(kStoreFullError)},
                                // Without an answer of its own, the refusal says which request it was.
                                {"data", route.kind == RouteKind::Unanswered ? Json(request) : Json()}};
    if (namesItsFolder_) message["folder"] = db_.Folder().string();
    if (wiretap_) wiretap_(message);
    connection.peer.send(PackFrame(answerType, message.Dump(), connection.peer.isSecure));
}

void GameServer::NoteSaved(std::int64_t changesBefore) {
    // A commit that changed nothing doesn't show that the disk can be written, so the count is
    // kept until one does.
    if (unsavedRequests_ == 0 || db_.Changes() == changesBefore) return;
    Log::Warning(
        platform::Format("[Server]The saved data in {0} can be written again; {1} requests were not saved "
                         "while the disk was full",
                         db_.Folder().string(), unsavedRequests_));
    unsavedRequests_ = 0;
}

void GameServer::SendPushes(const Request& request, const Connection* caller) {
    for (const Push& push : request.pushes) {
        for (const auto& [id, connection] : connections_) {
            // A push with a player goes to all of that player's connections, the caller's
            // included. One without goes to every logged-in connection except the caller's.
            const bool isAddressed =
                push.to ? connection.player == push.to : connection.player && &connection != caller;
            if (isAddressed) Send(connection, push.type, push.data);
        }
    }
}

void GameServer::Send(const Connection& connection, const std::string& type, const Json& data, const std::string& err) {
    const Json message = Json::Object{{"type", type}, {"err", err}, {"data", data}};
    if (wiretap_) wiretap_(message);
    connection.peer.send(PackFrame(type, message.Dump(), connection.peer.isSecure));
}

}  // namespace sandbox
