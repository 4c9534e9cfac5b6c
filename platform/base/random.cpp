/*
 * Draws repeatable numbers from a 64-bit state that Next moves on, and unrepeatable ones straight
 * from the system. The shared stream takes its first seed from the system; SecureHex bypasses that
 * stream.
 */
#include "platform/base/random.h"

#include <sys/random.h>

#include <cstdlib>

#include "platform/base/error.h"
#include "platform/base/format.h"

namespace platform {
namespace {

template <class T>
T SystemRandom() {
    T value;
    // A failure's -1 becomes a huge unsigned number here, so one comparison catches errors and
    // short reads.
    if (getrandom(&value, sizeof(value), 0) != sizeof(value)) throw Error("The system gives no random numbers");
    return value;
}

}  // namespace

// SplitMix64.
uint64_t RandomStream::Next() {
    uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

int RandomStream::Range(int min, int max) {
    // Equal bounds draw nothing from the stream, and would make the divisor below zero.
    if (min == max) return min;
    // The width is taken in 64 bits because it may not fit an int. Bounds 5 and 2 give offsets 0
    // to 2, so 5 down to 3.
    const auto offset = static_cast<int64_t>(Next() % std::abs(int64_t{max} - min));
    return static_cast<int>(min < max ? min + offset : min - offset);
}

float RandomStream::Value() {
    constexpr uint64_t kLargest = (1 << 24) - 1;  // Every whole number up to here is an exact float.
    return static_cast<float>(Next() & kLargest) / kLargest;
}

RandomStream& Random::Stream() {
    static RandomStream stream(SystemRandom<uint64_t>());
    return stream;
}

std::string Random::SecureHex(size_t byteCount) {
    std::string digits;
    for (size_t i = 0; i < byteCount; ++i) digits += ToText(SystemRandom<uint8_t>(), "x2");
    return digits;
}

}  // namespace platform
