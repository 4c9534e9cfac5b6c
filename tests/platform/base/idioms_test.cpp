/*
 * Checks the small building blocks that other code leans on: handles and callbacks tied to an
 * object's life, events, checked payloads, number formats, JSON and XML reading, and UTF-8. The
 * lifetime tests share one small counting object, whose total shows which calls really arrived.
 * The rest feed in literal values and compare the exact result or the error thrown.
 */
#include <gmock/gmock.h>

#include "platform/base/event.h"
#include "platform/base/json_fields.h"
#include "platform/base/prelude.h"
#include "platform/base/text.h"
#include "platform/base/xml.h"
#include "tests/support/support.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Counter : Object {
    void Add(int amount) { total += amount; }
    void Bump() { ++total; }
    int total = 0;
};

TEST(Handle, OutlivesTheOwnerUntilTheFrameEndsAndThenThrows) {
    Owned<Counter> owner = Create<Counter>();
    const Handle<Counter> handle = owner.get();
    owner.reset();
    // Resetting the owner only retires the object, so the handle stays good until the retired ones
    // are freed.
    EXPECT_TRUE(handle);
    FreeRetiredObjects();
    // Made right after the freeing, so it may land in the freed slot; the old handle must not take
    // it for its own object.
    const Counter slotReuser;
    EXPECT_FALSE(handle);
    EXPECT_THAT([&] { handle->Bump(); }, ThrowsMessage<Error>(HasSubstr("Counter")));
}

TEST(Callback, EqualityFollowsObjectAndFunction) {
    Counter a, b;
    const Callback<int> add = Bind(&a, &Counter::Add);
    EXPECT_EQ(add, Callback<int>(Bind(&a, &Counter::Add)));
    EXPECT_NE(add, Callback<int>(Bind(&b, &Counter::Add)));
    EXPECT_NE(add, Callback<int>(Bind(&a, &Counter::Bump)));

    const auto lambda = [] {};
    const Action first = Bind(&a, lambda);
    // Two bindings of one lambda differ even on the same object; only a copy equals its original,
    // and copying and comparing must not allocate.
    EXPECT_NE(first, Action(Bind(&a, lambda)));
    EXPECT_EQ(test::CountAllocations([&] { EXPECT_TRUE(Action(first) == first); }), 0u);
}

TEST(Callback, DoesNothingOnceItsOwnerIsFreed) {
    int calls = 0;
    Action action;
    {
        const Counter owner;
        action = Bind(&owner, [&] { ++calls; });
        action();
    }
    action();
    EXPECT_EQ(calls, 1);
}

TEST(Event, ListenersMayChangeTheListWhileItIsCalled) {
    Counter removed, added;
    Event<int> event;
    event.Add(BindUnowned([&] {
        event.Remove(Bind(&removed, &Counter::Add));
        event.Add(Bind(&added, &Counter::Add));
    }));
    event.Add(Bind(&removed, &Counter::Add));
    // The first listener drops the second before its turn, so it never gets the 1. The one added
    // meanwhile waits for the next call: it gets the 10 once, though it is added again during that
    // call.
    event(1);
    event(10);
    EXPECT_EQ(removed.total, 0);
    EXPECT_EQ(added.total, 10);
}

TEST(Payload, AccessIsChecked) {
    EXPECT_EQ(Payload("text").AsText(), "text");
    EXPECT_THROW(Payload("text").AsBool(), CastError);
    EXPECT_THROW(Payload(1.5f).AsInt(), CastError);
    // An int widens to float, but a float is not cut down to an int.
    EXPECT_EQ(Payload(2).AsFloat(), 2.f);
    EXPECT_EQ(Payload::Share(Rect{.width = 3}).As<Rect>().width, 3);
    EXPECT_THROW(Payload::Share(Rect{}).As<Color>(), CastError);
    Counter counter;
    EXPECT_EQ(&Payload(&counter).As<Counter>(), &counter);
}

TEST(Format, NumberForms) {
    // 1.005f is really just below 1.005, yet gives 1.01, so rounding starts from the short decimal
    // form. Halves round away from zero, and a result of zero loses its minus sign. In the last
    // case the argument "{0" is padded to three characters and not read as a placeholder.
    const std::pair<std::string, std::string> cases[] = {
        {ToText(0.05f), "0.05"},
        {ToText(true), "True"},
        {ToText(1.005f, "F2"), "1.01"},
        {ToText(-0.001, "f2"), "0.00"},
        {ToText(999.995, "N2"), "1,000.00"},
        {ToText(-1234567, "N0"), "-1,234,567"},
        {ToText(7, "00"), "07"},
        {ToText(2.5, "0.##"), "2.5"},
        {ToText(2.5f, "F0"), "3"},
        {ToText(255, "X4"), "00FF"},
        {Format("{{{1,3}}}{0:D2}", 1, "{0"), "{ {0}01"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_THROW(Format("{1}", 0), Error);
}

struct Row {
    int id = 0;
};
struct Prize : Row {
    float chance = 0;
    std::optional<std::string> name;
    OrderedMap<int, std::vector<bool>> flags;
    std::shared_ptr<Row> class_;
};
// The base is listed too, so its id is read and written with the other fields, ahead of them.
BOOST_DESCRIBE_STRUCT(Row, (), (id))
BOOST_DESCRIBE_STRUCT(Prize, (Row), (chance, name, flags, class_))

TEST(JsonFields, RoundTripKeepsOrderAndNulls) {
    // Names match whatever their case, unknown ones are skipped, and a null list becomes an empty
    // one. Key 9 stays ahead of 2.
    const auto prize =
        FromJson<Prize>(Json::Parse(R"({"ID":4,"chance":0.05,"other":1,"flags":{"9":[true],"2":null}})"));
    EXPECT_EQ(ToJson(prize).Dump(), R"({"id":4,"chance":0.05,"name":null,"flags":{"9":[true],"2":[]},"class":null})");
}

TEST(JsonFields, BadInputThrows) {
    // 3000000000 is above the int limit of 2147483647. The 100000 open brackets must end in an
    // error, not in an exhausted stack.
    for (const std::string& text : {std::string(R"({"id":1.5})"), std::string(R"({"id":3000000000})"),
                                    std::string(R"({"class":[]})"), std::string("{"), std::string(100000, '[')}) {
        EXPECT_THROW(FromJson<Prize>(Json::Parse(text)), JsonError) << text.substr(0, 20);
    }
}

TEST(Xml, ComplaintsNameFileAndLine) {
    const XmlElement root = XmlElement::Parse("<a>\n\n<b size='1 x'/></a>", "menu.xml");
    EXPECT_THAT([&] { root.children.at(0).GetVec2("size"); }, ThrowsMessage<Error>(HasSubstr("menu.xml:3")));
    EXPECT_THAT([] { XmlElement::Parse("<a>\n<b></a>", "menu.xml"); }, ThrowsMessage<Error>(HasSubstr("menu.xml:2")));
}

TEST(Text, Utf8RoundTripsAndSurvivesDamage) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé更😀")), "aé更😀");
    // The bytes c0 and 80 each become one replacement character, as does the cut-off e6 at the
    // end; the z between them survives.
    EXPECT_EQ(DecodeUtf8("\xc0\x80z\xe6"), U"\ufffd\ufffdz\ufffd");
}

}  // namespace
}  // namespace platform
