/*
 * Plays longer stretches as a player would: several levels in a row, or a round through the
 * lobby's buttons. PlayLevelsInARow wins with PlayWin, deals with chests and prizes, and leaves
 * each result screen in one of three ways. VisitLobbyButtons opens one button after another and
 * backs out again, taking the screens open before the tap as the measure of being back. Both
 * return the set of what they came across, and throw when the game does not go on as expected.
 */
#include "tools/drive/session.h"

#include <algorithm>
#include <ranges>

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "tools/drive/play.h"

namespace drive {
namespace {

using platform::Format;

// Long enough for the result screen to settle and for whatever comes with it to open.
constexpr double kSettleSeconds = 3;
// Serves both as the time for a page to arrive and as the length of one try at going back.
constexpr double kArriveSeconds = 1;

constexpr std::string_view kLobbyButtons[] = {
    "BasicInfoUI/com_Info/btn_diamond",
    "BasicInfoUI/com_Info/btn_cash",
    "BasicInfoUI/com_Info/btn_gpCard",
    "BasicInfoUI/com_Info/btn_ppCard",
    "MainUI/btn_head",
    "MainUI/btn_play",
    "MainUI/btn_xmas",
};
constexpr std::string_view kMenu = "MainUI/com_setting/btn_menu";
// Names only; VisitLobbyButtons puts the path of the settings panel before them.
constexpr std::string_view kMenuButtons[] = {"btn_wakeup", "btn_exchange", "btn_invite", "btn_lottery", "btn_activity"};
// What takes a player back, on the pages that the lobby opens; a prize that is given on the way is taken.
constexpr std::string_view kBackButtons[] = {"/btn_close", "/btn_notNow", "/btn_home", "/btn_noThanks",
                                             "/btn_no",    "/btn_back",   "/btn_claim"};

// Takes what opens over the result screen as a player would: the cash for free, the card through its video.
void TakeWhatCameWithTheWin(Driver& driver, std::set<std::string>& met) {
    driver.Run(kSettleSeconds);
    if (driver.IsOpen("CashCongratulationUI")) {
        met.insert("cash");
        driver.Tap("CashCongratulationUI/btn_claim");
        // The cash must be gone before the card is looked for, since the card is tapped next.
        driver.WaitClosed("CashCongratulationUI");
    }
    if (driver.IsOpen("GPCardCongratulationUI")) {
        met.insert("card");
        driver.Tap("GPCardCongratulationUI/btn_googleClaim");
        driver.WatchAd();
        driver.WaitClosed("GPCardCongratulationUI");
    }
}

// Compares by name and keeps the order. A screen that was open before the tap does not count as
// new, whatever happens on it.
std::vector<std::string> NewScreens(const Driver& driver, const std::vector<std::string>& lobby) {
    std::vector<std::string> screens = driver.OpenScreens();
    std::erase_if(screens, [&](const std::string& screen) { return std::ranges::find(lobby, screen) != lobby.end(); });
    return screens;
}

bool IsLobbyBack(const Driver& driver, const std::vector<std::string>& lobby) {
    return driver.IsOpen("MainUI") && NewScreens(driver, lobby).empty();
}

// Taps the way back on the newest page that has one; false when none can be tapped now.
bool TapBack(Driver& driver, const std::vector<std::string>& lobby) {
    const std::vector<std::string> pages = NewScreens(driver, lobby);
    const std::vector<std::string> paths = platform::Split(driver.Tree(), '\n');
    for (const std::string& path : paths | std::views::reverse) {
        // The slash keeps a page from matching another whose name merely begins with its own.
        const bool isOnPage =
            std::ranges::any_of(pages, [&](const std::string& page) { return path.starts_with(page + "/"); });
        const auto endsPath = [&](std::string_view name) { return path.ends_with(name); };
        if (isOnPage && std::ranges::any_of(kBackButtons, endsPath) && driver.CanTap(path)) {
            driver.Tap(path);
            return true;
        }
    }
    return false;
}

void OpenAndBackOut(Driver& driver, std::string_view button, std::set<std::string>& opened) {
    // Has to be taken before the tap, or the new page would pass for part of the lobby.
    const std::vector<std::string> lobby = driver.OpenScreens();
    driver.Tap(button);
    driver.Run(kArriveSeconds);
    // Looks once, a second after the tap. Screens that appear later, on the way back, are not
    // recorded.
    for (const std::string& screen : NewScreens(driver, lobby)) opened.insert(screen);
    // Each pass counts as a full second, even when RunUntil ends early because the lobby is back.
    // Several pages on top of each other are closed one per pass.
    for (double waited = 0; !IsLobbyBack(driver, lobby); waited += kArriveSeconds) {
        if (waited > Driver::kPatienceSeconds) {
            throw platform::Error(Format("No way back to the lobby from what {0} opened (open: {1})", button,
                                         platform::Join(driver.OpenScreens(), ", ")));
        }
        if (TapBack(driver, lobby)) {
            driver.RunUntil([&] { return IsLobbyBack(driver, lobby); }, kArriveSeconds);
        } else {
            driver.Run(kArriveSeconds);
        }
    }
}

}  // namespace

// For buttons that appear late; the wait ends as soon as the button can really be touched.
void TapWhenShown(Driver& driver, const std::string& path) {
    driver.WaitUntil(path, [&] { return driver.CanTap(path); });
    driver.Tap(path);
}

void OpenKeyChests(Driver& driver) {
    driver.Tap("ChestUI/btn_chestgo");
    driver.Wait("KeyChestUI");
    driver.Run(1);
    // Opens chests 0, 1 and 2 and skips each animation before going to the next. The button for
    // declining is waited for, as it need not be there at once.
    for (int chest = 0; chest < 3; ++chest) {
        driver.Tap(Format("KeyChestUI/btn_smallchest{0}", chest));
        driver.Tap("KeyChestUI/com_chestAni/btn_skip");
    }
    TapWhenShown(driver, "KeyChestUI/btn_noThanks");
    driver.WaitClosed("KeyChestUI");
}

// Starts from the open lobby and ends there. It needs at least one level, since the way home leads
// through the last result screen. The calls in watch are optional and get the number within this
// row, from 1, not the game's own level.
std::set<std::string> PlayLevelsInARow(Driver& driver, int levels, const LevelWatch& watch) {
    std::set<std::string> met;
    driver.Tap("MainUI/gh_gameStart");
    driver.WaitClosed("MainUI");
    for (int level = 1; level <= levels; ++level) {
        if (watch.before) watch.before(level);
        PlayWin(driver);
        // The chest popup may come before the result screen, so either one ends the wait.
        driver.WaitUntil("the result", [&] { return driver.IsOpen("WinUI") || driver.IsOpen("ChestUI"); });
        if (driver.IsOpen("ChestUI")) {
            met.insert("chest");
            OpenKeyChests(driver);
        }
        driver.Wait("WinUI");
        // Prizes are taken before atResult is called, so the watcher sees the result screen
        // without them.
        TakeWhatCameWithTheWin(driver, met);
        if (watch.atResult) watch.atResult(level);
        // With 4 levels, 1 and 3 decline the extra reward, 2 watches the video for it, and 4 goes
        // home. The last level goes home whether odd or even.
        if (level == levels) {
            TapWhenShown(driver, "WinUI/btn_home");
        } else if (level % 2 == 1) {
            TapWhenShown(driver, "WinUI/btn_nothanks");
        } else {
            driver.Tap("WinUI/btn_rewardAd");
            driver.WatchAd();
        }
        driver.WaitClosed("WinUI");
        if (watch.after) watch.after(level);
    }
    driver.Wait("MainUI");
    return met;
}

std::set<std::string> VisitLobbyButtons(Driver& driver) {
    std::set<std::string> opened;
    for (const std::string_view button : kLobbyButtons) OpenAndBackOut(driver, button, opened);
    for (const std::string_view name : kMenuButtons) {
        const std::string button = Format("MainUI/com_setting/{0}", name);
        // The menu is tapped only when the button is out of reach, so one that is still open is
        // left alone.
        if (!driver.CanTap(button)) driver.Tap(kMenu);
        driver.Run(kArriveSeconds);
        // Some come only with progress.
        if (driver.CanTap(button)) OpenAndBackOut(driver, button, opened);
    }
    return opened;
}

}  // namespace drive
