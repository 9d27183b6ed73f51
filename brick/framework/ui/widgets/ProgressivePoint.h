#pragma once
// A counting label: it counts in whole steps from its value to a target over a duration of game
// time, at |difference| / duration units a second, and lands exactly on the target. Values show
// as "{0:n0}". A duration of 0 or less shows the target at once.

#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace Qel::UI::Helper
{

struct ProgressivePointValues
{
    // Designer values: seconds, and the label (the one on this object when unset).
    float m_duration{1.0f};
    Platform::Handle<Platform::UI::Text> m_text;

    friend bool operator==(const ProgressivePointValues&, const ProgressivePointValues&) = default;
};

class ProgressivePoint : public Platform::Behaviour, public ProgressivePointValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.Helper.ProgressivePoint";
    static constexpr std::string_view TYPE_NAME = "ProgressivePoint";
    static constexpr std::string_view VALUE_FORMAT = "{0:n0}";

    ProgressivePoint() = default;
    ProgressivePoint(const ProgressivePoint& other)
        : Platform::Behaviour(other), ProgressivePointValues(other)
    {
    }

    // Shows `value` at once; a running count goes on from there.
    void InitValue(int value);
    // Counts from the shown value.
    void SetValue(int dstValue, float duration);
    void SetValue(int curValue, int dstValue, float duration);

    int CurrentValue() const { return static_cast<int>(m_curValue); }
    int TargetValue() const { return static_cast<int>(m_dstValue); }
    bool IsProgressing() const { return m_progressing; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void Show();
    void Finish();

    bool m_progressing{false};
    // Wide enough that a count between any two ints never overflows.
    std::int64_t m_curValue{0};
    std::int64_t m_dstValue{0};
    std::int64_t m_diffValue{0};
    // The fraction of a unit not shown yet.
    float m_deltaPoint{0.0f};
};

} // namespace Qel::UI::Helper
