#pragma once
// The one core under both tween libraries: a pool of tween records advanced once a frame in the
// tween phase, each on game or real time. A record moves one value (through an accessor on a
// target, or a getter and setter) along a shape (straight, spherical, punch, shake, jump), or is
// a sequence of other records and callbacks, or waits only (delayed calls).
//
// Rules every record keeps: it dies with its target (and its owner and link objects) without
// touching them or calling anything; a killed record never completes; records are reused, so
// handles carry a generation. Callbacks may create and kill tweens freely: records are released
// only once the outermost core call returns, and a record made during the frame's pass first
// moves in the next frame.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace Platform::TweenDetail
{

enum class Library : std::uint8_t
{
    Effects,
    Motion,
};

enum class Shape : std::uint8_t
{
    Lerp,
    // Quaternions held in x, y, z, w.
    Slerp,
    Punch,
    Shake,
    Jump,
    // Waits only: delayed calls.
    Empty,
    Sequence,
};

// Reads and writes one value of a target: a scene object or component, or plain data (materials).
struct Accessor
{
    Vector4 (*get)(void* target, int param);
    void (*set)(void* target, int param, const Vector4& value);
};

struct TweenRef
{
    std::uint32_t index{UINT32_MAX};
    std::uint32_t generation{0};
};

inline constexpr std::uint8_t ALL_CHANNELS = 0xF;

struct SequenceItem
{
    static constexpr std::uint32_t CALLBACK = UINT32_MAX;
    std::uint32_t child{CALLBACK};
    // The child's generation: a part killed on its own is skipped, even once its record is reused.
    std::uint32_t generation{0};
    float start{0.0f};
    std::function<void()> callback;
    bool fired{false};
};

struct Record
{
    std::uint32_t generation{1};
    bool inUse{false};
    bool killed{false};
    Library library{Library::Effects};
    Shape shape{Shape::Lerp};
    std::uint64_t createdPass{0};
    std::int64_t parent{-1};
    // Place in the core's list of records in use.
    std::uint32_t liveSlot{UINT32_MAX};

    // What is moved, and the objects whose death ends the tween.
    ObjectId target;
    ObjectId owner;
    ObjectId link;
    std::shared_ptr<void> data;
    const void* key{nullptr};
    const Accessor* accessor{nullptr};
    int param{0};
    std::function<Vector4()> getter;
    std::function<void(const Vector4&)> setter;
    std::uint8_t mask{ALL_CHANNELS};

    // Values: end is what was asked for; from and to are fixed when the tween starts.
    Vector4 end;
    Vector4 from;
    Vector4 to;
    bool hasFrom{false};
    bool relative{false};
    // Punch amount, shake strength, jump power (x).
    Vector4 extra;
    int vibrato{10};
    float elasticity{1.0f};
    int jumps{1};
    bool fadeOut{true};
    std::uint32_t seed{0};

    float duration{0.0f};
    float delay{0.0f};
    int loops{1};
    LoopType loopType{LoopType::Restart};
    Ease ease{Ease::Unset};
    bool realTime{false};
    bool autoKill{true};
    bool paused{false};
    bool started{false};
    bool complete{false};
    float delayElapsed{0.0f};
    double position{0.0};
    float eased{0.0f};

    bool hasId{false};
    std::uint64_t id{0};
    int serial{0};

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void(float)> onProgress;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    std::vector<SequenceItem> items;
    float lastStart{0.0f};
    int sequenceLoop{-1};
    double sequencePrevious{-1.0};
};

class TweenCore final : public RuntimeSystem
{
public:
    // Registers itself with the runtime on first use.
    static TweenCore& Get();

    TweenRef Create(Library library, Shape shape, float duration);
    // A live, not killed record, or nullptr.
    Record* Resolve(TweenRef ref);
    Record& At(std::uint32_t index) { return m_records[index]; }
    std::uint32_t Count() const { return static_cast<std::uint32_t>(m_records.size()); }
    bool Live(std::uint32_t index) const { return m_records[index].inUse && !m_records[index].killed; }

    // Target, owner and key: the target is what the accessor reads; the owner its scene object.
    void SetTarget(Record& r, Object& target);

    void Kill(std::uint32_t index, bool complete);
    void Complete(std::uint32_t index);
    void Restart(std::uint32_t index, bool paused);
    // Adds a child to a sequence that has not started; false (logged) when it cannot be nested.
    bool Nest(std::uint32_t sequence, TweenRef child, float start);

    // Whether the record moves the object, belongs to it or is linked to it.
    static bool MatchesObject(const Record& r, ObjectId object)
    {
        return r.target == object || r.owner == object || r.link == object;
    }

    // Calls act(index, record) for every live top-level record of the library that matches;
    // returns how many. Records made or killed meanwhile are handled safely.
    template <class Match, class Act> int ForEach(Library library, Match&& match, Act&& act)
    {
        Busy busy;
        int n = 0;
        const std::size_t count = m_live.size();
        for (std::size_t slot = 0; slot < count; ++slot)
        {
            const std::uint32_t i = m_live[slot];
            if (i == FREE_SLOT || !Live(i))
            {
                continue;
            }
            Record& r = m_records[i];
            if (r.library == library && r.parent < 0 && match(r))
            {
                act(i, r);
                ++n;
            }
        }
        return n;
    }

    Ease DefaultEase(Library library) const { return m_defaultEase[static_cast<int>(library)]; }
    void SetDefaultEase(Library library, Ease ease) { m_defaultEase[static_cast<int>(library)] = ease; }
    int NextSerial() { return ++m_serial; }

    void OnAdvanceTweens(float delta, float unscaledDelta) override;
    void OnReset() override;

    // Holds releases back while callbacks may run.
    class Busy
    {
    public:
        Busy() { ++Get().m_busy; }
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
    };

    static constexpr Ease DEFAULT_EFFECTS_EASE = Ease::OutQuad;
    static constexpr Ease DEFAULT_MOTION_EASE = Ease::Linear;

private:
    bool Alive(std::uint32_t index, std::uint32_t generation) const;
    // The live child record of a sequence item, or nullptr.
    Record* Part(const SequenceItem& item);
    bool TargetGone(const Record& r) const;
    void* ResolveTarget(const Record& r) const;
    Vector4 Read(const Record& r) const;
    void Write(Record& r, const Vector4& value);
    void Capture(Record& r);
    bool Begin(std::uint32_t index);
    void Step(std::uint32_t index, float delta);
    void Goto(std::uint32_t index, double position, bool forceEnd);
    void Apply(std::uint32_t index, double position);
    void ApplySequence(std::uint32_t index, double local, int loop);
    void RewindChildren(std::uint32_t index);
    void AdvanceChild(std::uint32_t index, double time);
    bool Call(std::uint32_t index, const std::function<void()>& call);
    void Drop(std::uint32_t index);
    void Release(std::uint32_t index);
    void ReleasePending();
    void CompactLive();

    static constexpr std::uint32_t FREE_SLOT = UINT32_MAX;

    std::deque<Record> m_records;
    std::vector<std::uint32_t> m_free;
    // Indices of the records in use, in the order they were made (FREE_SLOT where one was released
    // since the last compaction): a frame costs what is alive, not the most ever alive at once.
    std::vector<std::uint32_t> m_live;
    std::size_t m_liveHoles{0};
    std::vector<std::uint32_t> m_pending;
    int m_busy{0};
    std::uint64_t m_pass{0};
    int m_serial{0};
    Ease m_defaultEase[2]{DEFAULT_EFFECTS_EASE, DEFAULT_MOTION_EASE};
};

// Total length of a record with its loops; infinite loops count as one when forced to an end.
double TotalDuration(const Record& r, bool forceFinite);

} // namespace Platform::TweenDetail
