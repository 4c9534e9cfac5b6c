/*
 * Keeps a graph of badge nodes and passes each change of a node up through its parents. `Update`
 * flips one node, tells that node's listeners, then repeats on the parent while the parent may
 * take the same state; the call that goes no further stores the lit ids. Nodes are made on first
 * request, and loading lights them by id alone, since parent links are not stored.
 */
#include "framework/core/badge/red_dot_dispatcher.h"

#include <algorithm>

#include "framework/core/app/f_application.h"
#include "framework/foundation/storage/prefs_util.h"

namespace banyox {
namespace {

constexpr std::string_view kRecordsKey = "RedDotDispatcher_beforeRedDotRecords";

}  // namespace

void RedDotData::SetParentRoot(RedDotData& parent) {
    // Walks down from this node, so it catches both the node itself and any descendant offered as
    // its parent. A loop would make the recursive searches endless.
    if (IsAtOrAbove(parent)) throw Error(Format("The badge {0} cannot become its own ancestor", msgId));
    parentRoot = parent;
    if (std::ranges::count(parent.subRoots, this, &Handle<RedDotData>::Get) == 0) {
        parent.subRoots.emplace_back(this);
    }
}

bool RedDotData::IsAtOrAbove(const RedDotData& node) const {
    return this == &node || std::ranges::any_of(subRoots, [&](const auto& child) { return child->IsAtOrAbove(node); });
}

bool RedDotData::RecursionRedDotSubResult(const RedDotData& redDot) {
    return std::ranges::any_of(redDot.subRoots,
                               [](const auto& child) { return child->isRed || RecursionRedDotSubResult(*child); });
}

// Refuses a change to the present state, and refuses to go out above a lit node. With A and B lit
// under P, putting out A leaves P lit because B still counts.
bool RedDotData::CanChangeTo(bool shouldBeRed) const {
    return isRed != shouldBeRed && (shouldBeRed || !RecursionRedDotSubResult(*this));
}

void RedDotData::Update(bool shouldBeRed) {
    if (!CanChangeTo(shouldBeRed)) return;
    RedDotDispatcher& dispatcher = RedDotDispatcher::Instance();
    // Set before the dispatch, so that listeners and the parent's check both see the new state.
    isRed = shouldBeRed;
    dispatcher.Dispatch(*this);
    // The set is stored once, wherever the change ends.
    if (parentRoot && parentRoot->CanChangeTo(isRed)) {
        parentRoot->Update(isRed);
    } else {
        dispatcher.WriteLocalData();
    }
}

void RedDotDispatcher::AfterConstruct() {
    if (!FApplication::IsAppQuit()) ReadLocalData();
}

RedDotData& RedDotDispatcher::GetRedDot(MsgId msgId) {
    Owned<RedDotData>& redDot = redDots_[msgId];
    if (!redDot) redDot = Create<RedDotData>(msgId, false);
    return *redDot;
}

void RedDotDispatcher::AddListener(MsgId msgId, OnEvent listener) { listeners_.Add(msgId, std::move(listener)); }
void RedDotDispatcher::RemoveListener(MsgId msgId, const OnEvent& listener) { listeners_.Remove(msgId, listener); }
void RedDotDispatcher::Dispatch(RedDotData& redDot) { listeners_.InvokeMethods(redDot.msgId, redDot); }

void RedDotDispatcher::WriteLocalData() {
    std::vector<MsgId> records;
    for (const auto& [msgId, redDot] : redDots_) {
        if (redDot->isRed) records.push_back(msgId);
    }
    // Writes the whole set each time, so an empty list replaces the old record once the last node
    // goes out.
    PrefsUtil::WriteObject(kRecordsKey, records);
}

void RedDotDispatcher::ReadLocalData() {
    if (!PrefsUtil::HasKey(kRecordsKey)) return;
    Guarded(kRecordsKey, [this] {
        const auto records = PrefsUtil::ReadObject<std::vector<MsgId>>(kRecordsKey);
        if (!records) return;
        for (const MsgId msgId : *records) GetRedDot(msgId).isRed = true;
    });
}

void RedDotDispatcher::Clear() { listeners_.Clear(); }

void RedDotDispatcher::Dispose() {
    Singleton::Dispose();
    redDots_.clear();
    listeners_.Clear();
}

}  // namespace banyox
