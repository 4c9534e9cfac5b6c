/*
 * Checks a player's line and queues it as a push to the other logged-in connections; the sender
 * gets the same content as the answer.
 */
#include "sandbox/server/social/broadcasts.h"

namespace sandbox {
namespace {

constexpr std::size_t kMaxLineSize = 256;

}  // namespace

Json RelayBroadcast(Request& request) {
    const std::string line = TextOrEmpty(request.data["msg"], "def");
    if (line.empty() || line.size() > kMaxLineSize) RefuseMalformed();

    const Json broadcast = Json::Object{{"pri", 0}, {"msg", Json::Object{{"def", line}}}};
    request.pushes.push_back({std::nullopt, "S2C_broadcast", broadcast});
    return broadcast;
}

}  // namespace sandbox
