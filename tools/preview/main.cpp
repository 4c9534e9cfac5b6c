// tarvok-preview: saves a picture of one component of a UI package, without the game.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/engine.h"
#include "platform/ui/packages.h"
#include "platform/ui/stage.h"
#include "platform/ui/widgets/list.h"

namespace {

using namespace platform;

constexpr Color kBackground = Color::FromRgb(0x2a1860);

struct Options {
    std::string component;
    std::string file;
    std::string size = "720x1280";
    std::vector<std::string> pages;
    std::vector<std::string> transitions;
    // At 0 the empty lists stay empty.
    int cells = 0;
    double seconds = 1.5;
};

// Splits at the separator and insists on exactly two parts: "720x1280" gives "720" and "1280",
// while "720" or "1x2x3" throws.
std::pair<std::string, std::string> SplitPair(const std::string& text, char separator) {
    const std::vector<std::string> halves = Split(text, separator);
    if (halves.size() != 2) throw Error("'" + text + "' is not two things with a '" + separator + "' between them");
    return {halves[0], halves[1]};
}

// Walks depth first, parent before children. The children are read after the visit, so cells that
// a visit adds to a list are walked too. A widget that is not a panel ends its branch.
void ForEachPanel(ui::Widget& widget, const std::function<void(ui::Panel&)>& visit) {
    auto* panel = dynamic_cast<ui::Panel*>(&widget);
    if (!panel) return;
    visit(*panel);
    for (const Owned<ui::Widget>& child : panel->Children()) ForEachPanel(*child, visit);
}

// In every panel that has a controller of that name with that page.
void SelectPage(ui::Panel& top, const std::string& choice) {
    const auto names = SplitPair(choice, '=');
    bool isFound = false;
    ForEachPanel(top, [&](ui::Panel& panel) {
        ui::Controller* controller = panel.FindController(names.first);
        // The name alone is not enough: a panel whose controller lacks the page is passed over,
        // and the walk goes on to the others.
        if (!controller || controller->IndexOf(names.second) < 0) return;
        controller->SetSelectedPage(names.second);
        isFound = true;
    });
    // Throws when nothing matched, so a mistyped name ends in an error and not in a picture of the
    // wrong state.
    if (!isFound) throw Error("No controller and page match " + choice);
}

// Plays the transition in every panel that has one of that name. It only starts them here; the
// frames stepped later in Preview move them on.
void PlayTransition(ui::Panel& top, const std::string& name) {
    bool isFound = false;
    ForEachPanel(top, [&](ui::Panel& panel) {
        ui::Transition* transition = panel.FindTransition(name);
        if (transition) transition->Play();
        isFound = isFound || transition;
    });
    if (!isFound) throw Error("No transition is named " + name);
}

void Preview(const Options& options) {
    const auto [width, height] = SplitPair(options.size, 'x');
    // A half that is not a number becomes 0 without an error; only a wrong count of halves throws.
    Screen::SetResolution(ParseNumber<int>(width).value_or(0), ParseNumber<int>(height).value_or(0));
    ui::Stage& stage = ui::Stage::Instance();
    stage.StageCamera().clear = CameraClear::Background;
    stage.StageCamera().background = kBackground;

    const auto [package, item] = SplitPair(options.component, '/');
    // The package is added before anything is created from it: "G001_main/com_main" adds
    // "UI/G001_main", then creates "com_main".
    ui::Packages::Add("UI/" + package);
    Owned<ui::Panel> created = ui::Packages::Create(package, item);
    if (!created) throw Error(package + " has no component " + item);
    // The stage takes ownership here, so the code below works through the reference.
    ui::Panel& panel = stage.Root().AddChild(std::move(created));
    // Centres the panel: 400 wide in a root of 720, it starts at x = 160. A larger one gets a
    // negative offset and sticks out equally on both sides.
    panel.SetPosition((stage.Root().Size() - panel.Size()) / 2.f);

    // Lists are filled before pages and transitions are chosen, so that those in the new cells can
    // match as well. A list that already has items keeps them.
    ForEachPanel(panel, [&](ui::Panel& each) {
        auto* list = dynamic_cast<ui::List*>(&each);
        if (list && list->ItemCount() == 0) list->SetItemCount(options.cells);
    });
    for (const std::string& page : options.pages) SelectPage(panel, page);
    for (const std::string& transition : options.transitions) PlayTransition(panel, transition);
    // Steps whole frames until the time is reached, so the last may run slightly past it. With 0
    // seconds no frame is stepped before the capture.
    for (double time = 0; time < options.seconds; time += Engine::kDefaultFrameSeconds) Engine::Step();
    Graphics::Capture().SavePng(options.file);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Saves a picture of one component of a UI package.");
    app.footer(
        "PACKAGE is the name of a layout's file in assets/ui, without .xml; COMPONENT is one of its components.");
    app.add_option("component", options.component, "As in G001_main/com_main")
        ->type_name("PACKAGE/COMPONENT")
        ->required();
    app.add_option("file", options.file, "The PNG to write")->type_name("FILE.png")->required();
    app.add_option("--size", options.size, "WxH of the screen")->capture_default_str();
    // One value for each --page, so the option does not swallow the positional arguments after it;
    // repeat it for more pages.
    app.add_option("--page", options.pages, "CONTROLLER=PAGE to select")->allow_extra_args(false);
    app.add_option("--play", options.transitions, "A transition to play")->allow_extra_args(false);
    app.add_option("--cells", options.cells, "Cells to put in each empty list");
    app.add_option("--time", options.seconds, "Seconds to run first")->capture_default_str();
    // Returns from main by itself on bad arguments or --help, before the engine is used.
    CLI11_PARSE(app, argc, argv);

    bool isSaved = false;
    try {
        Preview(options);
        isSaved = true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tarvok-preview: %s\n", error.what());
    }
    // Reached after success and after a caught error alike, once Preview's references into the
    // stage are gone.
    Engine::Shutdown();
    return isSaved ? 0 : 1;
}
