/*
 * Answers two questions about a pair of shapes using Box2D's geometry routines alone, with no
 * Box2D world: whether they overlap at the end of the step, and when during it they first touch.
 * Shapes, poses and paths are converted to Box2D's types first. FindFirstTouch rejects distant
 * pairs, then searches along both paths, and falls back on FindOverlap when the search reports no
 * touch.
 */
#include "platform/physics/shape_queries.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_time_of_impact.h>

#include <algorithm>

namespace platform {
namespace {

b2Vec2 ToNative(Vec2 vector) { return {vector.x, vector.y}; }

// Builds both forms and lets the radius choose: above 0 it is a circle, otherwise a box. Get
// refers to a member, so this object must outlive any proxy set from it.
class NativeShape {
public:
    explicit NativeShape(const ColliderShape& shape) : isCircle_(shape.radius > 0) {
        circle.m_p = ToNative(shape.center);
        circle.m_radius = shape.radius;
        // A flat side is widened to the slop, since a box without area is not a valid polygon.
        const Vec2 half = glm::max(shape.halfSize, b2_linearSlop);
        box.SetAsBox(half.x, half.y, ToNative(shape.center), 0);
    }

    bool IsCircle() const { return isCircle_; }
    const b2Shape& Get() const { return isCircle_ ? static_cast<const b2Shape&>(circle) : box; }

    b2CircleShape circle;
    b2PolygonShape box;

private:
    bool isCircle_;
};

b2Transform ToNative(const ShapePose& pose) { return {ToNative(pose.position), b2Rot(ToRadians(pose.degrees))}; }

b2Sweep ToSweep(const SweptShape& swept) {
    // Turns the short way round: from 350 to 10 degrees the difference is -340 and the remainder
    // 20, so the sweep runs from 350 to 370.
    const float turn = std::remainder(swept.to.degrees - swept.from.degrees, 360.f);
    return {.localCenter = {0, 0},
            .c0 = ToNative(swept.from.position),
            .c = ToNative(swept.to.position),
            .a0 = ToRadians(swept.from.degrees),
            .a = ToRadians(swept.from.degrees + turn),
            .alpha0 = 0};
}

// How far from its final position any part of the shape can have been during the step.
float Reach(const SweptShape& swept) {
    const ColliderShape& shape = swept.shape;
    return glm::length(glm::abs(shape.center) + shape.halfSize) + shape.radius + b2_polygonRadius +
           glm::distance(swept.from.position, swept.to.position);
}

}  // namespace

std::optional<Overlap> FindOverlap(const SweptShape& a, const SweptShape& b) {
    const NativeShape shapeA(a.shape), shapeB(b.shape);
    // Box2D takes the polygon before the circle, so this order is swapped and the normal turned
    // back.
    if (shapeA.IsCircle() && !shapeB.IsCircle()) {
        std::optional<Overlap> overlap = FindOverlap(b, a);
        if (overlap) overlap->normal = -overlap->normal;
        return overlap;
    }

    const b2Transform poseA = ToNative(a.to), poseB = ToNative(b.to);
    b2Manifold manifold;
    if (shapeA.IsCircle()) {
        b2CollideCircles(&manifold, &shapeA.circle, poseA, &shapeB.circle, poseB);
    } else if (shapeB.IsCircle()) {
        b2CollidePolygonAndCircle(&manifold, &shapeA.box, poseA, &shapeB.circle, poseB);
    } else {
        b2CollidePolygons(&manifold, &shapeA.box, poseA, &shapeB.box, poseB);
    }
    if (manifold.pointCount == 0) return std::nullopt;

    b2WorldManifold world;
    world.Initialize(&manifold, poseA, shapeA.Get().m_radius, poseB, shapeB.Get().m_radius);
    // The deepest point has the lowest separation, which is negative in an overlap; hence the
    // changed sign for the depth.
    const float separation = *std::min_element(world.separations, world.separations + manifold.pointCount);
    return Overlap{{world.points[0].x, world.points[0].y}, {world.normal.x, world.normal.y}, -separation};
}

std::optional<float> FindFirstTouch(const SweptShape& a, const SweptShape& b) {
    if (glm::distance(a.to.position, b.to.position) > Reach(a) + Reach(b)) return std::nullopt;

    const NativeShape shapeA(a.shape), shapeB(b.shape);
    b2TOIInput input;
    input.proxyA.Set(&shapeA.Get(), 0);
    input.proxyB.Set(&shapeB.Get(), 0);
    input.sweepA = ToSweep(a);
    input.sweepB = ToSweep(b);
    input.tMax = 1;

    b2TOIOutput output;
    b2TimeOfImpact(&output, &input);
    if (output.state == b2TOIOutput::e_touching || output.state == b2TOIOutput::e_overlapped) return output.t;
    // The search looks for a slight overlap, and so misses a graze.
    if (FindOverlap(a, b)) return output.state == b2TOIOutput::e_failed ? output.t : 1.f;
    return std::nullopt;
}

}  // namespace platform
