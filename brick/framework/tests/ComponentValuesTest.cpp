// Every component of the brick framework, copied through a template with each of its designer values moved
// away from its default: each values struct must arrive whole in the copy.

#include <gtest/gtest.h>

#include "brick/framework/Initializer.h"
#include "brick/framework/helper/DelayedActive.h"
#include "brick/framework/pool/ObjectPoolManager.h"
#include "brick/framework/pool/ParticleSystemPlayer.h"
#include "brick/framework/sound/SoundManager.h"
#include "brick/framework/table/IconTable.h"
#include "brick/framework/table/TableManager.h"
#include "brick/framework/tween/AlphaTweener.h"
#include "brick/framework/tween/PositionTweener.h"
#include "brick/framework/tween/RotationTweener.h"
#include "brick/framework/tween/ScaleTweener.h"
#include "brick/framework/tween/TransformTweener.h"
#include "brick/framework/ui/FadeImage.h"
#include "brick/framework/ui/SpriteText.h"
#include "brick/framework/ui/UILayer.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/framework/ui/UIMessage.h"
#include "brick/framework/ui/floating/Floating.h"
#include "brick/framework/ui/floating/FloatingDigit.h"
#include "brick/framework/ui/floating/FloatingDigitDriver.h"
#include "brick/framework/ui/floating/FloatingManager.h"
#include "brick/framework/ui/widgets/ButtonCoolTimer.h"
#include "brick/framework/ui/widgets/ButtonSound.h"
#include "brick/framework/ui/widgets/ProgressivePoint.h"
#include "brick/framework/ui/widgets/ProgressiveSlider.h"
#include "brick/framework/ui/widgets/ToggleImage.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/net/WebRequest.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialProperties.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/testing/ValuesCopyCheck.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

using Platform::Testing::ExpectCopyKeepsValues;

// In each call the first template argument is the component, the ones after it are the values
// structs to be checked in its copy, and the string repeats the class name without its namespace.
// A component that gains another values struct needs that struct added to its argument list here,
// or the call does not name it.
TEST(ComponentValues, BaseComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<Qel::Generic::Initializer, Qel::Generic::InitializerValues>("Initializer");
}

TEST(ComponentValues, HelperComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<Qel::Helper::DelayedActive, Qel::Helper::DelayedActiveValues>("DelayedActive");
}

// The two calls show both shapes used in these tests: a component with one values struct of its
// own, and one that also carries the values struct of a base.
TEST(ComponentValues, PoolComponentsKeepEveryValue)
{
    // The singleton base's values are listed ahead of the manager's own, so a value lost from
    // either layer can fail the check. The same pair of layers appears below for UIManager,
    // FloatingDigitDriver and FloatingManager.
    ExpectCopyKeepsValues<Qel::ObjectPoolManager, Qel::Generic::SingletonBehaviourValues,
                          Qel::ObjectPoolManagerValues>("ObjectPoolManager");
    ExpectCopyKeepsValues<Qel::ParticleSystemPlayer, Qel::ParticleSystemPlayerValues>("ParticleSystemPlayer");
}

TEST(ComponentValues, SoundComponentsKeepEveryValue)
{
    // Unlike ObjectPoolManager, this manager is checked with its own struct alone; no
    // SingletonBehaviourValues is listed for it. TableManager below is the same, so a manager's
    // name does not tell which structs belong in its call.
    ExpectCopyKeepsValues<Qel::Sound::SoundManager, Qel::Sound::SoundManagerValues>("SoundManager");
}

TEST(ComponentValues, TableComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<Qel::Table::IconTable, Qel::Table::IconTableValues>("IconTable");
    ExpectCopyKeepsValues<Qel::Table::TableManager, Qel::Table::TableManagerValues>("TableManager");
}

