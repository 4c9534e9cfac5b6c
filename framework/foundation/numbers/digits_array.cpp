/*
 * Settles how many words of a number count as used, and shifts numbers by whole words plus the
 * remaining bits, relying on reads past the used words to give the sign.
 */
#include "framework/foundation/numbers/digits_array.h"

namespace banyox {
namespace {

std::uint64_t Join(DigitsArray::Word high, DigitsArray::Word low) {
    return (std::uint64_t{high} << DigitsArray::DataSizeBits) | low;
}

}  // namespace

void DigitsArray::ResetDataUsed() {
    // The sign comes from the top allocated word, so it is read before any word is added.
    const bool negative = IsNegative();
    const Word sign = negative ? AllBits : 0;
    dataUsed_ = data_.size();
    while (dataUsed_ > 1 && data_[dataUsed_ - 1] == sign) --dataUsed_;
    if (!negative) return;

    // Makes room for the sign word when every allocated word carries value.
    if (dataUsed_ == data_.size()) data_.push_back(AllBits);
    ++dataUsed_;
}

DigitsArray DigitsArray::ShiftLeftWithoutOverflow(std::size_t bits) const {
    const std::size_t words = bits / DataSizeBits;
    const std::size_t rest = bits % DataSizeBits;
    DigitsArray result(dataUsed_ + words + 1);
    for (std::size_t i = 0; i + words < result.Count(); ++i) {
        // Each result word takes its low bits from the word below. With `rest` 0 the shift by 32
        // picks the upper word whole, so that case needs no branch.
        const std::uint64_t pair = Join((*this)[i], i == 0 ? 0 : (*this)[i - 1]);
        result.Set(i + words, static_cast<Word>(pair >> (DataSizeBits - rest)));
    }
    result.ResetDataUsed();
    return result;
}

DigitsArray DigitsArray::ShiftRight(std::size_t bits) const {
    const std::size_t words = bits / DataSizeBits;
    const std::size_t rest = bits % DataSizeBits;
    DigitsArray result(dataUsed_);
    for (std::size_t i = 0; i < result.Count(); ++i) {
        // Above the used words the sign is shifted in, which rounds down: -5 by one bit gives -3.
        result.Set(i, static_cast<Word>(Join((*this)[i + words + 1], (*this)[i + words]) >> rest));
    }
    result.ResetDataUsed();
    return result;
}

std::string DigitsArray::GetDataAsString() const {
    std::string text;
    for (const Word word : data_) text += std::to_string(word) + ' ';
    return text;
}

}  // namespace banyox
