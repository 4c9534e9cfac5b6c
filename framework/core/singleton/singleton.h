// The base of plain-object singletons. Main thread only.
#pragma once

#include "platform/base/immortal.h"
#include "platform/base/prelude.h"

namespace banyox {

template <class T>
class Singleton : public Object {
public:
    // The first access creates it. Its `AfterConstruct` may already use `Instance`.
    static T& Instance() {
        Owned<T>& instance = Slot();
        if (instance) return *instance;
        T& created = *(instance = Owned<T>(new T()));
        FinishConstruction(created);
        return created;
    }
    // Null unless it has been created.
    static T* Existing() { return Slot().get(); }

    // Forgets the instance: the next access creates another. This one stays usable until the end of the frame.
    virtual void Dispose() {
        if (Existing() == this) Slot().reset();
    }

private:
    static Owned<T>& Slot() { return platform::Immortal<Owned<T>>(); }
};

}  // namespace banyox
