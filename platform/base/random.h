// Random numbers. The same seed gives the same draws on every machine.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

class RandomStream {
public:
    explicit constexpr RandomStream(uint64_t seed = 0) : state_(seed) {}

    uint64_t Next();
    // In [min, max); `min` when both are equal. Swapped bounds give (max, min].
    int Range(int min, int max);
    // In [min, max], both ends possible.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // In [0, 1], both ends possible.
    float Value();

private:
    uint64_t state_;
};

// The stream that the game's rules draw from, on the main thread. What is only for show, such as particles, keeps a
// stream of its own so that it cannot change the game.
class Random {
public:
    static void Seed(uint64_t seed) { Stream() = RandomStream(seed); }
    static int Range(int min, int max) { return Stream().Range(min, max); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    static float Value() { return Stream().Value(); }
    // Seeded from the system until `Seed` is called.
    static RandomStream& Stream();

    // Unguessable whatever the seed, for ids and secrets: twice `byteCount` hexadecimal digits. Any thread.
    static std::string SecureHex(size_t byteCount);
};

}  // namespace platform