// All five tweeners share TweenerValues and add one struct of their own. The shared struct is
// repeated in each call because each tweener is a separate component with its own copy to check; a
// field added to TweenerValues is thus exercised five times, while a new tweener needs a call of
// its own with both structs.
TEST(ComponentValues, TweenComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<Qel::Tween::AlphaTweener, Qel::Tween::TweenerValues,
                          Qel::Tween::AlphaTweenerValues>("AlphaTweener");
    ExpectCopyKeepsValues<Qel::Tween::PositionTweener, Qel::Tween::TweenerValues,
                          Qel::Tween::PositionTweenerValues>("PositionTweener");
    ExpectCopyKeepsValues<Qel::Tween::RotationTweener, Qel::Tween::TweenerValues,
                          Qel::Tween::RotationTweenerValues>("RotationTweener");
    ExpectCopyKeepsValues<Qel::Tween::ScaleTweener, Qel::Tween::TweenerValues,
                          Qel::Tween::ScaleTweenerValues>("ScaleTweener");
    ExpectCopyKeepsValues<Qel::Tween::TransformTweener, Qel::Tween::TweenerValues,
                          Qel::Tween::TransformTweenerValues>("TransformTweener");
}

// Covers a base layer and a class built on it side by side: UILayer with its single struct, and
// UIMessage with that same struct plus its own.
TEST(ComponentValues, UiComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<Qel::UI::FadeImage, Qel::UI::FadeImageValues>("FadeImage");
    ExpectCopyKeepsValues<Qel::UI::SpriteText, Qel::UI::SpriteTextValues>("SpriteText");
    ExpectCopyKeepsValues<Qel::UI::UILayer, Qel::UI::UILayerValues>("UILayer");
    ExpectCopyKeepsValues<Qel::UI::UIManager, Qel::Generic::SingletonBehaviourValues,
                          Qel::UI::UIManagerValues>("UIManager");
    // UILayerValues is named again although UILayer is checked above, since that check says
    // nothing about whether a UIMessage copy keeps the layer's part.
    ExpectCopyKeepsValues<Qel::UI::UIMessage, Qel::UI::UILayerValues, Qel::UI::UIMessageValues>("UIMessage");
}

// Mixes both kinds of layering: FloatingDigit adds its values to those of Floating, while the
// driver and the manager add theirs to the singleton's.
TEST(ComponentValues, FloatingComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<Qel::UI::Floating, Qel::UI::FloatingValues>("Floating");
    ExpectCopyKeepsValues<Qel::UI::FloatingDigit, Qel::UI::FloatingValues, Qel::UI::FloatingDigitValues>(
        "FloatingDigit");
    // The driver's struct is a template over the element type, so the check is for the
    // FloatingDigit instantiation only. A driver for another element type would need its own call
    // with its own instantiation.
    ExpectCopyKeepsValues<Qel::UI::FloatingDigitDriver, Qel::Generic::SingletonBehaviourValues,
                          Qel::UI::FloatingDriverValues<Qel::UI::FloatingDigit>>("FloatingDigitDriver");
    ExpectCopyKeepsValues<Qel::UI::FloatingManager, Qel::Generic::SingletonBehaviourValues,
                          Qel::UI::FloatingManagerValues>("FloatingManager");
}

// Each widget here has one values struct and no base struct in its list. ProgressivePoint and
// ProgressiveSlider, with their values, live in the nested Helper namespace, unlike the other
// three.
TEST(ComponentValues, WidgetsComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<Qel::UI::ButtonCoolTimer, Qel::UI::ButtonCoolTimerValues>("ButtonCoolTimer");
    ExpectCopyKeepsValues<Qel::UI::ButtonSound, Qel::UI::ButtonSoundValues>("ButtonSound");
    ExpectCopyKeepsValues<Qel::UI::Helper::ProgressivePoint, Qel::UI::Helper::ProgressivePointValues>(
        "ProgressivePoint");
    ExpectCopyKeepsValues<Qel::UI::Helper::ProgressiveSlider, Qel::UI::Helper::ProgressiveSliderValues>(
        "ProgressiveSlider");
    ExpectCopyKeepsValues<Qel::UI::ToggleImage, Qel::UI::ToggleImageValues>("ToggleImage");
}
