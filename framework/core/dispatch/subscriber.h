// A list of subscriptions that are undone together, so that nobody writes the mirror image of an `AddListener`.
// Models, controllers, screens and item controllers are subscribers; their bases undo the list in the
// `RemoveListener` step. Any other class may derive from it or hold one.
//
//   Listen(ctrlDispatcher, CtrlMsg::Game_Start, Bind(this, &Foo::OnGameStart));
//   Listen(AppDispatcher::Instance(), AppMsg::App_Quit, Bind(this, &Foo::OnQuit), Tier::Priority);
//   Listen(PreferencesDispatcher<int>::Instance(), "level", Bind(this, &Foo::OnLevelChange));
//   ListenServer<S2C_info>(Bind(this, &Foo::OnInfo));       // void OnInfo(const S2C_info& message)
#pragma once

#include <vector>

#include "framework/core/dispatch/listener_table.h"
#include "framework/net/messages/json_proto.h"

namespace banyox {

class Subscriber {
public:
    Subscriber() = default;
    Subscriber(const Subscriber&) = delete;
    Subscriber& operator=(const Subscriber&) = delete;
    ~Subscriber() { StopListening(); }

    template <std::derived_from<Object> D>
    void Listen(D& dispatcher, KeyArg<typename D::Key> key, typename D::OnEvent listener, Tier tier = Tier::Normal) {
        dispatcher.AddListener(key, listener, tier);
        // Bound to the dispatcher: one that has gone meanwhile has nothing left to undo.
        undoSteps_.push_back(Bind(&dispatcher, [&dispatcher, key = typename D::Key(key), listener, tier] {
            dispatcher.RemoveListener(key, listener, tier);
        }));
    }

    template <class D>
    void Listen(const Handle<D>& dispatcher, KeyArg<typename D::Key> key, typename D::OnEvent listener,
                Tier tier = Tier::Normal) {
        Listen(*dispatcher, key, std::move(listener), tier);
    }

    // Hears the server message that the class is named after. The listener also gets answers that carry an error.
    template <std::derived_from<BaseS2CJsonProto> Message>
    void ListenServer(Callback<const Message&> listener, Tier tier = Tier::Normal) {
        const auto forward = [listener](const BaseS2CJsonProto& message) { listener(Cast<const Message>(message)); };
        ListenServer(platform::TypeName<Message>(), BindUnowned(forward), tier);
    }
    void ListenServer(std::string_view name, OnProtoMsgEvent listener, Tier tier = Tier::Normal);

    void StopListening();

private:
    std::vector<Action> undoSteps_;
};

}  // namespace banyox
