/*
 * Routes server messages, keyed by name, through the common `Listen`, and runs the recorded undo
 * steps before emptying their list, so a second stop does nothing.
 */
#include "framework/core/dispatch/subscriber.h"

#include "framework/net/messages/ws_net_dispatcher.h"

namespace banyox {

void Subscriber::ListenServer(std::string_view name, OnProtoMsgEvent listener, Tier tier) {
    Listen(WSNetDispatcher::Instance(), name, std::move(listener), tier);
}

void Subscriber::StopListening() {
    for (const Action& undo : undoSteps_) undo();
    undoSteps_.clear();
}

}  // namespace banyox
