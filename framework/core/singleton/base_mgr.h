// The manager interface, and the bases of managers that are plain objects or components.
#pragma once

#include "framework/core/app/app_obj_const.h"
#include "framework/core/singleton/singleton.h"
#include "framework/core/singleton/singleton_component.h"

namespace banyox {

// The four phases. `GlobalMgr` runs each over every manager before it begins the next.
class IMgr {
public:
    virtual void Init() = 0;
    virtual void StartUp() = 0;
    virtual void DisposeBefore() = 0;
    virtual void Dispose() = 0;

protected:
    ~IMgr() = default;
};

// An override of `Dispose` calls this class's first.
template <class T>
class BaseMgr : public Singleton<T>, public IMgr {
public:
    void Init() override {}
    void StartUp() override {}
    void DisposeBefore() override {}
    void Dispose() override { Singleton<T>::Dispose(); }

protected:
    // Runs inside the first access to `Instance`.
    virtual void New() {}

private:
    void AfterConstruct() final { New(); }
};

// Lives under "[Manager]" and is destroyed with it.
template <class T>
class BaseComponentMgr : public SingletonComponent<T>, public IMgr {
public:
    std::string_view ParentRootName() const override { return AppObjConst::ManagerGoName; }

    void Init() override {}
    void StartUp() override {}
    void DisposeBefore() override {}
    void Dispose() override {}
};

}  // namespace banyox
