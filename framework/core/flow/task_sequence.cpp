/*
 * Runs a list of steps one after another, each starting only when the one before reports
 * completion. `Run` links every step's `onComplete` to the next step and starts the first; a
 * step's function must therefore lead to `InvokeComplete`, at once or through a timer, or the
 * sequence stays where it is.
 */
#include "framework/core/flow/task_sequence.h"

#include "framework/core/timer/timer_util.h"

namespace banyox {

TaskProcedure::TaskProcedure(TaskSequence& sequence, TaskFunc taskFunc)
    : taskSequence(sequence), onTaskFunc(std::move(taskFunc)) {}

void TaskProcedure::InvokeComplete() { onComplete(); }

void TaskProcedure::DelayInvokeComplete(float delayTime) {
    TimerUtil::GlobalSimpleTimer().AddTimer(delayTime, Bind(this, &TaskProcedure::InvokeComplete));
}

void TaskProcedure::Dispose() {
    taskSequence = nullptr;
    onTaskFunc = nullptr;
    onComplete = nullptr;
}

TaskSequence& TaskSequence::Add(TaskFunc taskFunc) {
    taskList_.push_back(Create<TaskProcedure>(*this, std::move(taskFunc)));
    return *this;
}

TaskSequence& TaskSequence::Add(bool result, TaskFunc trueTaskFunc, TaskFunc falseTaskFunc) {
    return Add(std::move(result ? trueTaskFunc : falseTaskFunc));
}

TaskSequence& TaskSequence::Add(float delayTime, TaskFunc taskFunc) {
    // Appended empty first, because the delayed call needs a reference to the finished step. The
    // delay counts from when the step starts, not from when it is added.
    TaskProcedure& step = *Add(nullptr).taskList_.back();
    const Action callLater = Bind(&step, [&step, taskFunc] { taskFunc(step); });
    step.onTaskFunc = Bind(&step, [=] { TimerUtil::GlobalSimpleTimer().AddTimer(delayTime, callLater); });
    return *this;
}

TaskSequence& TaskSequence::AddDelay(float delayTime) {
    return Add(Bind(this, [delayTime](TaskProcedure& step) { step.DelayInvokeComplete(delayTime); }));
}

TaskSequence* TaskSequence::Run() {
    if (isCancel_) return nullptr;
    // Nothing is started here, and `onFinish` is not called either.
    if (taskList_.empty()) return this;
    for (size_t next = 1; next < taskList_.size(); ++next) {
        // With three steps, step 0 completes into step 1 and step 1 into step 2; the last one gets
        // `onFinish` below.
        taskList_[next - 1]->onComplete = Bind(this, [this, next] { StartStep(next); });
    }
    taskList_.back()->onComplete = onFinish;
    StartStep(0);
    return this;
}

TaskSequence& TaskSequence::Run(float delayTime) {
    TimerUtil::GlobalSimpleTimer().AddTimer(delayTime, Bind(this, &TaskSequence::RunNow));
    return *this;
}

TaskSequence& TaskSequence::Clear() {
    onFinish = nullptr;
    // Disposed steps are kept rather than destroyed, so a step that clears the sequence from its
    // own function still exists when that call returns.
    for (Owned<TaskProcedure>& step : taskList_) clearedTasks_.emplace_back(std::move(step))->Dispose();
    taskList_.clear();
    return *this;
}

TaskSequence& TaskSequence::Cancel() {
    isCancel_ = true;
    return Clear();
}

void TaskSequence::StartStep(size_t position) {
    TaskProcedure& step = *taskList_[position];
    step.onTaskFunc(step);
}

}  // namespace banyox
