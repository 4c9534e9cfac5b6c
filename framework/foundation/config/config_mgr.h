// The registry of table models. It parses them all and announces the end with System_ConfigInitComplete.
#pragma once

#include <string>

#include "framework/core/singleton/base_mgr.h"

namespace banyox {

class IVOModel {
public:
    // Loads the table before returning.
    virtual void Init() = 0;
    virtual void ReleaseAsset() = 0;
    virtual void Dispose() = 0;

protected:
    ~IVOModel() = default;
};

class ConfigMgr final : public BaseMgr<ConfigMgr> {
public:
    // Throws when the name is taken.
    void AddConfigVOModel(std::string_view configName, IVOModel& model);

    // In registration order. A failure ends it and reaches the caller, and the end is not announced.
    void ParseAllConfig();
    // Each model calls this when its table is ready. The count is never reset, so a manager announces the end once.
    void OnOnceConfigComplete();
    void OnAllConfigComplete();

    void DisposeAllConfig();
    void Dispose() override;

private:
    void CallEach(void (IVOModel::*step)());

    OrderedMap<std::string, Handle<Object>> configVOModelDict_;
    size_t completeConfigCount_ = 0;
};

}  // namespace banyox
