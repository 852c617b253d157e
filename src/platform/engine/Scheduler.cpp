/*
 * Runs delayed operations from a priority queue, using a growing sequence number to tell calls
 * made before a pass from those made during it.
 */
#include "platform/engine/Scheduler.h"

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"

namespace engine {

void Scheduler::Schedule(double due, Behaviour* target, const OpInfo* op) {
    queue_.push({due, nextSeq_++, target, op});
}

void Scheduler::RunDue(double now) {
    // If nextSeq_ is 7, only calls 0 to 6 may run; a zero-delay call that reschedules itself gets
    // 7, so it cannot loop forever.
    const std::uint64_t limit = nextSeq_;
    std::vector<TimedCall> later;  // scheduled during this pass, yet due
    while (!queue_.empty() && queue_.top().due <= now) {
        // Copied before the pop, as the operation may push and move the queue's storage.
        TimedCall c = queue_.top();
        queue_.pop();
        if (c.seq >= limit) {
            later.push_back(c);
            continue;
        }
        c.op->call(*c.target, {});
    }
    for (auto& c : later) queue_.push(c);
}

void Scheduler::Clear() {
    queue_ = {};
}

std::vector<TimedCall> Scheduler::Snapshot() const {
    auto copy = queue_;
    std::vector<TimedCall> out;
    while (!copy.empty()) {
        out.push_back(copy.top());
        copy.pop();
    }
    return out;
}

}  // namespace engine
