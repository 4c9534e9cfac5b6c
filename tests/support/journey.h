// The fixture of tests that play the whole game. A journey fails on any error line that it has not announced
// with `Driver::ExpectError`.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "platform/base/format.h"
#include "sandbox/server/account/currency.h"
#include "tests/support/support.h"
#include "tools/drive/driver.h"
#include "tools/drive/session.h"

namespace test {

class Journey : public testing::Test {
protected:
    Journey() {
        options.seed = 1;
        options.rules.interstitialPercent = 0;
    }

    // Set `options`, and any screen switch, first.
    drive::Driver& Launch() { return driver_.emplace(options); }
    // Launches and runs until the loading screen has gone.
    drive::Driver& Start() {
        Launch().WaitForStart();
        return Game();
    }
    // The day's second start opens the raffle. Gets a player who has not seen it before back to the lobby.
    drive::Driver& StartPastRaffle() {
        Start().Tap("RaffleRulesUI/btn_close");
        Game().Wait("RaffleRewardPopUI");
        Game().Tap("RaffleRewardPopUI/btn_claim");
        Game().Tap("RaffleUI/btn_close");
        return Game();
    }
    drive::Driver& Game() { return driver_.value(); }

    // As a player would, waits for a button that comes late.
    void TapWhenShown(const std::string& path) { drive::TapWhenShown(Game(), path); }
    // From the chest offer: opens the first three chests, skipping their reveal, and takes no more keys.
    void OpenKeyChests() { drive::OpenKeyChests(Game()); }
    // The player's balance on the server, once the answers in flight have arrived.
    double Diamonds() { return Balance(sandbox::kDiamonds); }
    double Cash() { return Balance(sandbox::kCash); }

    // Launches, plays and quits in another process, before this one launches: the next run finds what that one saved.
    void EarlierRun(const std::function<void()>& play) {
        ASSERT_TRUE(drive::RunInOwnProcess([&] {
            play();
            Quit();
            return !HasFailure();
        }));
    }

    void TearDown() override { Quit(); }

    drive::DriverOptions options;

private:
    template <class Currency>
    double Balance(const Currency& currency) {
        Game().Run(0.5);
        return Game().Server().Balance(drive::Driver::kPlayer, currency);
    }

    void Quit() {
        if (!driver_) return;
        EXPECT_THAT(driver_->Errors(), testing::IsEmpty());
        const LogCapture whileQuitting;
        driver_.reset();
        EXPECT_THAT(whileQuitting.Errors(), testing::IsEmpty());
    }

    std::optional<drive::Driver> driver_;
};

}  // namespace test
