/*
 * Implements random picks, rounding to int, tolerance tests, angles and movement along a line. The
 * random helpers draw from the game's stream through RandomRange and RandomZeroOne, so each draw
 * moves that stream on; ShuffleStream is kept apart. The int roundings share one saturating cast,
 * and the movement functions share Normalize, which returns a vector's old length while scaling
 * it.
 */
#include "framework/foundation/numbers/math_util.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "platform/base/time.h"

namespace banyox::MathUtil {
namespace {

// Draws from the enclosing square or cube until a point falls inside, which keeps the points
// evenly spread. The number of draws therefore varies.
template <class Vector>
Vector RandomInsideUnitBall() {
    Vector point;
    do {
        for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = RandomRange(-1.f, 1.f);
    } while (glm::dot(point, point) > 1);
    return point;
}

template <class T>
T RandomElement(std::span<const T> array) {
    if (array.empty()) throw Error("Index out of range: the array is empty");
    return array[RandomIndex(static_cast<int>(array.size()))];
}

template <class Weight>
int PickByWeight(std::span<const Weight> weights) {
    // The draw falls in one of the stretches that the weights lay end to end. With weights 1 and
    // 3, a draw of 0 picks index 0, and 1 to 3 pick index 1. The strict comparison below means a
    // weight of 0 is never picked.
    const Weight draw = RandomRange(Weight(), std::accumulate(weights.begin(), weights.end(), Weight()));
    Weight total = 0;
    for (size_t index = 0; index < weights.size(); ++index) {
        total += weights[index];
        if (draw < total) return static_cast<int>(index);
    }
    return -1;
}

// Saturates where a plain cast would be undefined.
int WholeToInt(float whole) {
    using Limits = std::numeric_limits<int>;
    // Clamps as double because a float cannot hold the largest int and would round it up out of
    // range.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

Vec2 RandomVector2() { return RandomInsideUnitBall<Vec2>(); }
Vec3 RandomVector3() { return RandomInsideUnitBall<Vec3>(); }

int RandomIndex(int length) {
    if (length <= 0) return -1;
    return length == 1 ? 0 : RandomRange(0, length);
}

float RandomArray(std::span<const float> array) { return RandomElement(array); }
int RandomArray(std::span<const int> array) { return RandomElement(array); }

// The second test matters when the draw is exactly 0, which would otherwise let a probability of 0
// pass.
bool RandomPercent(float probability) { return probability >= RandomZeroOne() && probability > 0; }
// The draw is 0 to 99, so 30 passes on 30 of the 100 values and 100 always passes.
bool RandomPercent(int probability) { return probability > RandomRange(0, 100); }

int RandomWeight(std::span<const float> weightArray) { return PickByWeight(weightArray); }
int RandomWeight(std::span<const int> weightArray) { return PickByWeight(weightArray); }

std::span<int> RandomSortArray(std::span<int> array) {
    for (int& element : array) std::swap(element, array[RandomRange(0, static_cast<int>(array.size()))]);
    return array;
}

// Seeded once, on the first call; later calls carry on with the same stream.
platform::RandomStream& ShuffleStream() {
    static platform::RandomStream stream(platform::WallClock::UnixMilliseconds());
    return stream;
}

// For 1.25 and one digit, 12.5 + 0.5 floors to 13 and gives 1.3. With no digits, -2.5 goes up to
// -2.
float RoundChina(float value, int digit) {
    const float scale = std::pow(10.f, static_cast<float>(digit));
    return std::floor(scale * value + 0.5f) / scale;
}

int RoundChinaToInt(float value) { return WholeToInt(RoundChina(value, 0)); }
// Follows the current floating-point rounding mode, which by default takes 2.5 to 2.
int RoundToInt(float value) { return WholeToInt(std::nearbyint(value)); }
int CeilToInt(float value) { return WholeToInt(std::ceil(value)); }
int FloorToInt(float number) { return WholeToInt(std::floor(number)); }

bool Approximately(float a, float b) {
    constexpr float kRelative = 1e-6f;
    // Lets two zeros compare as equal, since their relative tolerance is 0 and the comparison is
    // strict.
    constexpr float kAbsolute = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(b - a) < std::max(kRelative * std::max(std::abs(a), std::abs(b)), kAbsolute);
}

bool IsEqualFloat(float a, float b) { return std::abs(a - b) < EPSILON; }

bool IsEqualFloatRaw(float a, float b) {
    constexpr float kRoughly = 0.05f;
    return std::abs(a - b) < kRoughly;
}

// Opposite directions give the same angle: (1, 1) and (-1, -1) from the origin are both at 45. A
// vertical line divides to infinity and gives 90 or -90.
float GetAngle(Vec3 form, Vec3 to) { return std::atan((to.y - form.y) / (to.x - form.x)) * 180 * ONE_DIV_PI; }

float GetAngleByDot(Vec3 first, Vec3 second) {
    // The lengths leave out z but the dot product includes it, so both vectors need a z of 0, and
    // neither may have zero length.
    const float cosine = glm::dot(first, second) / (glm::length(Vec2(first)) * glm::length(Vec2(second)));
    // Rounding can take the cosine of parallel vectors just past 1.
    const float angle = platform::ToDegrees(std::acos(std::clamp(cosine, -1.f, 1.f)));
    return first.x < second.x ? -angle : angle;
}

// Ignores y. A zero vector gives -AxisZ.
Vec3 ApproximateDir(Vec3 dir) {
    if (std::abs(dir.x) > std::abs(dir.z)) return dir.x > 0 ? AxisX : -AxisX;
    return dir.z > 0 ? AxisZ : -AxisZ;
}

// The test avoids dividing by zero, so a zero vector stays as it is.
float Normalize(Vec3& vec) {
    const float length = glm::length(vec);
    if (length > 0) vec *= 1 / length;
    return length;
}

Vec3 TryToMoveToPosWithSpeed(Vec3 dest, Vec3 cur, float speed, float time) {
    Vec3 direction = dest - cur;
    // Normalize runs first and leaves `direction` at length 1. At speed 4 for time 1, a target 10
    // away is approached by 4, and one 2 away is reached exactly.
    return Normalize(direction) > speed * time ? cur + direction * speed * time : dest;
}

Vec3 OffsetToMoveToPosWithSpeed(Vec3 dest, Vec3 cur, float speed, float time) {
    Vec3 direction = dest - cur;
    // The short case subtracts again because `direction` has already been scaled.
    return Normalize(direction) > speed * time ? direction * speed * time : dest - cur;
}

// A percent of 0.5 is halfway, and above 1 the point lies past `end`.
Vec3 GetBetweenPercentPoint(Vec3 start, Vec3 end, float percent) {
    return GetBetweenDistancePoint(start, end, glm::distance(start, end) * percent);
}

Vec3 GetBetweenDistancePoint(Vec3 start, Vec3 end, float distance) {
    constexpr float kCoincident = 1e-5f;
    Vec3 direction = end - start;
    // Nearly equal points give no dependable direction, so `start` is returned whatever the
    // distance.
    return Normalize(direction) < kCoincident ? start : start + direction * distance;
}

}  // namespace banyox::MathUtil
