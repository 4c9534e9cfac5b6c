// What the game's scenes share, and the two that only preload and show. Neither of those is entered in this build:
// the lobby and play both happen in `MainScene`.
#pragma once

#include "framework/core/dispatch/subscriber.h"
#include "framework/core/scene/base_scene.h"
#include "framework/resources/loaders/asset_loader.h"
#include "game/app/messages/scene_const.h"
#include "platform/base/immortal.h"

namespace tarvok {

// A scene whose preload set has its index as its id. Its subscriptions end when it is left.
class GameScene : public BaseScene, public Subscriber {
public:
    int PreLoadId() const final { return SceneIdx(); }

protected:
    void OnLeave() override;

    AssetTable preLoadAssetDict;
};

// Gives each class of scene one loader, which other code may borrow.
template <class Base, int Index>
class WithSceneLoader : public Base {
public:
    using Base::Base;

    // Created on first use, and dropped when the scene is disposed.
    static AssetLoader& Loader() {
        if (!Slot()) Slot() = Create<AssetLoader>();
        return *Slot();
    }

    int SceneIdx() const final { return Index; }
    AssetLoader& GetLoader() final { return Loader(); }
    void Dispose() final { Slot().reset(); }

private:
    struct Holder {
        Owned<AssetLoader> m_loader;
    };
    static Owned<AssetLoader>& Slot() { return platform::Immortal<Holder>().m_loader; }
};

// Preloads behind the loading screen, then hides it.
class PreloadingScene : public GameScene {
public:
    explicit PreloadingScene(const char* loadingText) : loadingText_(loadingText) {}

private:
    void OnEnter() final;
    void OnSwitchSceneComplete(const Payload& param) final;
    void OnPreLoadCB(int curCount, int totalCount);
    void OnPreLoadComplete();
    void OnLoadingComplete();

    const char* loadingText_;
};

class LobbyScene final : public WithSceneLoader<PreloadingScene, SceneConst::Lobby> {
public:
    LobbyScene() : WithSceneLoader("加载大厅") {}
};

class GamePlayScene final : public WithSceneLoader<PreloadingScene, SceneConst::GamePlay> {
public:
    GamePlayScene() : WithSceneLoader("加载玩法") {}
};

}  // namespace tarvok
