// The enumerations of play.
#pragma once

#include <string_view>

namespace tarvok {

// Nothing enters `ShootingKnife`: the next knife may be thrown while the last one still flies.
enum class GameState { Idle = 0, WaitingForShoot = 1, ShootingKnife = 2, GameOver = 3 };

// The tables and the preference `LastLevelType` number these differently: see `LevelTypeValue`.
enum class LevelType { Normal = 0, Boss = 1, Diamond = 2, Cash = 3 };
inline constexpr int kLevelTypeCount = 4;

enum class LevelStatus { Null = 0, Win = 1, failed = 2 };

namespace LevelTypeValue {
inline constexpr int kNormal = 1;
inline constexpr int kDiamond = 2;
inline constexpr int kCash = 3;
inline constexpr int kBoss = 4;
}  // namespace LevelTypeValue

constexpr std::string_view NameOf(GameState state) {
    constexpr std::string_view kNames[] = {"Idle", "WaitingForShoot", "ShootingKnife", "GameOver"};
    return kNames[static_cast<int>(state)];
}

constexpr std::string_view NameOf(LevelType type) {
    constexpr std::string_view kNames[] = {"Normal", "Boss", "Diamond", "Cash"};
    return kNames[static_cast<int>(type)];
}

}  // namespace tarvok
