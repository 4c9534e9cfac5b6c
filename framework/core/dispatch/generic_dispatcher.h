// A singleton dispatcher whose listeners take typed arguments instead of one payload. It has a single tier.
//
//   dispatcher.AddListener<int, std::string>(7, Bind(this, &Foo::OnScore));
//   dispatcher.Dispatch<int, std::string>(7, 1, "a");
#pragma once

#include <tuple>

#include "framework/core/dispatch/listener_table.h"
#include "framework/core/singleton/singleton.h"

namespace banyox {

// A callback whose argument types are checked when it is called: a message of other types is a `CastError`.
class AnyListener {
public:
    // A view of one message's arguments.
    struct Arguments {
        const std::type_info& type;
        // Points at a tuple on the sender's stack, so it is valid only during the call.
        const void* tuple;
    };

    // The second parameter is only a tag: a constructor's template arguments cannot be written
    // out, so it names `Args`.
    template <class... Args>
    explicit AnyListener(Callback<const Args&...> callback, std::type_identity<std::tuple<Args...>>)
        : model_(std::make_shared<Model<Args...>>(std::move(callback))) {}

    void operator()(const Arguments& arguments) const { model_->Call(arguments); }
    bool IsAlive() const { return model_->IsAlive(); }
    bool operator==(const AnyListener& other) const { return model_->Equals(*other.model_); }

private:
    struct Concept {
        virtual ~Concept() = default;
        virtual void Call(const Arguments& arguments) const = 0;
        virtual bool IsAlive() const = 0;
        virtual bool Equals(const Concept& other) const = 0;
    };

    // Keeps the argument types that `AnyListener` hides, so they can be compared before the
    // untyped pointer is cast back.
    template <class... Args>
    struct Model final : Concept {
        using Tuple = std::tuple<const Args&...>;
        explicit Model(Callback<const Args&...> target) : callback(std::move(target)) {}

        void Call(const Arguments& arguments) const override {
            // The types must match exactly, without conversions. `Dispatch(7, 1, "a")` deduces
            // `int` and `char[2]`, so a listener for `int, std::string` throws; naming the types
            // in the call makes it match.
            if (arguments.type != typeid(Tuple))
                throw platform::CastError("A listener takes other arguments than its message");
            std::apply(callback, *static_cast<const Tuple*>(arguments.tuple));
        }
        bool IsAlive() const override { return callback.IsAlive(); }
        bool Equals(const Concept& other) const override {
            // Gives null for a model of other argument types, which therefore counts as unequal
            // rather than as an error.
            const auto* same = dynamic_cast<const Model*>(&other);
            return same && same->callback == callback;
        }

        Callback<const Args&...> callback;
    };

    // Copies of a listener share one immutable model, so copying the list for a delivery does not
    // copy the callbacks.
    std::shared_ptr<const Concept> model_;
};

template <class Self>
class BaseGenericDispatcher : public Singleton<Self> {
public:
    // `std::type_identity_t` keeps `Args` from being deduced from the callback, so the caller has
    // to name the types.
    template <class... Args>
    void AddListener(int msgId, std::type_identity_t<Callback<const Args&...>> callback) {
        listeners_.Add(msgId, Erase<Args...>(std::move(callback)));
    }
    template <class... Args>
    void RemoveListener(int msgId, std::type_identity_t<Callback<const Args&...>> callback) {
        // Wraps the callback afresh, so the match rests on comparing the callbacks inside, not on
        // the model's address.
        listeners_.Remove(msgId, Erase<Args...>(std::move(callback)));
    }

    template <class... Args>
    void Dispatch(int msgId, const Args&... args) {
        // Holds references, not copies. Delivery ends before this call returns, so even a
        // temporary argument outlives it. The tuple type has to stay the same as `Model::Tuple`,
        // or no listener would match.
        const std::tuple<const Args&...> tuple(args...);
        const AnyListener::Arguments arguments{typeid(tuple), &tuple};
        listeners_.InvokeMethods(msgId, arguments);
    }

    // Null when the id has no listener.
    const std::vector<AnyListener>* GetDelegates(int msgId) const { return listeners_.Find(msgId); }

    void Dispose() override {
        Singleton<Self>::Dispose();
        listeners_.Clear();
    }

private:
    template <class... Args>
    static AnyListener Erase(std::type_identity_t<Callback<const Args&...>> callback) {
        return AnyListener(std::move(callback), std::type_identity<std::tuple<Args...>>());
    }

    ListenerTable<int, AnyListener> listeners_;
};

}  // namespace banyox
