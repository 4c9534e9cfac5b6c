// Small numeric helpers: random draws, rounding, comparison with tolerances, angles and straight-line movement.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/prelude.h"
#include "platform/base/random.h"

namespace banyox::MathUtil {

inline constexpr Vec3 AxisX{1, 0, 0};
inline constexpr Vec3 AxisY{0, 1, 0};
inline constexpr Vec3 AxisZ{0, 0, 1};
inline constexpr Vec3 XYZ1{1, 1, 1};
inline constexpr Vec2 AxisX2D{1, 0};
inline constexpr Vec2 AxisY2D{0, 1};
inline constexpr float PI = 3.1415927f;
inline constexpr float ONE_DIV_PI = 0.31830987f;
inline constexpr float COS_15 = 0.9659258f;
inline constexpr float COS_20 = 0.9396926f;
inline constexpr float COS_30 = 0.8660254f;
inline constexpr float COS_35 = 0.81915206f;
inline constexpr float COS_45 = 0.70710677f;
inline constexpr float COS_60 = 0.49999997f;
inline constexpr float COS_75 = 0.25881907f;
inline constexpr float EPSILON = 0.001f;

// Draws from the game's stream. An integer range leaves out its end; a float range includes it.
inline int RandomRange(int begin, int end) { return platform::Random::Range(begin, end); }
inline float RandomRange(float begin, float end) { return platform::Random::Range(begin, end); }
inline float RandomZeroOne() { return platform::Random::Value(); }
inline bool RandomBool() { return RandomZeroOne() > 0.5f; }
// Inside the unit disc and the unit ball.
Vec2 RandomVector2();
Vec3 RandomVector3();
// -1 for a length of 0; no draw for a length of 1.
int RandomIndex(int length);
// Throws on an empty array.
float RandomArray(std::span<const float> array);
int RandomArray(std::span<const int> array);
// A chance from 0 to 1, or in whole percent. 0 is never true.
bool RandomPercent(float probability);
bool RandomPercent(int probability);

// An index picked by weight; -1 when there is nothing to pick, or a float draw lands exactly on the sum.
int RandomWeight(std::span<const float> weightArray);
int RandomWeight(std::span<const int> weightArray);
// A key picked by weight; a default-made key when none is.
template <class Key, class Weight>
Key RandomWeight(const std::vector<std::pair<Key, Weight>>& weightList) {
    std::vector<Weight> weights;
    for (const auto& entry : weightList) weights.push_back(entry.second);
    const int index = RandomWeight(std::span<const Weight>(weights));
    return index < 0 ? Key() : weightList[index].first;
}

// Shuffles in place by swapping each element with any other, which slightly favours some orders.
std::span<int> RandomSortArray(std::span<int> array);

// A stream apart from the game's, seeded from the clock.
platform::RandomStream& ShuffleStream();
// A shuffled copy; every order is as likely as any other.
template <class T>
std::vector<T> RandomSortList(const std::vector<T>& list) {
    std::vector<T> result;
    for (const T& element : list) {
        const int places = static_cast<int>(result.size()) + 1;
        result.insert(result.begin() + ShuffleStream().Range(0, places), element);
    }
    return result;
}

// Halves go up, toward positive infinity.
float RoundChina(float value, int digit);
int RoundChinaToInt(float value);
// Halves go to the even neighbour.
int RoundToInt(float value);
int CeilToInt(float value);
int FloorToInt(float number);
// `min` wins when the bounds are crossed.
constexpr int ClampMinMax(int value, int min, int max) { return value < min ? min : value > max ? max : value; }
constexpr bool IsEvenNumber(int value) { return (value & 1) == 0; }
inline std::string FloatToF1String(float value) { return ToText(value, "F1"); }

// Within a millionth of the larger one; within 0.001; within 0.05.
bool Approximately(float a, float b);
bool IsEqualFloat(float a, float b);
bool IsEqualFloatRaw(float a, float b);

constexpr float AngleToRadian(float angle) { return PI * angle / 180; }
constexpr float RadianToAngle(float radian) { return radian * 180 / PI; }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
// The squared distance.
inline float DistancePow(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b); }
inline float DistancePow(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b); }
// The slope of the line in the x-y plane, in degrees from -90 to 90.
float GetAngle(Vec3 form, Vec3 to);
// The degrees between two vectors of the x-y plane; negative when the first one's x is the smaller.
float GetAngleByDot(Vec3 first, Vec3 second);
// The nearest of the x and z axes and their opposites; z wins a tie.
Vec3 ApproximateDir(Vec3 dir);
// Scales to length 1, unless it is 0, and returns the length it had.
float Normalize(Vec3& vec);

// One step toward `dest` that never overshoots: the new position, or the offset to it.
Vec3 TryToMoveToPosWithSpeed(Vec3 dest, Vec3 cur, float speed, float time);
Vec3 OffsetToMoveToPosWithSpeed(Vec3 dest, Vec3 cur, float speed, float time);
// Points on the line from `start` through `end`; `start` when the two coincide.
Vec3 GetBetweenPercentPoint(Vec3 start, Vec3 end, float percent);
Vec3 GetBetweenDistancePoint(Vec3 start, Vec3 end, float distance);

inline float GetTime(float distance, float speed) { return distance / speed; }
inline float GetTime(float length1, float length2, float speed) { return glm::abs(length1 - length2) / speed; }
inline float GetTime(Vec3 startPos, Vec3 endPos, float speed) { return glm::distance(startPos, endPos) / speed; }

}  // namespace banyox::MathUtil
