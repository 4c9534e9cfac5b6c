// The word store of a BigInteger: a two's complement number in 32-bit words, lowest word first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace banyox {

class DigitsArray {
public:
    using Word = std::uint32_t;

    static constexpr Word AllBits = 0xFFFFFFFF;
    static constexpr Word HiBitSet = 0x80000000;
    static constexpr std::size_t DataSizeOf = sizeof(Word);
    static constexpr std::size_t DataSizeBits = 32;

    // Zeroed, with one word more than asked for, so that `size` words of magnitude never read as
    // negative.
    explicit DigitsArray(std::size_t size) : data_(size + 1) {}

    std::size_t Count() const { return data_.size(); }
    std::size_t DataUsed() const { return dataUsed_; }
    bool IsNegative() const { return (data_.back() & HiBitSet) != 0; }
    bool IsZero() const { return dataUsed_ == 0 || (dataUsed_ == 1 && data_[0] == 0); }

    // Words past the used ones read as the sign extension.
    Word operator[](std::size_t index) const {
        if (index < dataUsed_) return data_[index];
        return IsNegative() ? AllBits : 0;
    }
    void Set(std::size_t index, Word word) { data_.at(index) = word; }

    // Call after the last Set. Equal values end with equal used words; a negative one keeps exactly
    // one sign word.
    void ResetDataUsed();

    DigitsArray ShiftLeftWithoutOverflow(std::size_t bits) const;
    DigitsArray ShiftRight(std::size_t bits) const;

    // Every allocated word in decimal, each followed by a space. For debugging.
    std::string GetDataAsString() const;

private:
    std::vector<Word> data_;
    std::size_t dataUsed_ = 0;
};

}  // namespace banyox
