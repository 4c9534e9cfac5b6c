// Shows a vector in a list, through one item controller for each of the list's cells.
#pragma once

#include <vector>

#include "framework/foundation/containers/compatable_values.h"
#include "platform/ui/widgets/list.h"

namespace tarvok {

// `Row` is a `GCtrl`; it gets its item through `SetData`.
template <class Row>
class ListRows final : public Object {
public:
    // `prepare` sees each row before its item does.
    void Attach(platform::ui::List& list, Callback<Row&> prepare = {}) {
        prepare_ = std::move(prepare);
        list_ = list;
        list.itemRenderer = Bind(this, &ListRows::Render);
    }

    // Items that convert to a payload go as they are, records as shared copies.
    template <class Item>
    void Show(const std::vector<Item>& items) {
        items_.clear();
        for (const Item& item : items) {
            if constexpr (std::is_convertible_v<Item, Payload>) {
                items_.emplace_back(item);
            } else {
                items_.push_back(Payload::Share(item));
            }
        }
        list_->SetItemCount(static_cast<int>(items_.size()));
    }

private:
    void Render(int index, platform::ui::Panel& cell) {
        Row& row = *rows_.Get(cell);
        prepare_(row);
        row.SetData(items_.at(index));
    }

    Handle<platform::ui::List> list_;
    Callback<Row&> prepare_;
    std::vector<Payload> items_;
    CompatableValues<Handle<Object>, Owned<Row>> rows_{[](const Handle<Object>& cell) { return Create<Row>(cell); }};
};

}  // namespace tarvok
