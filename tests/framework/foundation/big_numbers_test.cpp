/*
 * Checks BigInteger against Boost's integers on thousands of random operand pairs, then checks
 * both number types on fixed texts and edge cases. Values cross between the two libraries as
 * decimal text, so parsing and printing are tested along with the arithmetic. BigDecimal's
 * operators read a scale shared by the whole class, so the test that changes it checks the
 * starting scale first.
 */
#include <gmock/gmock.h>

#include <boost/multiprecision/cpp_int.hpp>

#include "framework/foundation/numbers/big_decimal.h"
#include "platform/base/prelude.h"
#include "platform/base/random.h"

namespace banyox {
namespace {

using Reference =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

// Mostly words at the edges, which is where carries and quotient estimates go wrong.
Reference RandomOperand(platform::RandomStream& random) {
    constexpr uint32_t kEdges[] = {0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};
    Reference value = 0;
    for (int words = random.Range(0, 7); words > 0; --words) {
        const size_t pick = random.Range(0, 8);
        // Each pass moves the value up one 32-bit word and fills the low word; a pick of 6 or more
        // takes a random word in place of an edge. No passes, or zero words alone, give 0.
        value = (value << 32) + (pick < std::size(kEdges) ? kEdges[pick] : static_cast<uint32_t>(random.Next()));
    }
    return random.Range(0, 2) ? value : -value;
}

TEST(BigInteger, AgreesWithBoostMultiprecision) {
    // The fixed seed repeats the same operands in each run, so a failure can be reproduced.
    platform::RandomStream random(2024);
    for (int round = 0; round < 4000; ++round) {
        const Reference x = RandomOperand(random), y = RandomOperand(random);
        const BigInteger a = x.str(), b = y.str();
        const int shift = random.Range(0, 100);
        const Reference unit = Reference(1) << shift;
        SCOPED_TRACE(Format("{0} and {1}, shift {2}", x.str(), y.str(), shift));

        ASSERT_EQ((a + b).ToString(), (x + y).str());
        ASSERT_EQ((a - b).ToString(), (x - y).str());
        ASSERT_EQ((a * b).ToString(), (x * y).str());
        ASSERT_EQ((a & b).ToString(), (x & y).str());
        ASSERT_EQ((a | b).ToString(), (x | y).str());
        ASSERT_EQ((a ^ b).ToString(), (x ^ y).str());
        // Negative numbers behave as two's complement of unlimited width, where inverting x gives
        // -x - 1: 5 becomes -6.
        ASSERT_EQ((~a).ToString(), (-x - 1).str());
        ASSERT_EQ((a << shift).ToString(), (x * unit).str());
        // The shift rounds down while Boost's division rounds towards zero, so a negative x is
        // lowered first. For x = -5 and shift 1, (-5 - 2 + 1) / 2 is -3, where plain division
        // would give -2. Both branches have one type because Reference turns expression templates
        // off.
        ASSERT_EQ((a >> shift).ToString(), ((x < 0 ? x - unit + 1 : x) / unit).str());
        ASSERT_EQ(a.CompareTo(b), (x > y) - (x < y));
        // Equal values must hash alike however they were reached, here by way of a sum that may
        // need one more word.
        ASSERT_EQ((a + b - b).GetHashCode(), a.GetHashCode());
        // Zero is a possible operand, and neither library can divide by it.
        if (y == 0) continue;
        ASSERT_EQ((a / b).ToString(), (x / y).str());
        ASSERT_EQ((a % b).ToString(), (x % y).str());
    }
}

TEST(BigInteger, ReadsAndWritesTextsAndBytes) {
    EXPECT_EQ(BigInteger(" 42 "), 42);
    EXPECT_EQ(BigInteger("-fF", 16), -255);
    EXPECT_EQ(BigInteger("-"), 0);
    EXPECT_EQ(BigInteger(-255).ToString(16), "ff");
    EXPECT_EQ((BigInteger(1) << 32).ToHexString(), "100000000");
    // Negative numbers print as two's complement, here filled to 64 bits; positive ones get no
    // leading zeros.
    EXPECT_EQ(BigInteger(-2).ToHexString(), "FFFFFFFFFFFFFFFE");
    EXPECT_EQ(BigInteger::Pow(2, 100), "1267650600228229401496703205376");
    EXPECT_EQ(BigInteger(UINT64_MAX), "18446744073709551615");
    EXPECT_EQ(BigInteger::ToInt64(INT64_MIN), INT64_MIN);

    const std::vector<uint8_t> bytes{0xFF, 1, 0, 0, 0, 0};
    // With two arguments the number is a length, so just 0xFF is read. With three it is an offset
    // followed by a length: 1, 0, 0, 0, 0 read with the highest byte first is 2 to the 32nd.
    EXPECT_EQ(BigInteger(bytes, 1), 255);
    EXPECT_EQ(BigInteger(bytes, 1, 5), int64_t{1} << 32);
    // Offset 2 plus length 5 is 7, past the six bytes.
    EXPECT_THROW(BigInteger(bytes, 2, 5), Error);
}

TEST(BigInteger, RefusesWhatHasNoAnswer) {
    for (const char* text : {"", " ", "12a", "+1", "1 2", "--1"}) EXPECT_THROW(BigInteger{text}, Error) << text;
    EXPECT_THROW(BigInteger(5).ToString(37), Error);
    EXPECT_THROW(BigInteger(5) / 0, Error);
    EXPECT_THROW(BigInteger::Pow(2, -1), Error);
    // One more than the largest 32-bit signed value; the conversion throws and does not wrap.
    EXPECT_THROW(BigInteger::ToInt32(int64_t{2147483648}), Error);
    EXPECT_THROW(BigInteger::ToUInt32(-1), Error);
}

TEST(BigDecimal, Calculates) {
    using D = BigDecimal;
    // The operations are static functions from two texts and a scale to a text, so one pointer
    // type serves them all. Division cuts and does not round: 1.2345 / 0.05 is 24.69 and gives
    // 24.6 at scale 1. Modulus works on the whole parts, so 17.9 and 5.2 become 17 % 5 = 2, and
    // Pow cuts its exponent from 3.9 to 3.
    const struct {
        decltype(&D::Add) operation;
        const char *left, *right;
        int scale;
        const char* expected;
    } cases[] = {
        {D::Add, "1.50", "+01.50", 0, "3"},
        {D::Add, "", "12.", 0, "12"},
        {D::Add, "abc", "5", 2, "0.000"},
        {D::Add, "1e5", "5", -1, "0"},
        {D::Subtract, ".1", "0.3", 0, "-0.2"},
        {D::Subtract, "1", "1.000", 0, "0"},
        {D::Multiply, "-1.5", "200", 0, "-300"},
        {D::Multiply, "0.10", "0.10", 0, "0.01"},
        {D::Divide, "1", "3", 5, "0.33333"},
        {D::Divide, "-7", "2", 0, "-3"},
        {D::Divide, "-0.001", "3", 2, "0"},
        {D::Divide, "1.2345", "0.05", 1, "24.6"},
        {D::Divide, "1.2.3", "2", 2, "0"},
        {D::Modulus, "17.9", "5.2", 0, "2"},
        {D::Modulus, "-10", "5", 0, "-0"},
        {D::Modulus, "3", "0.5", 0, "0"},
        // Ten times the running remainder passes 63 bits here.
        {D::Modulus, "9999999999999999985", "999999999999999999", 0, "999999999999999994"},
        {D::Modulus, "5", "1000000000000000000", 0, "0"},
        {D::Pow, "-1.5", "3.9", 0, "-3.375"},
        {D::Pow, "2", "-1", 0, "0"},
        {D::Pow, "5", "0", 0, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.operation(c.left, c.right, c.scale), c.expected) << c.left << ' ' << c.right;

    // An empty divisor and a zero one are told apart by their messages.
    EXPECT_THAT([] { D::Divide("1", ""); }, testing::ThrowsMessage<Error>("Divide By ZERO"));
    EXPECT_THAT([] { D::Divide("1", "-0.00"); }, testing::ThrowsMessage<Error>("Division By ZERO"));
    EXPECT_THROW(D() + 1, Error);
    EXPECT_THROW(D("1.5").toInt(), Error);
}

TEST(BigDecimal, OperatorsFollowTheSharedScale) {
    EXPECT_EQ((BigDecimal(1) / 3).ToString(), "0." + std::string(100, '3'));
    EXPECT_TRUE(BigDecimal("1.001") < "1.002");
    EXPECT_TRUE(BigDecimal(-2) > -10);
    EXPECT_TRUE(BigDecimal("-0.0") == 0);
    // Equals compares the digits as written, while == compares values.
    EXPECT_FALSE(BigDecimal("1.0").Equals("1"));

    // Later operators of the class use two decimal places from here on. The quotient is cut to
    // 0.66, and 1.001 equals 1.002 because the third place no longer counts.
    BigDecimal::setscale(2);
    EXPECT_EQ((BigDecimal(2) / 3).ToString(), "0.66");
    EXPECT_TRUE(BigDecimal("1.001") == "1.002");
}

TEST(BigDecimal, Rounds) {
    // Halves round away from zero, as in 1.005 to 1.01 and -1.25 to -1.3. A result that was
    // rounded up loses its trailing zeros (0.1996 to three places gives 0.2), while one merely cut
    // or filled keeps them (1.20, 2.00). A scale of 0 leaves the text alone.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"1.20456", 2, "1.20"}, {"1.005", 2, "1.01"},  {"2", 2, "2.00"},  {"-1.25", 1, "-1.3"},
        {"0.1996", 3, "0.2"},   {"1.0096", 3, "1.01"}, {"9.99", 1, "10"}, {"-0.004", 2, "-0.00"},
        {"1.55", 0, "1.55"},    {"x", 1, "0.00"}};
    for (const auto& [text, scale, expected] : cases) {
        BigDecimal number = text;
        number.round(scale);
        EXPECT_EQ(number.ToString(), expected) << text;
    }
    EXPECT_EQ(BigDecimal("-.05").getIntPart(), "-0");
    EXPECT_EQ(BigDecimal("-.05").getDecPart(), "05");
}

}  // namespace
}  // namespace banyox
