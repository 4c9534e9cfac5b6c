// Raycasters find the scene objects under a screen point. Each sits on a camera's object and sees the layers
// that the camera shows.
#pragma once

#include <vector>

#include "platform/input/pointer_events.h"

namespace platform {

class Camera;

class Raycaster : public Component {
public:
    // Appends what lies under the point, in no particular order.
    void Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits);

protected:
    // Whether the object's own components cover a point of the world's plane.
    virtual bool Covers(SceneObject& object, Vec2 worldPoint) const = 0;

private:
    void Search(SceneObject& object, const Camera& camera, Vec2 screenPoint, std::vector<RaycastHit>& hits) const;
};

// Finds 2D colliders.
class Physics2DRaycaster : public Raycaster {
protected:
    bool Covers(SceneObject& object, Vec2 worldPoint) const override;
};

// Finds 3D box colliders.
class Physics3DRaycaster : public Raycaster {
protected:
    bool Covers(SceneObject& object, Vec2 worldPoint) const override;
};

// Finds what is drawn: the rectangles of sprite renderers.
class GraphicRaycaster : public Raycaster {
protected:
    bool Covers(SceneObject& object, Vec2 worldPoint) const override;
};

}  // namespace platform
