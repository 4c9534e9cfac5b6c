// The component on "[GamePlay]": it points the camera at the world and turns the board.
#pragma once

#include "framework/core/ecs/ecs_bases.h"

namespace banyox {
class AssetLoader;
}

namespace platform {
class Camera;
}

namespace tarvok {

class GamePlayWorld final : public BaseECSWorld {
public:
    static inline constinit Handle<platform::Camera> mainCamera;
    static inline constinit Handle<AssetLoader> Loader;

private:
    void OnStart() override;
    void OnUpdate() override;
    void InitCamera();
    // The keys of a debug build.
    void Test();
};

}  // namespace tarvok
