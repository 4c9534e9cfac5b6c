// tarvok-drive: plays the game without a window.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/base/time.h"
#include "platform/device/preference_store.h"
#include "platform/net/network.h"
#include "tools/drive/driver.h"
#include "tools/drive/gallery/gallery.h"
#include "tools/drive/monkey.h"
#include "tools/drive/script.h"

namespace {

// What the command line asks for. An empty galleryDir and 0 touches mean "not chosen", and Run
// picks the work by these values, falling back to the script.
struct Job {
    drive::DriverOptions options;
    std::string script;
    std::filesystem::path galleryDir;
    std::string only;
    int monkeyTouches = 0;
};

// Follows CLI11's rule for checks: an empty result accepts the text, anything else is the message.
// Text that is no number counts as 0, so "abc", "0" and "-5" are all refused.
std::string CheckTouches(const std::string& text) {
    return platform::ParseNumber<int>(text).value_or(0) > 0 ? "" : "give a number of touches above 0";
}

// Exactly one thing to do. Checked here rather than by CLI11's groups and links, which crowd the help.
void CheckWork(const CLI::App& app) {
    // With both --gallery and --monkey the sum is 2, with nothing it is 0, and both are refused.
    const size_t chosen = app.count("SCRIPT") + app.count("--gallery") + app.count("--monkey");
    if (chosen != 1) throw CLI::ValidationError("give one of SCRIPT, -, --gallery DIR or --monkey TOUCHES");
    if (app.count("--only") && !app.count("--gallery")) throw CLI::ValidationError("--only", "it needs --gallery");
}

// CLI11 keeps references to the fields of the job and fills them while parsing, so the job must
// live at least that long.
void AddOptions(CLI::App& app, Job& job) {
    app.footer(drive::ScriptHelp());
    app.add_option("--seed", job.options.seed, "Make the random numbers repeatable")->type_name("N");
    app.add_option("--gallery", job.galleryDir, "Save a picture of every screen into DIR")->type_name("DIR");
    app.add_option("--only", job.only, "With --gallery: only the scenes whose name begins so")->type_name("PREFIX");
    app.add_option("--monkey", job.monkeyTouches, "Touch at random, with network trouble mixed in")
        ->type_name("TOUCHES")
        ->check(CheckTouches);
    app.add_option("SCRIPT", job.script, "A file of steps, or - for standard input")->type_name("");
    // Runs once the options are parsed, when the counts are known.
    app.callback([&app] { CheckWork(app); });
}

// The file is opened before the driver is made, so a wrong path fails without starting a game. For
// "-" the file stays closed, and that is what selects standard input below.
void PlayScript(const Job& job) {
    std::ifstream file;
    if (job.script != "-") {
        file.open(job.script);
        if (!file) throw platform::Error("Cannot open the script " + job.script);
    }
    drive::Driver driver(job.options);
    drive::RunScript(driver, file.is_open() ? file : std::cin, std::cout);
}

bool Run(Job job) {
    // Only without a server address is the clock stepped, starting from the present time. It
    // happens before any driver is made.
    if (job.options.launch.server.empty()) platform::WallClock::SetStepped(platform::WallClock::UnixSeconds());
    // The monkey drops the built-in server's connections on purpose, which is no news to whoever asked for it.
    const bool dropsOnPurpose = job.monkeyTouches > 0 && job.options.launch.server.empty();
    platform::Network::Instance().ReportConnections([dropsOnPurpose](const std::string& line) {
        if (!dropsOnPurpose) std::cerr << "tarvok-drive: " << line << '\n';
    });
    if (!job.galleryDir.empty()) return drive::SaveGallery(job.options, job.galleryDir, job.only);
    if (job.monkeyTouches > 0) {
        drive::Driver driver(job.options);
        // Without --seed the monkey draws its touches from seed 0, not from a random one.
        const auto visits = drive::RunMonkey(driver, job.monkeyTouches, job.options.seed.value_or(0));
        std::cout << drive::DescribeMonkeyRun(visits, job.monkeyTouches);
        return true;
    }
    PlayScript(job);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // A player's own saved game is touched only on request.
        const platform::TempFolder scratch;
        Job job;
        // Set before parsing, so that the command line has the last word. The folder is declared
        // first and so outlives the job and the run.
        job.options.launch.dataDir = scratch.Path();
        const auto status = desktop::ParseCommandLine(argc, argv, "Plays Tarvok without a window, by real touches.",
                                                      job.options.launch, [&](CLI::App& app) { AddOptions(app, job); });
        if (status) return *status;
        // Drivers are local to what Run calls, so they are gone by the time it returns. The
        // question about lost changes must come after that, because the store reports its losses
        // as it is freed.
        const bool isDone = Run(job);
        // What was not saved has been said, with its cause, as the store was freed.
        return isDone && !platform::PreferenceStore::WereChangesLost() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "tarvok-drive: " << error.what() << '\n';
        return 1;
    }
}
