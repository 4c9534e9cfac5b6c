/*
 * Answers whether all or some bits of a mask are set, and writes single bits or its tail through
 * one range check.
 */
#include "framework/foundation/binary/bit_flags.h"

#include <algorithm>

#include "platform/base/prelude.h"

namespace banyox {

// An empty mask counts as all true, yet `HasTrue` is false for it.
bool BitMask::IsAllTrue() const { return std::find(array_.begin(), array_.end(), false) == array_.end(); }
bool BitMask::HasTrue() const { return std::find(array_.begin(), array_.end(), true) != array_.end(); }

void BitMask::Set(int index, bool value) {
    if (index < 0 || index >= std::ssize(array_)) {
        throw Error(Format("Index {0} is out of range of a mask of {1}", index, array_.size()));
    }
    array_[static_cast<std::size_t>(index)] = value;
}

void BitMask::SetLast(int length, bool value) {
    // Runs backwards: for a mask of 5, a length of 2 sets index 4, then 3.
    for (int fromEnd = 1; fromEnd <= length; ++fromEnd) Set(static_cast<int>(array_.size()) - fromEnd, value);
}

}  // namespace banyox
