// Timed calls: one run of a named operation of a behaviour after a delay in game seconds.
// A priority queue ordered by due time, then by scheduling order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <queue>
#include <vector>

namespace engine {

class Behaviour;
struct OpInfo;

struct TimedCall {
    double due = 0;
    std::uint64_t seq = 0;
    Behaviour* target = nullptr;
    const OpInfo* op = nullptr;
};

class Scheduler {
public:
    void Schedule(double due, Behaviour* target, const OpInfo* op);
    // Runs, in due order, every call due at `now` that was scheduled before this pass began;
    // calls scheduled meanwhile wait for the next pass.
    void RunDue(double now);
    void Clear();
    size_t Pending() const { return queue_.size(); }
    // A copy in due order, for the debug overlay.
    std::vector<TimedCall> Snapshot() const;

private:
    struct Later {
        bool operator()(const TimedCall& a, const TimedCall& b) const {
            return a.due != b.due ? a.due > b.due : a.seq > b.seq;
        }
    };
    std::priority_queue<TimedCall, std::vector<TimedCall>, Later> queue_;
    std::uint64_t nextSeq_ = 0;
};

}  // namespace engine
