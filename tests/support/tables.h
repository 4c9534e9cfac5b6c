// Tables with rows of a test's own.
#pragma once

#include <utility>

namespace test {

// Puts in a copy of the row with that id, as `change` leaves it, in its place: `Model` is a table model.
template <class Model, class Change>
void ChangeRow(int id, Change&& change) {
    auto row = *Model::Instance().RequireVO(id);
    std::forward<Change>(change)(row);
    Model::Instance().PutVO(std::move(row));
}

}  // namespace test
