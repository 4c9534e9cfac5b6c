// Takes the network's place: the test plays the peer of every socket that is opened while this lives.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/network.h"

namespace test {

// One end of a connection: what the socket sends collects in `received`, and what the test queues
// in `events` is handed out by Poll, oldest first, one per call.
struct FakePeer {
    struct Frame {
        platform::FrameKind kind;
        std::string data;
    };

    // Reaches the socket at the start of the next frame.
    void Raise(platform::SocketEvent::Kind kind, std::string data = {}) { events.push_back({kind, std::move(data)}); }

    std::string url;
    std::vector<Frame> received;
    bool wasClosed = false;
    std::deque<platform::SocketEvent> events;
};

class FakeSockets {
public:
    FakeSockets() {
        // The factory captures `this` and sits in a singleton, so the destructor must take it out
        // again.
        platform::Network::Instance().SetSocketFactory([this](const std::string& url, const platform::SocketSettings&) {
            peers.push_back(std::make_shared<FakePeer>(FakePeer{.url = url}));
            return std::make_unique<Transport>(peers.back());
        });
    }
    ~FakeSockets() { platform::Network::Instance().SetSocketFactory(nullptr); }
    FakeSockets(const FakeSockets&) = delete;

    // Throws std::out_of_range when no socket was opened: the index wraps round and at() rejects
    // it.
    FakePeer& Latest() { return *peers.at(peers.size() - 1); }

    // One entry per opened socket, in order, so a reconnect adds a peer. Shared ownership keeps
    // its record readable after the transport is gone.
    std::vector<std::shared_ptr<FakePeer>> peers;

private:
    class Transport final : public platform::SocketTransport {
    public:
        explicit Transport(std::shared_ptr<FakePeer> peer) : peer_(std::move(peer)) {}

        void Send(platform::FrameKind kind, std::string data) override {
            peer_->received.push_back({kind, std::move(data)});
        }
        // Only notes the call. A test that wants the socket to hear of the closing raises that
        // event itself.
        void Close() override { peer_->wasClosed = true; }
        std::optional<platform::SocketEvent> Poll() override {
            if (peer_->events.empty()) return std::nullopt;
            platform::SocketEvent event = std::move(peer_->events.front());
            peer_->events.pop_front();
            return event;
        }

    private:
        std::shared_ptr<FakePeer> peer_;
    };
};

}  // namespace test
