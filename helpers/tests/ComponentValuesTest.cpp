// Every component of the helper library, copied through a template with each of its designer values moved
// away from its default: each values struct must arrive whole in the copy.

#include <gtest/gtest.h>

#include "helpers/ActivateByDevice.h"
#include "helpers/AudioPlayer.h"
#include "helpers/AudioPlayerTask.h"
#include "helpers/CameraOrbit.h"
#include "helpers/CameraShake.h"
#include "helpers/CanvasScalerByDevice.h"
#include "helpers/FireOnGameLaunch.h"
#include "helpers/FollowTransform.h"
#include "helpers/InternetConnectionChecker.h"
#include "helpers/PixelArtCamera.h"
#include "helpers/PositionByDevice.h"
#include "helpers/RectTransformPositionByDevice.h"
#include "helpers/Rotate.h"
#include "helpers/ScaleByDevice.h"
#include "helpers/ScreenFader.h"
#include "helpers/ScrollToSelected.h"
#include "helpers/SelfDestroy.h"
#include "helpers/SoundLifetime.h"
#include "helpers/TranslateByDevice.h"
#include "helpers/TranslateUp.h"
#include "helpers/USlicedImageProgress.h"
#include "helpers/USoundManager.h"
#include "helpers/UToggleButton.h"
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

// The list is written by hand, so a new helper component is not covered until it gets an include
// and a line here. Each line names the component three times: as the type to copy, as the struct
// holding its values, and as text. The compiler does not compare the text with the type, so a
// rename must change all of them together.
TEST(ComponentValues, HelperComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<ActivateByDevice, ActivateByDeviceValues>("ActivateByDevice");
    // AudioPlayer and AudioPlayerTask are separate components with separate value structs;
    // covering one says nothing about the other.
    ExpectCopyKeepsValues<AudioPlayer, AudioPlayerValues>("AudioPlayer");
    ExpectCopyKeepsValues<AudioPlayerTask, AudioPlayerTaskValues>("AudioPlayerTask");
    ExpectCopyKeepsValues<CameraOrbit, CameraOrbitValues>("CameraOrbit");
    ExpectCopyKeepsValues<CameraShake, CameraShakeValues>("CameraShake");
    ExpectCopyKeepsValues<CanvasScalerByDevice, CanvasScalerByDeviceValues>("CanvasScalerByDevice");
    ExpectCopyKeepsValues<FireOnGameLaunch, FireOnGameLaunchValues>("FireOnGameLaunch");
    // FollowTransform has no other check of its copied values here: CameraRigsTest.cpp sets its
    // target directly on a fresh component.
    ExpectCopyKeepsValues<FollowTransform, FollowTransformValues>("FollowTransform");
    ExpectCopyKeepsValues<InternetConnectionChecker, InternetConnectionCheckerValues>(
        "InternetConnectionChecker");
    ExpectCopyKeepsValues<PixelArtCamera, PixelArtCameraValues>("PixelArtCamera");
    // The position helpers for plain transforms and for UI rectangles have their own structs, so
    // both need a line.
    ExpectCopyKeepsValues<PositionByDevice, PositionByDeviceValues>("PositionByDevice");
    ExpectCopyKeepsValues<RectTransformPositionByDevice, RectTransformPositionByDeviceValues>(
        "RectTransformPositionByDevice");
    ExpectCopyKeepsValues<Rotate, RotateValues>("Rotate");
    // DeviceHelperTest.cpp checks which scale is applied for a screen, on components set up in
    // code. Surviving a copy is a separate matter, checked here.
    ExpectCopyKeepsValues<ScaleByDevice, ScaleByDeviceValues>("ScaleByDevice");
    ExpectCopyKeepsValues<ScreenFader, ScreenFaderValues>("ScreenFader");
    ExpectCopyKeepsValues<ScrollToSelected, ScrollToSelectedValues>("ScrollToSelected");
    ExpectCopyKeepsValues<SelfDestroy, SelfDestroyValues>("SelfDestroy");
    ExpectCopyKeepsValues<SoundLifetime, SoundLifetimeValues>("SoundLifetime");
    // TranslateByDevice and TranslateUp are unrelated types despite the similar names; keep each
    // one beside its own struct.
    ExpectCopyKeepsValues<TranslateByDevice, TranslateByDeviceValues>("TranslateByDevice");
    ExpectCopyKeepsValues<TranslateUp, TranslateUpValues>("TranslateUp");
    ExpectCopyKeepsValues<USlicedImageProgress, USlicedImageProgressValues>("USlicedImageProgress");
    ExpectCopyKeepsValues<USoundManager, USoundManagerValues>("USoundManager");
    ExpectCopyKeepsValues<UToggleButton, UToggleButtonValues>("UToggleButton");
}
