// Pointer events for scene objects. The EventSystem knows what lies under a point and what is selected; the
// InputModule on the same object turns the touches and keys that the UI left over into events.
// In a template: <eventSystem/> and <inputModule/>.
#pragma once

#include <vector>

#include "platform/input/input_event.h"
#include "platform/input/pointer_events.h"

namespace platform {

class EventSystem : public Component {
public:
    // The first one that is enabled; null when there is none.
    static EventSystem* Current();

    // What every enabled raycaster finds under the point, nearest first. Replaces the contents of `hits`.
    void RaycastAll(Vec2 screenPoint, std::vector<RaycastHit>& hits) const;

    // Whether that finger is down on something a raycaster finds.
    bool IsPointerOverObject(int finger) const;

    Handle<SceneObject> Selected() const { return selected_; }
    // Sends Deselect to the old object and Select to the new one, which may be null.
    void SetSelected(SceneObject* object);

    float dragThreshold = 10;  // In screen pixels.

private:
    Handle<SceneObject> selected_;
};

class InputModule : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    struct Pointer {
        PointerEventData data;
        std::vector<Handle<SceneObject>> entered;  // Innermost first.
        bool isDown = false;
        bool mayClick = false;
        Handle<SceneObject> lastPressed;
        double lastPressTime = 0;
    };

    EventSystem* LiveSystem() const;
    void OnInput(const InputEvent& event, bool& taken);
    void OnTouch(EventSystem& system, const InputEvent& event);
    void OnWheel(EventSystem& system, const InputEvent& event);
    void OnKey(EventSystem& system, Key key);
    void Locate(EventSystem& system, PointerEventData& data, Vec2 position);
    void Hover(Pointer& pointer, SceneObject* object);
    void Press(EventSystem& system, Pointer& pointer);
    void Drag(EventSystem& system, Pointer& pointer);
    void Release(Pointer& pointer, bool cancelled);
    Pointer& PointerOf(int finger);

    std::vector<Pointer> pointers_;
    std::vector<RaycastHit> hits_;
};

}  // namespace platform
