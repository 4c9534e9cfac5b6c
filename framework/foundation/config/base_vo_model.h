// The base of table models: one singleton a table, which holds its rows in file order and finds them by id or key.
// A table is empty until ConfigMgr has parsed it. Rows are shared with whoever looks them up and are reached as const:
// nobody changes them. A test or a preview that needs other rows puts in its own with `PutVO`.
#pragma once

#include <memory>
#include <vector>

#include "framework/foundation/config/base_vo.h"
#include "framework/foundation/config/config_mgr.h"
#include "framework/foundation/config/json_config_parser.h"

namespace banyox {

// The steps that do not depend on the kind of row.
class VOModelSteps : public IVOModel {
public:
    void Init() override;
    void ReleaseAsset() override;

    // The design sheet that the table comes from; only logged.
    virtual std::string_view DescName() const = 0;
    virtual std::string_view FileName() const = 0;
    // The table's name in the configuration file.
    virtual std::string_view VOName() const = 0;
    virtual bool HasKeyIndex() const = 0;

protected:
    ~VOModelSteps() = default;

    // Both run once the rows can be found, in this order. A failure in the first is reported like a bad file.
    virtual void InitVOStatic() {}
    virtual void CustomFormatData() {}
    virtual void CustomDispose() {}

    virtual void BuildTable(const JsonConfigParser& parser) = 0;
    [[noreturn]] void ThrowMissingRow(platform::FormatArg wanted) const;

private:
    void OnDataLoaded(JsonConfigParser& parser);
    void ParseComplete();

    std::string assetPath_;
};

// T1 is the model's own class and T2 its row's. Of rows with the same id or key, the last is found.
template <class T1, std::derived_from<BaseVO> T2>
class BaseVOModel : public Singleton<T1>, public VOModelSteps {
public:
    using Row = std::shared_ptr<const T2>;

    int GetCount() const { return static_cast<int>(voList_.size()); }
    const std::vector<Row>& GetList() const { return voList_; }

    // Null on a miss. Keys are found only in a table with a key index.
    Row GetVOByIndex(int index) const { return index >= 0 && index < GetCount() ? voList_[index] : nullptr; }
    Row GetVO(int id) const { return OrNull(idDict_.Find(id)); }
    Row GetVO(std::string_view key) const { return OrNull(keyDict_.Find(key)); }

    // For a row that must be there: a miss throws an error that names the table and the row.
    Row RequireVO(int id) const { return OrThrow(GetVO(id), id); }
    Row RequireVO(std::string_view key) const { return OrThrow(GetVO(key), key); }
    Row GetFirstVO() const { return OrThrow(GetVOByIndex(0), "at all"); }
    Row GetLastVO() const { return OrThrow(GetVOByIndex(GetCount() - 1), "at all"); }
    int GetFirstVOId() const { return GetFirstVO()->id; }
    int GetLastVOId() const { return GetLastVO()->id; }

    // For tests and previews, the one way to put in rows of one's own: the row takes the place of the one that its id
    // finds, for whoever holds that one too, or else comes last.
    void PutVO(T2 row) {
        if (const OwnRow* same = idDict_.Find(row.id)) {
            row.index = (*same)->index;
            **same = std::move(row);
        } else {
            row.index = GetCount();
            rows_.push_back(std::make_shared<T2>(std::move(row)));
        }
        IndexRows();
    }

    void Dispose() override {
        CustomDispose();
        Singleton<T1>::Dispose();
        SetRows({});
    }

private:
    using OwnRow = std::shared_ptr<T2>;  // Only `PutVO` changes a row.

    static Row OrNull(const OwnRow* row) { return row ? Row(*row) : nullptr; }
    Row OrThrow(Row row, platform::FormatArg wanted) const {
        if (!row) ThrowMissingRow(wanted);
        return row;
    }

    void BuildTable(const JsonConfigParser& parser) final { SetRows(parser.ParseConfig<T2>()); }

    void SetRows(std::vector<OwnRow> rows) {
        rows_ = std::move(rows);
        int index = 0;
        for (const OwnRow& row : rows_) row->index = index++;
        IndexRows();
    }

    void IndexRows() {
        voList_.assign(rows_.begin(), rows_.end());
        idDict_.clear();
        keyDict_.clear();
        for (const OwnRow& row : rows_) {
            idDict_[row->id] = row;
            if (row->key && HasKeyIndex()) keyDict_[*row->key] = row;
        }
    }

    std::vector<OwnRow> rows_;
    std::vector<Row> voList_;  // The same rows, as others see them.
    OrderedMap<int, OwnRow> idDict_;
    OrderedMap<std::string, OwnRow> keyDict_;
};

}  // namespace banyox
