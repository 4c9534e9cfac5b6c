// Two flags that the game raises and the network layer reads.
#pragma once

namespace banyox {

struct AppGlobal {
    static inline bool IsLoginSucceed = false;  // The current connection is logged in.
    static inline bool IsGameStart = false;     // The start-up scene has finished. Never cleared.
};

}  // namespace banyox
