/*
 * Pins down the text helpers: amounts with units, lenient number parsing, splitting, the formatter
 * with its shared buffer, the two word filters and the texts of enum values. Most tests are tables
 * of input and exact output, because neighbouring helpers differ in rounding, thresholds or the
 * meaning of their result. Take those differences as behaviour to keep when changing one of them.
 */
#include <gmock/gmock.h>

#include "framework/foundation/numbers/unit_convert_util.h"
#include "framework/foundation/text/enum_extend.h"
#include "framework/foundation/text/shared_builders.h"
#include "framework/foundation/text/string_extend.h"
#include "framework/foundation/text/text_util.h"
#include "framework/foundation/text/word_filters.h"
#include "platform/base/prelude.h"
#include "tests/support/support.h"

namespace banyox {
namespace {

using namespace StringBuilderExtensions;
using SplitUtil::Texts;

// Takes finished strings, so a table may mix calls of different helpers. EXPECT_EQ compares
// contents here, since one side is a std::string, and goes on after a failure.
void ExpectAll(std::initializer_list<std::pair<std::string, const char*>> cases) {
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Units, ScaleAndGroupAmounts) {
    namespace U = UnitConvertUtil;
    namespace S = UnitStringConvertUtil;
    namespace N = HotFix_Project::NumberUtils;
    // Helpers with similar names round differently. U::ConvertUnit rounds up, so 1000001 / 1000 =
    // 1000.001 becomes 1,001K, while S::ConvertUnit cuts 1234.5679 to 1,234K. Exact limits stay in
    // the smaller unit for U, as 1000 and 1,000,000 show, but N::ConvertUnit already turns a
    // million into 1,000K.
    ExpectAll({{U::ConvertFloatUnitStr(999.4, 2), "999"},
               {U::ConvertFloatUnitStr(1000, 2), "1000"},
               {U::ConvertFloatUnitStr(1000.01, 2), "1.00K"},
               {U::ConvertFloatUnitStr(1e6, 2), "1000.00K"},
               {U::ConvertFloatUnitStr(123456789, 2), "123.46M"},
               {U::ConvertIntUnitStr(999999), "999K"},
               {U::ConvertIntUnitStr(2.5e42), "2aj "},
               {U::ConvertUnit(1000000), "1,000,000"},
               {U::ConvertUnit(1000001), "1,001K"},
               {U::ConvertUnit(1234567890123456789), "1,235aa"},
               {U::ConvertFloatUnit(999.5), "999.50"},
               {U::ConvertFloatUnit(3.5e9), "3,500M"},
               {S::ConvertUnit("1234567.9"), "1,234K"},
               {S::ConvertIntUnit("1234.9"), "1,234"},
               {S::ConvertFloatUnit("12.5"), "12.00"},
               {S::ConvertUnit("1" + std::string(82 * 3 + 3, '0')), "1,000da"},
               {N::ConvertUnit(1000000), "1,000K"},
               {N::ConvertFloat(99999.5), "99999.50"},
               {N::GetBallDisplayNumber(1500), "1.5K"},
               {N::GetBallDisplayNumber(999.2f), "1000"}});
}

TEST(StringExtend, GivesZeroForWhatDoesNotParse) {
    using namespace StringExtend;
    EXPECT_EQ(ToInt(" +42 "), 42);
    EXPECT_EQ(ToInt("-2147483648"), INT32_MIN);
    // The last text is one above the largest int: overflow gives 0, not the nearest limit.
    for (const char* text : {"", "12abc", "1.5", "1,000", "+-1", "2147483648"}) EXPECT_EQ(ToInt(text), 0) << text;
    // Commas are accepted as group separators before the decimal point, but not after it, as
    // "1.2,3" shows.
    EXPECT_EQ(ToFloat("-1,000.5e1"), -10005);
    for (const char* text : {"inf", "nan", "1e99", "1.2,3", "0x10"}) EXPECT_EQ(ToFloat(text), 0) << text;
    EXPECT_EQ(ToByte("256"), 0);
    EXPECT_TRUE(ToBool("TRUE"));
    EXPECT_FALSE(ToBool("True"));
    EXPECT_EQ(ToValueByType("-7", "sbyte"), TypedValue(int8_t{-7}));
    // Type names are case-sensitive: "Int" is unknown and gives an empty value.
    EXPECT_EQ(ToValueByType("7", "Int"), TypedValue());
    EXPECT_FALSE(TextUtil::IsIllegalText("Abc123"));
    EXPECT_TRUE(TextUtil::IsIllegalText("a{"));
}

TEST(SplitUtil, KeepsEmptyPieces) {
    EXPECT_EQ(SplitUtil::SplitOneArray("[a, b,]"), (Texts{"a", "b", ""}));
    // The comma between the inner arrays leaves an empty last piece in the first of them, and an
    // empty group precedes both.
    EXPECT_EQ(SplitUtil::SplitTwoArray("[[1,2],[3]]"), (std::vector<Texts>{{""}, {"1", "2", ""}, {"3"}}));
    EXPECT_EQ(SplitUtil::SplitDictionary("{a,1},{b,2}"), (SplitUtil::Dictionary{{"a", "1"}, {"b", "2"}}));
    EXPECT_THROW(SplitUtil::SplitDictionary("{a}"), Error);
    EXPECT_THROW(SplitUtil::SplitDictionary("{a,1}{a,2}"), Error);
}

TEST(StringBuilder, FormatsItsOwnLanguage) {
    // A sign doesn't count towards the zero padding, and floats show five decimals by default.
    // Halves go away from zero, so -2.5 gives -3, and a result of zero loses its minus. In the
    // last row neither the missing argument 5 nor the double writes anything.
    ExpectAll({{StrExt::Format("{0:X4} {1:000}", 255u, -5), "00FF -005"},
               {StrExt::Format("{0}", INT32_MIN), "-2147483648"},
               {StrExt::Format("{0} {1:.00} {2:00.00}", 1.5f, 1.05f, 1.999f), "1.50000 1.05 02.00"},
               {StrExt::Format("{0:.} {1:.} {2:.0} {3:.}", 2.5f, -2.5f, -0.25f, -0.2f), "3 -3 -0.3 0"},
               {StrExt::Format("a{{b} {5}{1}{0}", "text", 1.5), "a{b} text"}});
    // With a single argument, an index beyond it throws, unlike {5} in the row above.
    for (const char* format : {"{", "{0", "{1}"}) EXPECT_THROW(StrExt::Format(format, 1), Error) << format;
    EXPECT_THROW(StrExt::Format("{0}", std::string(51, 'x')), Error);
}

TEST(StringBuilder, SharesItsStorageAndAllocatesNothing) {
    StringBuilder& builder = StringGCUtil::Builder();
    const auto fill = [&] {
        ConcatFormat(GarbageFreeClear(builder), "{0}:{1:.0}:{2}", 7, 0.5f, "a longer text than fits inline");
    };
    // Grows the storage beforehand, so that the measured call can reuse it without allocating.
    builder.Append(std::string(100, 'x'));
    EXPECT_EQ(test::CountAllocations(fill), 0u);
    // GetString gives the text padded with blanks to 1024 characters, hence the left-aligned field
    // of that width.
    const std::string shown = Format("{0,-1024}", "7:0.5:a longer text than fits inline");
    EXPECT_EQ(StringGCUtil::GetString(), shown);

    // Too long for 1024 characters, so the builder has to move to a larger block.
    builder.Append('y', 2000);
    EXPECT_EQ(StringGCUtil::GetString(), shown) << "the old block stays readable";
    EXPECT_THAT(builder.ToString(), testing::StartsWith("7:0.5:"));
    EXPECT_EQ(StringBuilderUtil::Format("{0,3}", 1), Format("{0,-1024}", "  1"));
}

TEST(WordFilters, MaskFromTheEarliestPosition) {
    // The two filters disagree by design of this table. For "abc" with the words "abc" and "ab",
    // the list masks all three letters and the tree stops after "ab". The list also matches " ab "
    // without its outer spaces, while the tree needs them and masks four characters.
    const struct {
        Texts words;
        const char *text, *byList, *byTree;
    } cases[] = {
        {{"ab"}, "xaby AB a", "x**y AB a", "x**y AB a"},
        {{"abc", "ab"}, "abc", "***", "**c"},
        {{"aab"}, "aaab", "a***", "a***"},
        {{" ab ", ""}, "ab ab ", "** ** ", "ab****"},
        {{"坏蛋"}, "大坏蛋!", "大**!", "大**!"},
        {{"abcd", "bc"}, "abc", "a**", "a**"},  // Inside a partial match that the text's end cuts off.
        {{"ab", "*c"}, "abc", "**c", "***"},    // The tree reads on through the stars it has just written.
    };
    for (const auto& c : cases) {
        const MaskWorder list(c.words);
        const DFAMaskWorder tree(c.words);
        EXPECT_EQ(list.Replace(c.text), c.byList);
        EXPECT_EQ(tree.Replace(c.text), c.byTree);
        // The results have opposite senses: the list's Search is false when a word is found, the
        // tree's is true.
        EXPECT_TRUE(!list.Search(c.text) && tree.Search(c.text)) << c.text;
        EXPECT_TRUE(list.Search("ba") && !tree.Search("ba"));
    }
}

enum class Mood { Calm, Cross };
// Cross is left out on purpose of the lookup below, which must then give nullopt.
constexpr EnumDescription<Mood> kMoodTexts[] = {{Mood::Calm, "All is well"}};
// The unnamed parameter serves to select the overload. It also lets a template defined earlier
// find this function through Mood's namespace.
constexpr auto& DescriptionsOf(Mood) { return kMoodTexts; }

TEST(EnumExtend, FindsTheDeclaredText) {
    EXPECT_EQ(EnumExtend::GetEnumDescription(Mood::Calm), "All is well");
    EXPECT_EQ(EnumExtend::GetEnumDescription(Mood::Cross), std::nullopt);
}

}  // namespace
}  // namespace banyox
