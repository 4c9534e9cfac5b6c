// Queues the received server messages and hands them, in arrival order and only so many a frame, to the listeners
// registered under their name. Main thread only.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/dispatch/listener_table.h"
#include "framework/core/singleton/singleton_component.h"
#include "framework/net/messages/json_proto.h"

namespace banyox {

extern template class ListenerTiers<std::string, BaseS2CJsonProto>;

class WSNetDispatcher final : public SingletonComponent<WSNetDispatcher>,
                              public ListenerTiers<std::string, BaseS2CJsonProto> {
public:
    static constexpr int kDefaultMaxHandleCount = 10;

    // The list names the messages whose delivery is not logged. It stays shared, so names added later count too.
    void Init(int maxHandleCount, std::shared_ptr<const std::vector<std::string>> logIgnoreList);

    // Only queues.
    void Dispatch(std::shared_ptr<const BaseS2CJsonProto> protoMsg);

    // Drops the queued messages and the listeners.
    void Clear();
    // Drops the queued messages.
    void ClearProtoMsg();

    std::string_view ParentRootName() const override;

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void LogDelivery(const BaseS2CJsonProto& protoMsg) const;

    int maxHandleCount_ = kDefaultMaxHandleCount;
    std::deque<std::shared_ptr<const BaseS2CJsonProto>> protoMsgQueue_;
    std::shared_ptr<const std::vector<std::string>> logIgnoreList_;
};

}  // namespace banyox
