#include "engine/time/Coroutine.h"

#include <algorithm>
#include <exception>
#include <new>

#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace eng {

namespace sequence_blocks {
namespace {
// Kept blocks are 64-byte steps up to 1 KB; larger ones go straight to the heap. A kept block
// holds the link to the next kept block of its size.
constexpr std::size_t kStep = 64;
constexpr std::size_t kSizes = 16;
struct Kept {
    Kept* next;
};
thread_local constinit Kept* t_kept[kSizes] = {};
}  // namespace

void* Take(std::size_t size) {
    const std::size_t k = size == 0 ? 0 : (size - 1) / kStep;
    if (k >= kSizes) return ::operator new(size);
    if (Kept* b = t_kept[k]) {
        t_kept[k] = b->next;
        return b;
    }
    return ::operator new((k + 1) * kStep);
}

void Give(void* p, std::size_t size) noexcept {
    if (!p) return;
    const std::size_t k = size == 0 ? 0 : (size - 1) / kStep;
    if (k >= kSizes) {
        ::operator delete(p);
        return;
    }
    auto* b = static_cast<Kept*>(p);
    b->next = t_kept[k];
    t_kept[k] = b;
}
}  // namespace sequence_blocks

namespace {
CoroutineRunner* g_current = nullptr;
// Elapsed time within this much of the wait counts as done: sums of 1/60 never land exactly.
constexpr double kWaitEpsilon = 1e-7;
}  // namespace

void Task::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(fmt::format("timed sequence stopped by an error: {}", e.what()));
    } catch (...) {
        Log::Error("timed sequence stopped by an unknown error");
    }
    done = true;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    CoroutineRunner* r = CoroutineRunner::Current();
    if (!r) return;  // awaited outside a sequence: it simply never resumes
    condition.setFrame = World::Current().time().frameCount();
    r->Wait(std::move(condition), h);
}

WaitAwaiter Wait(float seconds) {
    return {WaitCondition{WaitCondition::Kind::Scaled, seconds, 0, {}, 0}};
}
WaitAwaiter WaitRealtime(float seconds) {
    return {WaitCondition{WaitCondition::Kind::Realtime, seconds, 0, {}, 0}};
}
WaitAwaiter NextFrame() { return {WaitCondition{WaitCondition::Kind::NextFrame, 0, 0, {}, 0}}; }
WaitAwaiter EndOfFrame() { return {WaitCondition{WaitCondition::Kind::EndOfFrame, 0, 0, {}, 0}}; }
WaitAwaiter Until(std::function<bool()> predicate) {
    return {WaitCondition{WaitCondition::Kind::Until, 0, 0, std::move(predicate), 0}};
}

CoroutineRunner::CoroutineRunner(Task task, Component* owner, CoroutineScheduler* scheduler)
    : root_(std::move(task)), owner_(owner), scheduler_(scheduler) {
    leaf_ = root_.h_;
}

CoroutineRunner::~CoroutineRunner() = default;

CoroutineRunner* CoroutineRunner::Current() { return g_current; }

void CoroutineRunner::Wait(WaitCondition&& condition, std::coroutine_handle<> h) {
    // Called while running, so Resume has emptied the predicate; most waits bring none.
    condition_.kind = condition.kind;
    condition_.seconds = condition.seconds;
    condition_.elapsed = condition.elapsed;
    condition_.setFrame = condition.setFrame;
    if (condition.predicate) condition_.predicate = std::move(condition.predicate);
    leaf_ = h;
    if (scheduler_ && condition_.kind == WaitCondition::Kind::EndOfFrame) scheduler_->endOfFrameDue_ = true;
}

void CoroutineRunner::Resume() {
    if (finished_ || !leaf_) return;
    CoroutineRunner* previous = g_current;
    g_current = this;
    running_ = true;
    // Only the kind tells whether it waits again; the other fields are set by the next wait.
    condition_.kind = WaitCondition::Kind::None;
    if (condition_.predicate) condition_.predicate = nullptr;
    auto leaf = std::exchange(leaf_, {});
    leaf.resume();
    running_ = false;
    g_current = previous;
    if (root_.Done() || stopRequested_ || condition_.kind == WaitCondition::Kind::None) Release();
}

void CoroutineRunner::Stop() {
    if (finished_) return;
    if (running_) {
        stopRequested_ = true;  // released once it suspends
        return;
    }
    Release();
}

void CoroutineRunner::Release() {
    finished_ = true;
    if (scheduler_) scheduler_->compactDue_ = true;
    leaf_ = {};
    root_ = Task();  // destroys the frames, inner tasks included
}

Coroutine CoroutineScheduler::Start(Task task, Component* owner) {
    auto runner = std::allocate_shared<CoroutineRunner>(sequence_blocks::Allocator<CoroutineRunner>(),
                                                        std::move(task), owner, this);
    runners_.push_back(runner);
    runner->Resume();  // runs synchronously up to its first wait
    return Coroutine(runner);
}

void CoroutineScheduler::StepFrame(int64_t frame, double scaledDelta, double unscaledDelta) {
    frame_ = frame;
    stepping_ = true;
    // New sequences started while stepping are appended and wait for the next frame.
    for (size_t i = 0; i < runners_.size(); ++i) {
        CoroutineRunner* r = runners_[i].get();
        if (r->Finished()) continue;
        WaitCondition& c = r->Condition();
        if (c.setFrame >= frame) continue;
        bool ready = false;
        switch (c.kind) {
            case WaitCondition::Kind::Scaled:
                c.elapsed += scaledDelta;
                ready = c.elapsed + kWaitEpsilon >= c.seconds;
                break;
            case WaitCondition::Kind::Realtime:
                c.elapsed += unscaledDelta;
                ready = c.elapsed + kWaitEpsilon >= c.seconds;
                break;
            case WaitCondition::Kind::NextFrame: ready = true; break;
            case WaitCondition::Kind::Until: ready = !c.predicate || c.predicate(); break;
            case WaitCondition::Kind::EndOfFrame:
            case WaitCondition::Kind::None: break;
        }
        if (ready) r->Resume();
    }
    stepping_ = false;
    Compact();
}

void CoroutineScheduler::StepEndOfFrame(int64_t frame) {
    if (!endOfFrameDue_) return;
    endOfFrameDue_ = false;  // set again by every wait for the end of a frame from here on
    stepping_ = true;
    for (size_t i = 0; i < runners_.size(); ++i) {
        CoroutineRunner* r = runners_[i].get();
        if (r->Finished() || r->Condition().kind != WaitCondition::Kind::EndOfFrame) continue;
        if (r->Condition().setFrame <= frame) r->Resume();
        else endOfFrameDue_ = true;  // still waiting for a later frame's end
    }
    stepping_ = false;
    Compact();
}

void CoroutineScheduler::StopOwnedBy(const Component* owner) {
    for (auto& r : runners_)
        if (r->Owner() == owner) r->Stop();
    if (!stepping_) Compact();
}

size_t CoroutineScheduler::Count() const {
    return static_cast<size_t>(std::count_if(runners_.begin(), runners_.end(), [](const auto& r) { return !r->Finished(); }));
}

void CoroutineScheduler::Compact() {
    if (!compactDue_) return;
    compactDue_ = false;
    std::erase_if(runners_, [](const auto& r) { return r->Finished(); });
}

}  // namespace eng
