/*
 * Compiles the one shared instantiation that the header declares `extern`.
 */
#include "framework/core/dispatch/listener_table.h"

namespace banyox {

template class ListenerTiers<MsgId, Payload>;

}  // namespace banyox
