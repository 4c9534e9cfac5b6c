// The JSON form of a message class: {"type", "data"} from the client and {"type", "err", "data"} from the server.
// These templates cost compile time: use them in .cpp files.
#pragma once

#include "framework/net/messages/json_proto.h"
#include "platform/base/json_fields.h"

namespace banyox {

template <class T>
Json ProtoToJson(const C2SJsonProto<T>& message) {
    return platform::ToJson(message);
}

// Throws a `JsonError` when the tree does not fit.
template <class T>
void ReadProto(const Json& json, S2CJsonProto<T>& message) {
    platform::ReadJson(json, message);
}

}  // namespace banyox
