// A chain of steps that may each take any time. A step starts, does its work, and has someone call its
// `InvokeComplete`; only then does the next one start.
//
//   sequence_ = Create<TaskSequence>();                        // Owned<TaskSequence>
//   sequence_->Add(Bind(this, &Foo::ShowPopup)).Run();         // void ShowPopup(TaskProcedure& step) { step_ = step; }
//   if (step_) step_->InvokeComplete();                        // Handle<TaskProcedure>
//
// The sequence owns its steps. Dropping it, even inside a step, ends the chain with that frame.
#pragma once

#include <vector>

#include "platform/base/prelude.h"

namespace banyox {

class TaskSequence;

class TaskProcedure final : public Object {
public:
    using TaskFunc = Callback<TaskProcedure&>;

    TaskProcedure(TaskSequence& sequence, TaskFunc taskFunc);

    // Starts the next step within the call, each time it is called. Does nothing once the sequence is cleared.
    void InvokeComplete();
    void DelayInvokeComplete(float delayTime);
    void Dispose();

    Handle<TaskSequence> taskSequence;
    TaskFunc onTaskFunc;
    Action onComplete;
};

// Delays are game seconds on the global one-shot timer: 0 or less acts at once, and asking again moves the due time.
class TaskSequence final : public Object {
public:
    using TaskFunc = TaskProcedure::TaskFunc;

    explicit TaskSequence(Action onFinish = nullptr) : onFinish(std::move(onFinish)) {}

    TaskSequence& Add(TaskFunc taskFunc);
    // Only when `result` holds.
    template <std::same_as<bool> Condition>
    TaskSequence& Add(Condition result, TaskFunc trueTaskFunc) {
        return result ? Add(std::move(trueTaskFunc)) : *this;
    }
    TaskSequence& Add(bool result, TaskFunc trueTaskFunc, TaskFunc falseTaskFunc);
    // A step whose function is called `delayTime` after the step starts.
    TaskSequence& Add(float delayTime, TaskFunc taskFunc);
    // A step that only waits.
    TaskSequence& AddDelay(float delayTime);

    // Starts from the first step. An empty sequence does not even finish. Null when it has been cancelled.
    TaskSequence* Run();
    TaskSequence& Run(float delayTime);

    // Drops the finish action and makes every step inert.
    TaskSequence& Clear();
    // Clears it for good.
    TaskSequence& Cancel();
    bool IsCancel() const { return isCancel_; }

    Action onFinish;

private:
    void RunNow() { Run(); }
    void StartStep(size_t position);

    std::vector<Owned<TaskProcedure>> taskList_;
    std::vector<Owned<TaskProcedure>> clearedTasks_;  // Whoever waits on one may still complete it, to no effect.
    bool isCancel_ = false;
};

}  // namespace banyox
