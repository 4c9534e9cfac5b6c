// What a message class is registered as: `RegisterC2SProtoType("C2S_info", &WriteProtoAs<C2S_info>)`.
// These templates cost compile time: use them in .cpp files.
#pragma once

#include "framework/net/messages/json_proto_codec.h"
#include "framework/net/socket/ws_net_mgr.h"

namespace banyox {

template <class Message>
Json WriteProtoAs(const BaseC2SJsonProto& message) {
    return ProtoToJson(Cast<const Message>(message));
}

template <class Message>
std::shared_ptr<BaseS2CJsonProto> ReadProtoAs(const Json& json) {
    auto message = std::make_shared<Message>();
    ReadProto(json, *message);
    return message;
}

}  // namespace banyox
