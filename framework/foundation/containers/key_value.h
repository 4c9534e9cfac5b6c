// A name with a value of any type that can be stored or sent, such as one queued change of the preferences.
#pragma once

#include <string>

#include "platform/base/prelude.h"

namespace banyox {

struct KeyValue {
    std::string key;
    Json value;
};

}  // namespace banyox
