// Helpers over the pointer event system: the cameras' raycasters, what lies under a touch, and passing an event on to
// the objects beneath its receiver.
#pragma once

#include <vector>

#include "platform/base/prelude.h"
#include "platform/input/raycaster.h"

namespace banyox {

// Carries an action through a UI drop.
struct EventObjWithParam {
    Callback<const Payload&> action;
};

struct EventUtil {
    // Each adds the raycaster to the camera's object when it has none.
    static platform::Physics2DRaycaster& Get2DRaycaster(platform::Camera& camera);
    static platform::Physics3DRaycaster& Get3DRaycaster(platform::Camera& camera);
    static platform::GraphicRaycaster& GetUIRaycaster(platform::Camera& camera);
    static void Set2DRaycasterEnabled(platform::Camera& camera, bool enabled);
    static void Set3DRaycasterEnabled(platform::Camera& camera, bool enabled);
    static void SetUIRaycasterEnabled(platform::Camera& camera, bool enabled);

    static void ExecuteClickEvent(SceneObject& object);

    // Nearest first; empty while no event system is enabled.
    static std::vector<platform::RaycastHit> GetPosRaycastResults(Vec2 screenPosition);
    // These three ask about the first touch; with no touch, nothing is hit.
    static bool HasRaycastResult() { return GetTopRaycastResult() != nullptr; }
    static SceneObject* GetTopRaycastResult();
    static bool IsPointerOnEventObj();

    // Sends a fresh event of that kind to the nearest other object under the touch, whether or not that handles it;
    // without `isPenetrateOnce`, to each of them. The fresh event names its object as pressed, or as dragged.
    static void PenetrateExecuteClick(const platform::PointerEventData& data, platform::PointerEvent kind,
                                      bool isPenetrateOnce);
    static void PenetrateExecuteDrag(const platform::PointerEventData& data, platform::PointerEvent kind,
                                     bool isPenetrateOnce);
};

}  // namespace banyox
