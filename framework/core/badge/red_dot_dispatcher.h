// Badge dots: a forest of markers in which a lit node lights its ancestors, and a node goes out only when nothing below
// it is lit. The lit set is kept in the preference store.
#pragma once

#include <vector>

#include "framework/core/dispatch/listener_table.h"
#include "framework/core/singleton/singleton.h"

namespace banyox {

class RedDotData final : public Object {
public:
    RedDotData(MsgId msgId, bool isRed) : msgId(msgId), isRed(isRed) {}

    // The parent follows at this node's next change, not now. Throws rather than close a loop.
    void SetParentRoot(RedDotData& parent);
    // Tells the listeners of each node that changes, from this one upwards, and stores the lit set.
    void Update(bool shouldBeRed);
    // Whether any node below `redDot` is lit.
    static bool RecursionRedDotSubResult(const RedDotData& redDot);

    const MsgId msgId;
    bool isRed;
    Handle<RedDotData> parentRoot;
    std::vector<Handle<RedDotData>> subRoots;

private:
    bool CanChangeTo(bool shouldBeRed) const;
    bool IsAtOrAbove(const RedDotData& node) const;
};

class RedDotDispatcher final : public Singleton<RedDotDispatcher> {
public:
    using OnEvent = Callback<RedDotData&>;

    // A node that does not exist yet is created unlit.
    RedDotData& GetRedDot(MsgId msgId);

    void AddListener(MsgId msgId, OnEvent listener);
    void RemoveListener(MsgId msgId, const OnEvent& listener);
    void Dispatch(RedDotData& redDot);

    void WriteLocalData();
    // Lights the stored nodes without telling anyone. A damaged record is logged and ignored.
    void ReadLocalData();

    // Drops the listeners; the nodes stay.
    void Clear();
    void Dispose() override;

private:
    void AfterConstruct() override;

    OrderedMap<MsgId, Owned<RedDotData>> redDots_;
    ListenerTable<MsgId, OnEvent> listeners_;
};

}  // namespace banyox
