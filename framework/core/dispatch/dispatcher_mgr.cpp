#include "framework/core/dispatch/dispatcher_mgr.h"

#include "framework/core/badge/red_dot_dispatcher.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/dispatch/main_thread_dispatchers.h"
#include "framework/net/messages/ws_net_dispatcher.h"

namespace banyox {
namespace {

// An absent dispatcher is skipped: at quit a component singleton cannot be created again, and the managers after this
// one must still be disposed.
template <class... Dispatchers>
void ClearEach() {
    ((Dispatchers::Existing() ? Dispatchers::Existing()->Clear() : void()), ...);
}

}  // namespace

void DispatcherMgr::ClearAllDispatcher() {
    ClearEach<AppDispatcher, ChannelDispatcher, CtrlDispatcher, GamePlayDispatcher, MainThreadDispatcher,
              ModelDispatcher, RedDotDispatcher, UICtrlDispatcher, WSNetDispatcher>();
}

void DispatcherMgr::Dispose() {
    BaseMgr::Dispose();
    ClearAllDispatcher();
}

}  // namespace banyox
