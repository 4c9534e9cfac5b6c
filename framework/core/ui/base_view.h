// The base of views that are not screens but load assets of their own.
#pragma once

#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/dispatch/subscriber.h"

namespace banyox {

class DynamicAssetLoader;

// `Create` runs `Init`, then `AddListener`.
class BaseView : public Object, public Subscriber {
public:
    BaseView();
    ~BaseView() override;

    virtual void Init();
    // Releases what the loader loaded and ends every subscription made with `Listen`.
    virtual void Dispose();

protected:
    virtual void AddListener() {}
    virtual void RemoveListener() {}

    Handle<ModelDispatcher> modelDispatcher;
    Owned<DynamicAssetLoader> loader;

private:
    void AfterConstruct() final;
};

}  // namespace banyox
