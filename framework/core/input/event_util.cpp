#include "framework/core/input/event_util.h"

#include "platform/input/event_system.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace banyox {

using platform::Camera;
using platform::EventSystem;
using platform::Input;
using platform::PointerEvent;
using platform::PointerEventData;
using platform::RaycastHit;

namespace {

void Penetrate(const PointerEventData& data, PointerEvent kind, bool isPenetrateOnce,
               Handle<SceneObject> PointerEventData::*role) {
    // A copy that has been passed on has no hit, and no position to search under.
    if (!data.currentHit.object) return;
    for (const RaycastHit& hit : EventUtil::GetPosRaycastResults(data.position)) {
        if (!hit.object || hit.object == data.currentHit.object) continue;
        PointerEventData passed;
        passed.rawPressedObject = passed.*role = hit.object;
        SendPointerEvent(*hit.object, kind, passed);
        if (isPenetrateOnce) return;
    }
}

}  // namespace

platform::Physics2DRaycaster& EventUtil::Get2DRaycaster(Camera& camera) {
    return camera.Owner().GetOrAddComponent<platform::Physics2DRaycaster>();
}

platform::Physics3DRaycaster& EventUtil::Get3DRaycaster(Camera& camera) {
    return camera.Owner().GetOrAddComponent<platform::Physics3DRaycaster>();
}

platform::GraphicRaycaster& EventUtil::GetUIRaycaster(Camera& camera) {
    return camera.Owner().GetOrAddComponent<platform::GraphicRaycaster>();
}

void EventUtil::Set2DRaycasterEnabled(Camera& camera, bool enabled) { Get2DRaycaster(camera).SetEnabled(enabled); }
void EventUtil::Set3DRaycasterEnabled(Camera& camera, bool enabled) { Get3DRaycaster(camera).SetEnabled(enabled); }
void EventUtil::SetUIRaycasterEnabled(Camera& camera, bool enabled) { GetUIRaycaster(camera).SetEnabled(enabled); }

void EventUtil::ExecuteClickEvent(SceneObject& object) {
    PointerEventData data;
    SendPointerEvent(object, PointerEvent::Click, data);
}

std::vector<RaycastHit> EventUtil::GetPosRaycastResults(Vec2 screenPosition) {
    std::vector<RaycastHit> hits;
    if (const EventSystem* system = EventSystem::Current()) system->RaycastAll(screenPosition, hits);
    return hits;
}

SceneObject* EventUtil::GetTopRaycastResult() {
    if (Input::TouchCount() == 0) return nullptr;
    const std::vector<RaycastHit> hits = GetPosRaycastResults(Input::GetTouch(0).position);
    return hits.empty() ? nullptr : hits.front().object.Get();
}

bool EventUtil::IsPointerOnEventObj() {
    const EventSystem* system = EventSystem::Current();
    return system && Input::TouchCount() > 0 && system->IsPointerOverObject(Input::GetTouch(0).finger);
}

void EventUtil::PenetrateExecuteClick(const PointerEventData& data, PointerEvent kind, bool isPenetrateOnce) {
    Penetrate(data, kind, isPenetrateOnce, &PointerEventData::pressedObject);
}

void EventUtil::PenetrateExecuteDrag(const PointerEventData& data, PointerEvent kind, bool isPenetrateOnce) {
    Penetrate(data, kind, isPenetrateOnce, &PointerEventData::draggedObject);
}

}  // namespace banyox
