// The key of the numbered messages. Each id table belongs to one dispatcher, so
// two tables may use the same number. Id 0 and the named bases of ranges are
// never sent.
#pragma once

#include <cstdint>

namespace banyox {
using MsgId = std::uint32_t;
}

namespace tarvok {
using banyox::MsgId;
}
