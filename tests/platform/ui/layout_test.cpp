/*
 * Builds screens from markup written in the tests and checks where widgets land, how definitions
 * are reused, which mistakes are refused and how transitions play. Show loads the text as package
 * "Test", creates its "screen" component and puts it on the stage, so both loading and building
 * errors surface from that one call. Get then looks widgets up by path in the latest screen, and
 * heard gathers whatever callbacks report. Refusals are checked down to file, line and offending
 * word, since the message is all that a writer of markup gets to see. The transition tests also
 * step through time, with the same helpers as the tween tests.
 */
#include "platform/assets/resources.h"
#include "platform/base/error.h"
#include "platform/ui/layout/package.h"
#include "tests/platform/ui/ui_fixture.h"

namespace platform::ui {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Layouts = UiTest;
using Transitions = UiTest;

// What the generator would write.
struct Card final : Panel {
    // The package id, testpack, followed by the item id, c0. Both must match the markup, because
    // the registered class is found through this URL.
    static constexpr std::string_view URL = "ui://testpackc0";
    Handle<TextField> label;

    // In the markup the label stands in a row behind a graph, so taking simply the first child
    // would bind the wrong widget.
    void BindFields() override { BindChild(label, 0, "label"); }
};

// The corner graph ends up at 720 - 100 - 10 = 610 and 1600 - 100 - 20 = 1480. The wide one
// measures 720 - 40 = 680 by half of 1600.
TEST_F(Layouts, AnchorsAndRowsFollowTheScreenAndTheText) {
    Screen::SetResolution(720, 1600);
    Show(
        "<graph id='corner' size='100' anchor='bottom-right' at='-10 -20'/><graph id='wide' size='fill-40 50%'/>"
        "<row id='row' gap='10'><graph id='icon' size='50'/><text id='sum' text='1'/></row>"
        "<text id='tight' size='200 40' text='A great deal too long for this box'/>");
    EXPECT_EQ(Get("corner").Position(), Vec2(610, 1480));
    EXPECT_EQ(Get("wide").Size(), Vec2(680, 800));
    EXPECT_LE(Get<TextField>("tight").TextSize().x, 200);

    const float narrow = Get("sum").Width();
    Get("sum").SetText("1000000");
    EXPECT_GT(Get("sum").Width(), 4 * narrow);
    // The row is centred on 360 and is 50 + 10 + the text's width wide, so a longer text must push
    // the icon to the left.
    EXPECT_FLOAT_EQ(Get("icon").LocalToRoot({0, 0}).x, 360 - (60 + Get("sum").Width()) / 2);
    // A hidden child gives up its gap as well as its width; otherwise the text would sit off
    // centre by some pixels.
    Get("icon").SetVisible(false);
    EXPECT_NEAR(Get("sum").GlobalCenter().x, 360, 0.01);
}

// The title font is set at three levels, 20 in plain, 40 in big and 50 on the button itself, and
// the outermost wins. The height comes from big, the text from the button.
TEST_F(Layouts, ReuseTakesTitlesAndOverridesAndPagesRestoreTheirValues) {
    Show(
        "<controller id='mood' pages='calm,very cross'/>"
        "<button id='ok' src='big' title='OK' title.font='50'><on page='mood:very cross' title='NO' at='0 "
        "9'/></button>",
        "<button name='plain' size='200 80'><row><text id='title' font='20'/></row></button>"
        "<button name='big' src='plain' size='300 80' title.font='40'/>");
    EXPECT_EQ(Get("ok").Size(), Vec2(300, 80));
    EXPECT_EQ(Get<TextField>("ok/title").GetSettings().format.size, 50);

    Controller& mood = screen->GetController("mood");
    // An unknown page leaves the selection as it is, so NO609 is heard twice. Going back to calm
    // restores both the title and the y, 609 less the offset of 9.
    for (const char* page : {"very cross", "unheard of", "calm"}) {
        mood.SetSelectedPage(page);
        heard.push_back(Get("ok").Text() + std::to_string(int(Get("ok").Y())));
    }
    EXPECT_THAT(heard, ElementsAre("NO609", "NO609", "OK600"));
}

// The class applies to a lone component and to list cells alike, and each cell binds a label of
// its own.
TEST_F(Layouts, RegisteredClassesAreBuiltAndBoundWhereverTheirItemOccurs) {
    Packages::RegisterClass<Card>();
    Show("<component id='one' src='card'/><list id='many' cell='card' count='2'/>",
         "<component name='card' item='c0' size='90'><graph id='back'/><row><text name='label' "
         "text='x'/></row></component>");
    EXPECT_EQ(Get<Card>("one").label->Text(), "x");
    EXPECT_NE(Get<Card>("many/1").label, Get<Card>("many/0").label);
    EXPECT_EQ(Packages::ItemUrl("Test", "card"), Card::URL);
    // A package that isn't loaded gives null, whereas an item of another class throws.
    EXPECT_EQ(Packages::CreateAs<Card>("Unloaded", "card"), nullptr);
    EXPECT_THROW(Packages::CreateAs<Card>("Test", "screen"), CastError);

    // Adding a package under the same name replaces the earlier one. The label is now a graph, so
    // binding it to a TextField must fail when the card is created.
    Packages::AddFromText(
        "Test", "<package id='testpack'><component name='card' item='c0'><graph name='label'/></component></package>");
    EXPECT_THROW(Packages::Create("Test", "card"), CastError);
}

TEST_F(Layouts, ABrokenOneIsReportedWithFileAndLine) {
    for (const std::string fault :
         {"<picture/>", "<text colour='white'/>", "<text color='mauve'/>", "<image src='nothing'/>",
          "<graph size='big'/>", "<graph show='none:a'/>", "<component src='screen'/>", "<button src='nothing'/>",
          "<group no.font='3'/>", "<transition id='t'><tween target='none' alpha='0'/></transition>", "<text at=3/>"}) {
        EXPECT_THAT([&] { Show("\n" + fault); }, ThrowsMessage<Error>(HasSubstr("Test.xml:2"))) << fault;
    }
}

// Each name that finds nothing is refused where it is written, with the word; the second part holds further
// definitions.
TEST_F(Layouts, ANameThatFindsNothingIsRefusedWithFileLineAndWord) {
    struct Fault {
        std::string content, others, said;
    };
    for (const auto& [content, others, said] : std::initializer_list<Fault>{
             {"\n<text style='quiet'/>", "", "Test.xml:2: <text>: style=\"quiet\" names no style"},
             {"<text style='big'/>", "\n<style name='big' style='huge'/>",
              "Test.xml:2: <style>: style=\"huge\" names no style"},
             {"\n<list cell='row'/>", "", "Test.xml:2: <list>: cell=\"row\" names no component"},
             {"\n<image src='Test/rays'/>", "", "Test.xml:2: <image>: src=\"Test/rays\" names no picture"},
             {"\n<button sound='Audio/none'/>", "", "Test.xml:2: <button>: sound=\"Audio/none\" names no sound"},
             {"<controller id='mood' pages='calm'/>\n<graph show='mood:cross'/>", "",
              "Test.xml:2: <graph>: show=\"cross\" names no page"},
             {"<image src='rays'/>", "\n<picture name='rays' src='sun'/>",
              "Test.xml:2: <picture>: src=\"sun\" names no picture"},
             {"<image src='Test/rays'/>", "\n<picture name='rays' src='sun'/>",
              "Test.xml:2: <picture>: src=\"sun\" names no picture"},
             {"<image src='rays'/>", "\n<picture name='rays' src='Test/beams'/><picture name='beams' src='Test/rays'/>",
              "Test.xml:2: <picture>: src=\"Test/beams\" leads back to this <picture>"},
             {"<text color='pale'/>", "\n<color name='pale'/>",
              "Test.xml:2: <color>: the attribute \"value\" is missing"},
         }) {
        EXPECT_THAT([&] { Show(content, others); }, ThrowsMessage<Error>(HasSubstr(said))) << content << others;
    }

    // However often another name for a picture is used, each use is followed afresh: a loop is told by depth alone.
    std::string images;
    for (int i = 0; i < 20; ++i) images += "<image src='rays'/>";
    EXPECT_NO_THROW(Show(images, "<picture name='rays' src='Sprite/Background/dusk'/>"));
}

// Refused as a whole, naming the word, whether or not a package of that file's name is loaded already.
TEST_F(Layouts, AUsedPackageThatCannotBeFoundIsRefusedWithFileLineAndWord) {
    Packages::Add("UI/A000_common");
    for (const std::string word : {"x/A000_common", "UI/A000_common", "x/Nothing", "Nothing"}) {
        const std::string xml = "<package id='broken' uses='A000_common " + word +
                                "'><component name='screen'><graph/></component></package>";
        EXPECT_THAT([&] { Packages::AddFromText("Broken", xml); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("Broken.xml:1"), HasSubstr(word + "'"))))
            << word;
        // A refused package leaves nothing loaded behind, not even in part.
        EXPECT_FALSE(Packages::IsLoaded("Broken")) << word;
    }
    // And an empty package is never kept as a used one, however the caller came by it.
    Package lone("Lone", XmlElement::Parse("<package/>", "Lone.xml"), Resources::Catalog());
    EXPECT_THROW(lone.Use(nullptr), Error);
}

