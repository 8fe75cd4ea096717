#pragma once
// Timed sequences: C++20 coroutines owned by a component and resumed by the frame loop.
//
//   eng::Task Blink() { while (true) { Toggle(); co_await eng::Wait(0.5f); } }
//   StartCoroutine(Blink());
//
// A sequence runs synchronously up to its first wait, stops when its owner is deactivated or
// destroyed, and can be stopped through its handle (stopping a finished one is harmless).
// A Task may co_await another Task: the inner one runs inside the same sequence.
//
// Build an awaiter whose parts have destructors (a predicate capturing a handle, a string, a
// Task holding such things) as a named local first, and co_await that:
//   auto ready = eng::Until([self] { ... });
//   co_await ready;
// GCC 12 destroys such temporaries of a co_await expression twice; a captured WeakRef then
// gives up its count twice and frees its object's life record while the object still lives.
#include <coroutine>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

class Component;
class CoroutineRunner;
class CoroutineScheduler;

namespace sequence_blocks {
// Sequence frames and their runners are made and freed all the time (a projectile, a sound or an
// effect starts one each): freed blocks are kept by size for the next one of about that size.
// Blocks are kept per thread; sequences run on the main thread.
void* Take(std::size_t size);
void Give(void* p, std::size_t size) noexcept;

template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}  // NOLINT: rebinding, as allocators do
    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        return static_cast<T*>(Take(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { Give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const noexcept { return true; }
};
}  // namespace sequence_blocks

class Task {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        bool done = false;

        static void* operator new(std::size_t size) { return sequence_blocks::Take(size); }
        static void operator delete(void* p, std::size_t size) noexcept { sequence_blocks::Give(p, size); }

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                h.promise().done = true;
                if (auto c = h.promise().continuation) return c;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Task() = default;
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) { Reset(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool Done() const { return !h_ || h_.promise().done; }

    // Awaiting a Task runs it inside the awaiting sequence.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        h_.promise().continuation = parent;
        return h_;
    }
    void await_resume() const noexcept {}

private:
    friend class CoroutineRunner;
    explicit Task(std::coroutine_handle<promise_type> h) : h_(h) {}
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    std::coroutine_handle<promise_type> h_;
};

// What a suspended sequence waits for.
struct WaitCondition {
    enum class Kind { None, Scaled, Realtime, NextFrame, EndOfFrame, Until };
    Kind kind = Kind::None;
    double seconds = 0;
    double elapsed = 0;
    std::function<bool()> predicate;
    int64_t setFrame = 0;
};

// Awaitables. Each records its condition on the sequence that is running.
struct WaitAwaiter {
    WaitCondition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};

// Waits s seconds of scaled game time (stretches in slow motion, halts while paused).
WaitAwaiter Wait(float seconds);
// Waits s seconds of unscaled time.
WaitAwaiter WaitRealtime(float seconds);
// Resumes in the next frame's sequence step.
WaitAwaiter NextFrame();
// Resumes at the end of the current frame.
WaitAwaiter EndOfFrame();
// Resumes on the first frame step where the predicate holds.
WaitAwaiter Until(std::function<bool()> predicate);

// One running sequence; owned by the scheduler, reached through a Coroutine handle.
class CoroutineRunner {
public:
    CoroutineRunner(Task task, Component* owner, CoroutineScheduler* scheduler = nullptr);
    ~CoroutineRunner();

    bool Finished() const { return finished_; }
    void Stop();
    Component* Owner() const { return owner_; }

    // Resumes the innermost suspended task; called by the scheduler.
    void Resume();
    WaitCondition& Condition() { return condition_; }
    // Suspends on the condition, to resume at h.
    void Wait(WaitCondition&& condition, std::coroutine_handle<> h);

    static CoroutineRunner* Current();

private:
    void Release();

    Task root_;
    std::coroutine_handle<> leaf_;
    WaitCondition condition_;
    Component* owner_;
    CoroutineScheduler* scheduler_;
    bool running_ = false;
    bool finished_ = false;
    bool stopRequested_ = false;
};

// A handle to a sequence. Empty, finished and stopped handles are all harmless to stop.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<CoroutineRunner> r) : runner_(std::move(r)) {}
    bool Running() const {
        auto r = runner_.lock();
        return r && !r->Finished();
    }
    void Stop() {
        if (auto r = runner_.lock()) r->Stop();
    }

private:
    std::weak_ptr<CoroutineRunner> runner_;
};

// Steps every sequence of a world; part of the frame loop.
class CoroutineScheduler {
public:
    Coroutine Start(Task task, Component* owner);
    void StepFrame(int64_t frame, double scaledDelta, double unscaledDelta);
    void StepEndOfFrame(int64_t frame);
    void StopOwnedBy(const Component* owner);
    // Sequences still running.
    size_t Count() const;

private:
    friend class CoroutineRunner;
    void Compact();
    // Whether a sequence has finished since the last compaction, and whether one may wait for
    // the end of a frame: most frames have neither, so their walks are skipped.
    bool compactDue_ = false;
    bool endOfFrameDue_ = false;
    std::vector<std::shared_ptr<CoroutineRunner>> runners_;
    int64_t frame_ = 0;
    bool stepping_ = false;
};

}  // namespace eng
