/*
 * Fills a 55-entry table from the seed, mixes it, and then makes each draw by subtracting one
 * entry from another and storing the result back. The same seed and order of calls therefore
 * repeat the same numbers. Next scales a Sample draw to its range.
 */
#include "game/gameplay/level/seeded_random.h"

#include <cstdlib>

#include "platform/base/error.h"

namespace tarvok {
namespace {

constexpr int32_t MBIG = 2147483647;
constexpr int32_t MSEED = 161803398;
constexpr int kWarmUpRounds = 4;

// Wraps as 32-bit arithmetic does.
int32_t Minus(int64_t a, int64_t b) { return static_cast<int32_t>(a - b); }

int32_t MinusModulo(int32_t a, int32_t b) {
    const int32_t difference = Minus(a, b);
    return difference < 0 ? difference + MBIG : difference;
}

}  // namespace

SeededRandom::SeededRandom(int32_t seed) {
    // Widened before abs, as the lowest int32_t has no positive counterpart.
    int32_t mj = Minus(MSEED, std::abs(int64_t{seed}));
    int32_t mk = 1;
    SeedArray[kLast] = mj;
    for (int i = 1; i < kLast; ++i) {
        // 21 and 55 share no factor, so ii visits 1 to 54 once each: 21, 42, 8 and so on.
        const int ii = 21 * i % kLast;
        SeedArray[ii] = mk;
        mk = MinusModulo(mj, mk);
        mj = SeedArray[ii];
    }
    for (int round = 0; round < kWarmUpRounds; ++round) {
        for (int i = 1; i <= kLast; ++i) SeedArray[i] = MinusModulo(SeedArray[i], SeedArray[1 + (i + 30) % kLast]);
    }
}

double SeededRandom::Sample() {
    inext = inext % kLast + 1;
    inextp = inextp % kLast + 1;
    SeedArray[inext] = MinusModulo(SeedArray[inext], SeedArray[inextp]);
    return SeedArray[inext] * (1.0 / MBIG);
}

int32_t SeededRandom::Next(int32_t minValue, int32_t maxValue) {
    if (maxValue < minValue) throw platform::Error("The range of a seeded pick is reversed");
    const int64_t span = int64_t{maxValue} - minValue;
    if (span <= 1) return minValue;
    // A sample of 0.37 over 1 to 11 gives 1 + 3 = 4.
    return static_cast<int32_t>(minValue + static_cast<int64_t>(Sample() * static_cast<double>(span)));
}

}  // namespace tarvok