TEST_F(Layouts, EveryComponentOfEveryPackageBuilds) {
    const std::vector<std::string> paths = Resources::Catalog().Paths("UI/", "package");
    // Without this check an empty catalog would let the test pass with nothing built.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        // Drops the leading "UI/", since packages are loaded by path but addressed by name.
        const std::string package = path.substr(3);
        Packages::Add(path);
        for (const std::string& name : Packages::ComponentNames(package)) {
            EXPECT_NO_THROW(Packages::Create(package, name)) << package << "/" << name;
        }
    }
}

// The mark comes first in the markup but is due at 1 second, after "leave" at 0.5, so the hooks
// must follow time and not the order of writing.
TEST_F(Transitions, RunHooksInOrderAndEndWhereCodeSays) {
    Show(
        "<graph id='coin' size='40' origin='pivot'/><transition id='fly'><mark label='end' delay='1'/>"
        "<tween target='coin' style='pop' delay='0.2'/>"
        "<tween target='coin' move='0 0 > 0 -50' delay='0.5' time='0.5' label='leave' end-label='land'/></transition>");
    Transition& fly = screen->GetTransition("fly");
    for (const char* label : {"end", "leave"})
        fly.SetHook(label, BindUnowned([this, label] { heard.push_back(label); }));
    // Replaces the end point of the move, 0 -50 in the markup. With its origin at the pivot the
    // coin's centre should land on this point.
    fly.SetValue("land", {30, 70});
    fly.Play(BindUnowned([&] { heard.push_back("complete"); }));
    EXPECT_EQ(Get("coin").Scale(), Vec2(0)) << "a delayed pop-in waits unseen";

    // Starts over from zero and drops the first callback, so "complete" is never heard. After 0.9
    // seconds it still plays, and after 1.1 it is done.
    fly.Play(BindUnowned([&] { heard.push_back("again"); }));
    test::RunSeconds(0.9);
    EXPECT_TRUE(fly.IsPlaying()) << "playing it anew does not hurry it";
    test::RunSeconds(0.2);
    EXPECT_THAT(heard, ElementsAre("leave", "end", "again"));
    EXPECT_EQ(Get("coin").GlobalCenter(), Vec2(30, 70));
    EXPECT_FALSE(fly.IsPlaying());
}

