// Records what happened, in order, for a test to compare.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "platform/base/prelude.h"
#include "tests/support/support.h"

namespace test {

class Trace {
public:
    void Add(std::string_view event) { (events_ += events_.empty() ? "" : " ") += event; }
    // What has happened since the last call, joined by spaces.
    std::string Take() { return std::exchange(events_, {}); }

    auto Note(std::string event) {
        return platform::BindUnowned([this, event] { Add(event); });
    }

private:
    std::string events_;
};

inline auto Failing() {
    return platform::BindUnowned([] { throw platform::Error("deliberate failure"); });
}

}  // namespace test
