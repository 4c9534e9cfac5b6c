// Generated from assets/ui/A000_common.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

namespace UI::A000_common {

struct com_bossyellow {
    static constexpr int Bossyellow_nothing = 0;
    static constexpr int Bossyellow_something = 1;
    static constexpr int Bossyellow_nothing_() { return Bossyellow_nothing; }
    static constexpr int Bossyellow_something_() { return Bossyellow_something; }
};

struct com_diamondyellow {
    static constexpr int Diamondyellow_nothing = 0;
    static constexpr int Diamondyellow_something = 1;
    static constexpr int Diamondyellow_nothing_() { return Diamondyellow_nothing; }
    static constexpr int Diamondyellow_something_() { return Diamondyellow_something; }
};

struct com_keynumbers {
    static constexpr int Keynumbers_nothing = 0;
    static constexpr int Keynumbers_something = 1;
    static constexpr int Keynumbers_nothing_() { return Keynumbers_nothing; }
    static constexpr int Keynumbers_something_() { return Keynumbers_something; }
};

struct com_knifeall {
    static constexpr int Knifeall_nothing = 0;
    static constexpr int Knifeall_something = 1;
    static constexpr int Knifeall_nothing_() { return Knifeall_nothing; }
    static constexpr int Knifeall_something_() { return Knifeall_something; }
};

struct com_moneyyellow {
    static constexpr int Moneyyellow_nothing = 0;
    static constexpr int Moneyyellow_something = 1;
    static constexpr int Moneyyellow_nothing_() { return Moneyyellow_nothing; }
    static constexpr int Moneyyellow_something_() { return Moneyyellow_something; }
};

struct com_pointyellow {
    static constexpr int Pointyellow_nothing = 0;
    static constexpr int Pointyellow_something = 1;
    static constexpr int Pointyellow_nothing_() { return Pointyellow_nothing; }
    static constexpr int Pointyellow_something_() { return Pointyellow_something; }
};

}  // namespace UI::A000_common