TEST_F(Transitions, LoopWithoutAllocatingAndEndWithTheirScreen) {
    Show(
        "<graph id='rays' animate='spin'/><transition id='beat' auto='true' loop='true'><mark label='tick' "
        "delay='0.5'/></transition>");
    int beats = 0;
    Transition& beat = screen->GetTransition("beat");
    beat.SetHook("tick", BindUnowned([&] { ++beats; }));
    // Lets the screen settle, so that one-time allocations of the first frames aren't counted.
    test::RunFrames(3);
    EXPECT_EQ(test::CountAllocations([] { test::RunSeconds(3); }), 0U);
    // The transition was never started by hand: auto does that. One round lasts 0.5 seconds, which
    // makes six ticks in three seconds.
    EXPECT_EQ(beats, 6);
    EXPECT_NEAR(Get("rays").Rotation(), 90, 3);

    // The hook disposes of the screen that owns the running transition. Playing must stop there,
    // without the completion callback, and beat must not be used afterwards.
    beat.SetHook("tick", BindUnowned([&] { screen->Dispose(); }));
    beat.Play(1, BindUnowned([&] { heard.push_back("complete"); }));
    test::RunSeconds(1);
    EXPECT_FALSE(screen);
    EXPECT_THAT(heard, ElementsAre());
}

}  // namespace
}  // namespace platform::ui
