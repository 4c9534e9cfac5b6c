/*
 * Reads a script line by line and turns each step into calls on the driver. RunScript trims the
 * line and skips blanks and comments, RunLine looks the first word up in kCommands and checks the
 * argument, and the entry's function does the work. The same table writes the help, so a new step
 * needs only a new entry. Results go to the output stream, failures are thrown.
 */
#include "tools/drive/script.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "game/gameplay/level/level_data_ctrl.h"
#include "platform/base/text.h"
#include "tools/drive/driver.h"
#include "tools/drive/play.h"

namespace drive {
namespace {

using platform::Error;
using platform::Format;

// Lives for one step only: the argument is a view into the line being read.
struct Step {
    Driver& driver;
    std::string_view argument;
    std::ostream& output;
};

// An empty argument here means that the step takes none, and RunLine enforces it. The plain
// function pointer means that a lambda in the table cannot capture anything.
struct Command {
    std::string_view name;
    std::string_view argument;
    std::string_view help;
    void (*run)(const Step&);
};

double ReadSeconds(std::string_view text) {
    const std::optional<double> seconds = platform::ParseNumber<double>(text);
    // Zero is accepted; negative numbers and other text are not.
    if (!seconds || *seconds < 0) throw Error(Format("\"{0}\" is not a number of seconds", text));
    return *seconds;
}

void Play(const Step& step) {
    if (step.argument == "win") {
        // PlayWin returns the number because the current level has already moved on after a win.
        // After a loss it has not, so the branch below can still ask for it.
        step.output << Format("Level {0} won\n", PlayWin(step.driver));
    } else if (step.argument == "lose") {
        const int stage = PlayLose(step.driver);
        step.output << Format("Level {0} lost: a knife struck a knife in stage {1}\n",
                              tarvok::LevelDataCtrl::Instance().CurrentLevelID(), stage);
    } else {
        throw Error("Write: play win, or play lose");
    }
}

constexpr Command kCommands[] = {
    {"wait", "SCREEN", "run until that screen is open", [](const Step& step) { step.driver.Wait(step.argument); }},
    {"run", "SECONDS", "let game time pass", [](const Step& step) { step.driver.Run(ReadSeconds(step.argument)); }},
    {"tap", "SCREEN/child/...", "touch the widget's centre", [](const Step& step) { step.driver.Tap(step.argument); }},
    {"type", "TEXT", "type into the focused input", [](const Step& step) { step.driver.Type(step.argument); }},
    {"play", "win|lose", "throw until the level is won, or a knife strikes a knife; say which", &Play},
    {"tree", "", "print the open screens and their widgets",
     [](const Step& step) { step.output << step.driver.Tree(); }},
    {"shot", "FILE.png", "save a picture of the screen", [](const Step& step) { step.driver.Shot(step.argument); }},
};

void RunLine(Driver& driver, std::string_view line, std::ostream& output) {
    // "play win" gives the name "play" and the argument "win". A line without a space, such as
    // "tree", is all name, and its argument is empty.
    const std::string_view name = line.substr(0, line.find(' '));
    const std::string_view argument = platform::Trim(line.substr(name.size()));
    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw Error("There is no such step");
    // Works both ways: "tap" without a widget and "tree" with extra words are both refused.
    if (command->argument.empty() != argument.empty()) throw Error(Format("Write: {0} {1}", name, command->argument));
    command->run({driver, argument, output});
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& output) {
    std::string text;
    // Skipped lines are counted too, so the number in an error matches the file.
    for (int number = 1; std::getline(script, text); ++number) {
        const std::string_view line = platform::Trim(text);
        try {
            if (!line.empty() && line.front() != '#') RunLine(driver, line, output);
        } catch (const std::exception& error) {
            throw Error(Format("line {0}, \"{1}\": {2}", number, line, error.what()));
        }
    }
}

std::string ScriptHelp() {
    std::string help = "Steps:\n";
    for (const Command& command : kCommands)
        help += Format("  {0,-4} {1,-22} {2}\n", command.name, command.argument, command.help);
    return help;
}

}  // namespace drive
