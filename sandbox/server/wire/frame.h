// WebSocket frames, and the envelope that wraps a message on a plain socket.
#pragma once

#include <string>
#include <string_view>

namespace sandbox {

struct Frame {
    std::string bytes;
    bool isText = false;
};

// The frame that carries a message: its JSON text on a secure socket, else the envelope.
Frame PackFrame(std::string_view type, std::string json, bool isSecure);

// The JSON text inside a frame. Throws for a broken envelope or the wrong kind of frame.
std::string UnpackFrame(const Frame& frame, bool isSecure);

}  // namespace sandbox
