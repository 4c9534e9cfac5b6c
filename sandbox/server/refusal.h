// Thrown by a request's handler to turn the request down. Nothing it has changed is kept, and the
// text goes to the client as the answer's `err`.
#pragma once

#include <string>
#include <utility>

#include "platform/base/json.h"

namespace sandbox {

struct Refusal {
    explicit Refusal(std::string reason, platform::Json answer = {})
        : err(std::move(reason)), data(std::move(answer)) {}

    std::string err;
    platform::Json data;
};

}  // namespace sandbox
