// Sets of switches: 64 flags in one integer, or a fixed number of them by position.
#pragma once

#include <cstdint>
#include <vector>

namespace banyox {

struct BitFieldFlags {
    BitFieldFlags() = default;
    explicit BitFieldFlags(std::int64_t flag) : Value(flag) {}

    // These return the new Value.
    std::int64_t AddFlag(std::int64_t flag) { return Value |= flag; }
    std::int64_t RemoveFlag(std::int64_t flag) { return Value &= ~flag; }
    std::int64_t ModifyFlag(bool isRemove, std::int64_t flag) { return isRemove ? RemoveFlag(flag) : AddFlag(flag); }

    // True when any of the given bits is set.
    bool HasFlag(std::int64_t flag) const { return (Value & flag) != 0; }

    std::int64_t Value = 0;
};

class BitMask {
public:
    BitMask(std::size_t length, bool defaultValue) : array_(length, defaultValue) {}

    bool IsAllTrue() const;
    bool HasTrue() const;

    // Both throw at a position outside the mask; SetLast works backwards from the end.
    void Set(int index, bool value);
    void SetLast(int length, bool value);

private:
    std::vector<bool> array_;
};

}  // namespace banyox
