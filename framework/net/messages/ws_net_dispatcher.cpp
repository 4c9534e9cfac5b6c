#include "framework/net/messages/ws_net_dispatcher.h"

#include <algorithm>

#include "framework/core/app/app_obj_const.h"
#include "framework/core/log/log_util.h"
#include "framework/net/messages/secret_mask.h"

namespace banyox {

template class ListenerTiers<std::string, BaseS2CJsonProto>;

void WSNetDispatcher::Init(int maxHandleCount, std::shared_ptr<const std::vector<std::string>> logIgnoreList) {
    maxHandleCount_ = maxHandleCount;
    logIgnoreList_ = std::move(logIgnoreList);
}

void WSNetDispatcher::Dispatch(std::shared_ptr<const BaseS2CJsonProto> protoMsg) {
    if (protoMsg) protoMsgQueue_.push_back(std::move(protoMsg));
}

void WSNetDispatcher::Clear() {
    protoMsgQueue_.clear();
    ClearListeners();
}

void WSNetDispatcher::ClearProtoMsg() {
    protoMsgQueue_.clear();
    LogUtil::Log("[WSNetDispatcher]ClearProtoMsg");
}

std::string_view WSNetDispatcher::ParentRootName() const { return AppObjConst::DispatcherGoName; }

// The batch is counted first, so what arrives meanwhile waits a frame. Its messages leave the queue one by one: when a
// sole listener throws, the rest are still at the front in the next frame.
void WSNetDispatcher::OnUpdate() {
    const int batchSize = std::min(static_cast<int>(protoMsgQueue_.size()), maxHandleCount_);
    for (int i = 0; i < batchSize && !protoMsgQueue_.empty(); ++i) {
        const auto protoMsg = std::move(protoMsgQueue_.front());
        protoMsgQueue_.pop_front();
        LogDelivery(*protoMsg);
        Deliver(protoMsg->type, *protoMsg);
    }
}

void WSNetDispatcher::OnDestroy() {
    SingletonComponent::OnDestroy();
    Clear();
}

void WSNetDispatcher::LogDelivery(const BaseS2CJsonProto& protoMsg) const {
    if (protoMsg.IsStoreFull()) {
        // The server has said so, and the player is told on the screen.
        LogUtil::LogWarningFormat("[WSNetDispatcher]DispatchResponse: {0} Error: {1}", protoMsg.type, protoMsg.err);
    } else if (protoMsg.HasError()) {
        LogUtil::LogErrorFormat("[WSNetDispatcher]DispatchResponse: {0} Error: {1}\n{2}", protoMsg.type, protoMsg.err,
                                MaskSecrets(protoMsg.GetJson()));
    } else if (!logIgnoreList_ || std::ranges::count(*logIgnoreList_, protoMsg.type) == 0) {
        LogUtil::LogFormat("[WSNetDispatcher]DispatchResponse: {0}\n{1}", protoMsg.type,
                           MaskSecrets(protoMsg.GetJson()));
    }
}

}  // namespace banyox
