#pragma once
// Routines: C++20 coroutines started on a behaviour and resumed by the frame.
//
//   Routine Blink() { while (true) { Toggle(); co_await WaitSeconds{0.5f}; } }
//   StartRoutine("Blink", Blink());
//
// A routine can wait for the next frame, the end of the frame, the next physics step, seconds of
// game or real time, a condition, another started routine, or a nested routine (co_await Inner()).

#include <coroutine>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

namespace Platform
{

class Behaviour;

struct RoutineHandle
{
    std::int32_t index{-1};
    std::uint32_t generation{0};
    bool IsNull() const { return index < 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

namespace Detail
{
enum class WaitKind : std::uint8_t
{
    None,
    NextFrame,
    EndOfFrame,
    PhysicsStep,
    GameSeconds,
    RealSeconds,
    Condition,
    Routine,
};
} // namespace Detail

class Routine
{
public:
    struct promise_type;
    using CoHandle = std::coroutine_handle<promise_type>;

    struct promise_type
    {
        std::int32_t record{-1};
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(CoHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter
        {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(CoHandle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other)
        {
            Destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool IsValid() const { return static_cast<bool>(m_handle); }

    // Awaiting a routine object runs it nested: it starts at once and the caller resumes when it ends.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    std::coroutine_handle<> await_suspend(CoHandle outer) noexcept;
    void await_resume() const noexcept {}

    CoHandle Release() { return std::exchange(m_handle, {}); }

private:
    explicit Routine(CoHandle handle) : m_handle(handle) {}
    void Destroy()
    {
        if (m_handle)
        {
            m_handle.destroy();
            m_handle = {};
        }
    }
    CoHandle m_handle;
};

namespace Detail
{
void SuspendRoutine(std::int32_t record, WaitKind kind, double amount);
void SuspendRoutineOnCondition(std::int32_t record, std::function<bool()> condition);
void SuspendRoutineOnRoutine(std::int32_t record, RoutineHandle other);

template <WaitKind KIND> struct SimpleWait
{
    double amount{0.0};
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const { SuspendRoutine(h.promise().record, KIND, amount); }
    void await_resume() const noexcept {}
};
} // namespace Detail

struct NextFrame : Detail::SimpleWait<Detail::WaitKind::NextFrame>
{
};
struct EndOfFrame : Detail::SimpleWait<Detail::WaitKind::EndOfFrame>
{
};
struct NextPhysicsStep : Detail::SimpleWait<Detail::WaitKind::PhysicsStep>
{
};

// Seconds of scaled game time; frozen while the time scale is 0.
struct WaitSeconds
{
    float seconds{0.0f};
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const
    {
        Detail::SuspendRoutine(h.promise().record, Detail::WaitKind::GameSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

// Seconds of real time, whatever the time scale.
struct WaitRealSeconds
{
    float seconds{0.0f};
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const
    {
        Detail::SuspendRoutine(h.promise().record, Detail::WaitKind::RealSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

// Resumes in the first frame phase, from the next frame on, in which the condition holds.
struct WaitUntil
{
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h)
    {
        Detail::SuspendRoutineOnCondition(h.promise().record, std::move(condition));
    }
    void await_resume() const noexcept {}
};

struct WaitWhile
{
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h)
    {
        Detail::SuspendRoutineOnCondition(h.promise().record, [c = std::move(condition)] { return !c(); });
    }
    void await_resume() const noexcept {}
};

// Waits for a routine started elsewhere to end (or be stopped).
struct WaitRoutine
{
    RoutineHandle routine;
    bool await_ready() const noexcept;
    void await_suspend(Routine::CoHandle h) const
    {
        Detail::SuspendRoutineOnRoutine(h.promise().record, routine);
    }
    void await_resume() const noexcept {}
};

class RoutineScheduler
{
public:
    static RoutineHandle Start(Behaviour& owner, std::string_view name, Routine routine);
    static void Stop(RoutineHandle routine);
    // Only routines this owner started.
    static void Stop(Behaviour& owner, RoutineHandle routine);
    static void StopByName(Behaviour& owner, std::string_view name);
    static void StopAll(Behaviour& owner);
    static bool IsRunning(RoutineHandle routine);
    static bool IsRunning(const Behaviour& owner, std::string_view name);
    static int ActiveCount();

    // Frame phases.
    static void ResumePhysicsStep();
    static void ResumeFrame();
    static void ResumeEndOfFrame();
    static void ResetForTests();
    static void SetOwnerHead(Behaviour& owner, std::int32_t head);
};

} // namespace Platform
