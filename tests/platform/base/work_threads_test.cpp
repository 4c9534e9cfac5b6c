// Work handed to a few long-lived threads: who does it, what it holds once done, what freeing them leaves undone, a
// thread that cannot start, and a child of fork.
#include "platform/base/work_threads.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "tests/support/support.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Waits up to ten seconds for `isDone`.
bool Eventually(const std::function<bool()>& isDone) {
    for (int waits = 0; waits < 2000; ++waits) {
        if (isDone()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return isDone();
}

TEST(WorkThreads, TheSameFewThreadsDoAllTheWorkAndIdleWithoutTakingTime) {
    WorkThreads threads("checking", 2);
    std::mutex mutex;
    std::set<std::thread::id> doers;
    std::atomic<int> done = 0;
    for (int i = 0; i < 50; ++i) {
        threads.Post([&] {
            const std::lock_guard lock(mutex);
            doers.insert(std::this_thread::get_id());
            ++done;
        });
    }
    ASSERT_TRUE(Eventually([&] { return done == 50; }));
    EXPECT_LE(doers.size(), 2u);
    EXPECT_FALSE(doers.contains(std::this_thread::get_id()));

    // As while the window is minimised and nothing is decoded.
    const std::clock_t idle = std::clock();
    std::this_thread::sleep_for(200ms);
    EXPECT_LT(static_cast<double>(std::clock() - idle) / CLOCKS_PER_SEC, 0.05);
}

TEST(WorkThreads, FreeingThemWaitsForTheWorkThatHasStartedAndDropsTheRest) {
    std::promise<void> go;
    const std::shared_future<void> released = go.get_future().share();
    std::atomic<int> started = 0;
    std::atomic<int> finished = 0;
    std::atomic<bool> isLateWorkDone = false;
    std::atomic<bool> isDroppedFirst = false;
    auto lateWorkHolds = std::make_shared<int>();
    const std::weak_ptr<int> lateWork = lateWorkHolds;
    std::optional<std::jthread> releaser;
    {
        WorkThreads threads("checking", 2);
        for (int i = 0; i < 2; ++i) {
            threads.Post([&] {
                ++started;
                released.wait();
                ++finished;
            });
        }
        if (!Eventually([&] { return started == 2; })) {
            go.set_value();
            FAIL() << "the work did not start";
        }
        threads.Post([&isLateWorkDone, holds = std::move(lateWorkHolds)] { isLateWorkDone = true; });
        // The running work ends once the late work has been dropped, which freeing the threads does first.
        releaser.emplace([&] {
            isDroppedFirst = Eventually([&] { return lateWork.expired(); });
            go.set_value();
        });
    }
    EXPECT_TRUE(isDroppedFirst) << "the work not begun was dropped only once the running work had ended";
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(isLateWorkDone);
}

TEST(WorkThreads, WhatAWorkHoldsGoesAsItEndsThoughNoOtherWorkComes) {
    WorkThreads threads("checking", 1);
    auto held = std::make_shared<int>();
    const std::weak_ptr<int> watched = held;
    std::atomic<bool> isDone = false;
    threads.Post([&isDone, held = std::move(held)] { isDone = true; });
    EXPECT_TRUE(Eventually([&] { return watched.expired(); })) << "still held by a thread with nothing to do";
    EXPECT_TRUE(isDone);
}

// As when the user may start no more threads: work is never left where no thread will take it.
TEST(WorkThreads, AThreadThatCannotStartIsTriedAgainWithTheNextWorkWhichMeanwhileIsDoneWhereItIsAsked) {
    const test::LogCapture log;
    WorkThreads threads("checking", 2);
    {
        const test::ThreadsCannotStart noThreads;
        for (int work = 0; work < 2; ++work) {
            std::optional<std::thread::id> doer;
            threads.Post([&] { doer = std::this_thread::get_id(); });
            EXPECT_EQ(doer, std::this_thread::get_id()) << "work " << work;
        }
    }
    std::promise<std::thread::id> doer;
    std::future<std::thread::id> done = doer.get_future();
    threads.Post([&] { doer.set_value(std::this_thread::get_id()); });
    ASSERT_EQ(done.wait_for(10s), std::future_status::ready) << "work posted once threads could start never ran";
    EXPECT_NE(done.get(), std::this_thread::get_id());
    EXPECT_THAT(log.Lines(),
                testing::ElementsAre("Cannot start a thread for checking: resource temporarily unavailable; "
                                     "until one starts, the work is done where it is asked"));
}

#ifndef TARVOK_SANITIZE_THREAD  // The race checker does not allow threads to start after a fork of a threaded process.
TEST(WorkThreads, AChildOfForkDoesItsWorkOnThreadsOfItsOwn) {
    WorkThreads threads("checking", 2);
    auto idle = std::make_unique<WorkThreads>("idling", 1);
    std::atomic<bool> isDone = false;
    threads.Post([&] { isDone = true; });
    idle->Post([] {});
    ASSERT_TRUE(Eventually([&] { return isDone.load(); }));

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(10);  // Freeing threads that only the parent has must not wait for them.
        idle.reset();
        isDone = false;
        threads.Post([&] { isDone = true; });
        _exit(Eventually([&] { return isDone.load(); }) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}
#endif

}  // namespace
}  // namespace platform
