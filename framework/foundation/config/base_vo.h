// The base of every row of a configuration table. A row's field list names its columns.
#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace banyox {

struct BaseVO {
    virtual ~BaseVO() = default;

    // The file and the table that the row comes from.
    virtual std::string_view FileName() const = 0;
    virtual std::string_view VOName() const = 0;

    int index = 0;  // Its position in the table, from 0. Not a column.
    int id = 0;
    std::optional<std::string> key;
};
BOOST_DESCRIBE_STRUCT(BaseVO, (), (id, key))

}  // namespace banyox
