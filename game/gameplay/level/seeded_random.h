// Knuth's subtractive generator, for choosing a level's row from its number. Changing any step would change which
// level every player gets beyond the table.
#pragma once

#include <array>
#include <cstdint>

namespace tarvok {

class SeededRandom {
public:
    explicit SeededRandom(int32_t seed);

    // From 0 to 1.
    double Sample();
    // Below `maxValue`. A range of one value or none draws nothing; a reversed one throws.
    int32_t Next(int32_t minValue, int32_t maxValue);

private:
    static constexpr int kLast = 55;

    std::array<int32_t, kLast + 1> SeedArray{};  // Entry 0 takes no part.
    int inext = 0;
    int inextp = 31;
};

}  // namespace tarvok
