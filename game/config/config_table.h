// What the game's rows and table models have in common. A row names its table in `kTable`; the rows themselves are
// written in assets/tables/, and tools/baker/tables.py checks them against the same columns.
#pragma once

#include "framework/foundation/config/base_vo_model.h"

namespace tarvok {

inline constexpr std::string_view kConfigFileName = "Config";

struct TableInfo {
    std::string_view name;
    std::string_view designSheet;
    bool hasKeyIndex = false;
};

template <class Self>
struct ConfigRow : BaseVO {
    std::string_view FileName() const final { return kConfigFileName; }
    std::string_view VOName() const final { return Self::kTable.name; }
};

template <class Self, class VO>
class ConfigTable : public BaseVOModel<Self, VO> {
public:
    std::string_view DescName() const final { return VO::kTable.designSheet; }
    std::string_view FileName() const final { return kConfigFileName; }
    std::string_view VOName() const final { return VO::kTable.name; }
    bool HasKeyIndex() const final { return VO::kTable.hasKeyIndex; }
};

}  // namespace tarvok
