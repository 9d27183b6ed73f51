#pragma once
// The full-screen fade cover. What shows is the image colour's alpha (FadeSet) times an opacity
// factor that the fades move: the cross-fades run on real time, the waits between the steps on
// game time. Each fade is a timed sequence that lives with this component; two fades started
// together both drive the cover, the later cross-fade taking over.

#include <string_view>

#include "brick/framework/ui/UILayer.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

namespace Qel::UI
{

struct FadeImageValues
{
    // Designer value: the image on this object when unset.
    Platform::Handle<Platform::UI::Image> m_targetImage;

    friend bool operator==(const FadeImageValues&, const FadeImageValues&) = default;
};

class FadeImage : public Platform::Behaviour, public FadeImageValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.FadeImage";
    static constexpr std::string_view TYPE_NAME = "FadeImage";
    // Seconds added to each wait, so a step follows the cross-fade it waits for.
    static constexpr float SETTLE_TIME = 0.05f;

    FadeImage() = default;
    FadeImage(const FadeImage& other) : Platform::Behaviour(other), FadeImageValues(other) {}

    // The image colour's alpha, at once; the image's object is active exactly when alpha > 0.
    void FadeSet(float alpha);
    // Uncovers (factor to 0) over `duration`, then calls `action` and hides the cover.
    void FadeIn(float duration, const Action& action);
    // Covers (factor to 1) over `duration`, then calls `action`.
    void FadeOut(float duration, const Action& action);
    // Covers, calls `action` while fully covered, uncovers and hides the cover.
    void FadeCall(const Action& action, float duration);

    // The opacity factor the fades move; 1 without an image.
    float OpacityFactor();
    Platform::UI::Image* TargetImage();

private:
    void Fade(float target, float duration, const Action& action);
    void SetFactor(float factor);
    void CrossFade(float target, float duration);
    void HideCover();
};

} // namespace Qel::UI
