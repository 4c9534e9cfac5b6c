// The base of models: the state that a feature owns. Find one with `GetModel<T>()`.
#pragma once

#include <string>

#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/dispatch/subscriber.h"

namespace platform {
template <class T>
T FromJson(const Json& json);
}

namespace banyox {

// `Create` runs `Init`, so `OnInit` comes before the registry has given the model its name.
class BaseModel : public Object, public Subscriber {
public:
    // `AddListener`, then `OnInit`.
    void Init();
    // `RemoveListener` and the end of every subscription made with `Listen`, then `OnDispose`.
    void Dispose();
    // `Dispose`, then `Init`.
    void Reset();
    // Once the configuration tables have been parsed.
    void ReadData() { OnReadData(); }

    // The model's own entry in the preference store. The key is made once, as "M_<model>_<user id>"; that throws
    // before the login. For the two templates, include platform/base/json_fields.h.
    const std::string& GetLocalStorageKey();
    void SetCustomLocalStorageKey(std::string_view customSuffixKey);
    template <class T>
    void WriteLocalStorage(const T& storageData) {
        WriteLocalJson(platform::ToJson(storageData));
    }
    // Empty when nothing is stored.
    template <class T>
    std::optional<T> ReadLocalStorage() {
        return platform::FromJson<std::optional<T>>(ReadLocalJson());
    }
    bool HasLocalStorage();
    void DeleteLocalStorage();

    std::string modelName;

protected:
    virtual void OnInit() {}
    virtual void OnDispose() {}
    virtual void OnReset() {}  // The framework never calls it, not even in `Reset`.
    virtual void OnReadData() {}
    virtual void AddListener() {}
    virtual void RemoveListener() {}
    virtual void WriteLocalStorage() {}

    Handle<ModelDispatcher> modelDispatcher = ModelDispatcher::Instance();

private:
    void AfterConstruct() final { Init(); }
    void WriteLocalJson(const Json& json);
    Json ReadLocalJson();

    std::string localStorageKey_;
};

}  // namespace banyox
