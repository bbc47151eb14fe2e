// Resumable routines: C++20 coroutines run by the engine on the main thread, owned by a
// component and ended with it.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace eng {

class Routine;
class Component;
using RoutineId = std::uint64_t;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until, Child };
    Kind kind = Kind::None;
    double until = 0.0;                  // GameSeconds / RealSeconds: resume when the clock reaches it
    std::uint64_t frame = 0;             // NextFrame / EndOfFrame: the frame it was asked in
    std::function<bool()> condition;     // Until: resume once it returns true
    std::uint64_t child = 0;             // Child: the routine id awaited

    RoutineWait() = default;
    explicit RoutineWait(Kind k, double untilSeconds = 0.0) : kind(k), until(untilSeconds) {}
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        bool failed = false;
        RoutineId id = 0;                 // set by the scheduler when the routine starts
        Component* owner = nullptr; // the component it runs on
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine inside another runs it as a child on the same owner; the parent
    // resumes once the child has finished.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
} // namespace detail

// Scaled game seconds (the time scale applies).
detail::WaitAwaiter waitSeconds(double seconds);
// Real seconds, independent of the time scale.
detail::WaitAwaiter waitRealSeconds(double seconds);
detail::WaitAwaiter nextFrame();
// After this frame's drawing, before deferred destroys and the save write.
detail::WaitAwaiter endOfFrame();
detail::WaitAwaiter waitUntilFn(std::function<bool()> condition);

// The condition is tested once per frame. GCC 12 destroys a temporary with a non-trivial
// destructor inside a co_await expression twice, so a condition written in place may
// capture only `this` or plain values; keep other state in members (or name the lambda
// in a local first). The check below turns the miscompile into a compile error.
template <class F>
detail::WaitAwaiter waitUntil(F&& condition) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                  "capture only this or plain values in a condition written inside co_await");
    return waitUntilFn(std::function<bool()>(std::forward<F>(condition)));
}
template <class F>
detail::WaitAwaiter waitWhile(F&& condition) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                  "capture only this or plain values in a condition written inside co_await");
    std::function<bool()> c(std::forward<F>(condition));
    return waitUntilFn([c = std::move(c)] { return !c(); });
}

} // namespace eng
