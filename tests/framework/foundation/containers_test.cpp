/*
 * Checks small containers for the promises their callers lean on: when a change is reported, when
 * a queued command takes effect, and whether a reference or a pooled list stays the same object.
 * The tests mostly compare contents, counts and addresses after a short series of calls.
 */
#include <gmock/gmock.h>

#include "framework/foundation/containers/array_list_pool.h"
#include "framework/foundation/containers/bindable_property.h"
#include "framework/foundation/containers/compatable_values.h"
#include "framework/foundation/containers/delay_list.h"
#include "framework/foundation/containers/multi_key_dictionary.h"

namespace banyox {
namespace {

using testing::ElementsAre;

TEST(BindableProperty, TellsOnlyOfRealChanges) {
    std::vector<std::string> changes;
    BindableProperty<int> property(
        1, BindUnowned([&](int from, int to) { changes.push_back(Format("{0}>{1}", from, to)); }));
    // Assigning an equal value reports nothing. SetValue stores 3 silently, and UpdateCurrValue
    // then reports the current value as both old and new.
    property = 1;
    property = 2;
    property.SetValue(3);
    property.UpdateCurrValue();
    EXPECT_THAT(changes, ElementsAre("1>2", "3>3"));
    EXPECT_EQ(BindableProperty<std::optional<int>>().ToString(), "null");
}

TEST(CompatableValues, MakesOneValueForEachKey) {
    int made = 0;
    CompatableValues<int, std::unique_ptr<int>> values([&](int) { return std::make_unique<int>(++made); });
    // The reference is held while 99 more values are added. The address check below shows that
    // growth does not move existing values, and the count that key 70 is made once.
    const std::unique_ptr<int>& first = values.Get(70);
    for (int key = 0; key < 100; ++key) values.Get(key);
    EXPECT_EQ(made, 100);
    EXPECT_EQ(&values.Get(70), &first);
    values.Dispose();
    EXPECT_THROW(values.Get(70), Error);
}

TEST(DelayList, AppliesRemovalsBeforeAdditions) {
    IDelayItem a, b, c, late;
    DelayList<IDelayItem*> list;
    list.assign({&a, &b, &c});
    list.DelayRemove(&b);
    list.DelayAdd(&late);
    // Removals are applied first, when late is not yet in the list, so this one finds nothing and
    // the addition still takes effect.
    list.DelayRemove(&late);
    EXPECT_THAT(list, ElementsAre(&a, &b, &c));

    list.ApplyDelayCommand();
    // Commands are used up by the first call; a kept removal of late would take it out here.
    list.ApplyDelayCommand();
    EXPECT_THAT(list, ElementsAre(&a, &c, &late));
    list.DelayRemoveAt(1);
    list.DelayRemove(&a);
    list.ApplyDelayCommand();
    EXPECT_TRUE(list.empty());
}

TEST(MultiKeyDictionary, AskingAddsNothing) {
    MultiKeyDictionary<int, std::string, int> map;
    map[1]["a"] = 5;
    // Unlike operator[], ContainsKey must not create the keys it is asked about; an added outer
    // key 2 would raise the size.
    EXPECT_TRUE(map.ContainsKey(1, "a") && !map.ContainsKey(1, "b") && !map.ContainsKey(2, "a"));
    EXPECT_EQ(map.size(), 1u);
}

TEST(ArrayListPool, ListsComeBackEmpty) {
    ArrayListPool::List& list = ArrayListPool::Get();
    list.push_back("text");
    ArrayListPool::Release(list);
    // The pool hands out the very list just released, already emptied, so a holder must not go on
    // using a list after Release.
    EXPECT_EQ(&ArrayListPool::Get(), &list);
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace banyox
