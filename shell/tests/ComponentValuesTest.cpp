// Every component of the shell, copied through a template with each of its designer values moved away
// from its default: each values struct must arrive whole in the copy.

#include <gtest/gtest.h>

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
#include "shell/AdsAll.h"
#include "shell/InterMyAds.h"
#include "shell/LoadingBackMM.h"
#include "shell/MyAds.h"
#include "shell/MyTipView.h"
#include "shell/RemoveAdsByInstallGame.h"
#include "shell/hub/Logo.h"
#include "shell/hub/Looogo.h"
#include "shell/hub/MazeGenerator.h"
#include "shell/hub/SmallComponents.h"

using Platform::Testing::ExpectCopyKeepsValues;

// A value still at its default would look the same in a copy that had lost it, so the check is
// only meaningful because the values are moved first. The list is written by hand and nothing
// collects the components: a service component gains this protection only when a line is added
// here, and its second template argument must be the values struct that belongs to that component.
TEST(ComponentValues, ServiceComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<AdsAll, AdsAllValues>("AdsAll");
    ExpectCopyKeepsValues<InterMyAds, InterMyAdsValues>("InterMyAds");
    ExpectCopyKeepsValues<LoadingBackMM, LoadingBackMMValues>("LoadingBackMM");
    ExpectCopyKeepsValues<MyAds, MyAdsValues>("MyAds");
    ExpectCopyKeepsValues<MyTipView, MyTipViewValues>("MyTipView");
    ExpectCopyKeepsValues<RemoveAdsByInstallGame, RemoveAdsByInstallGameValues>("RemoveAdsByInstallGame");
}

// The same check for the components of the hub scene. Being a test of its own, it still runs and
// reports when the service group fails. A designer value added to one of these structs needs no
// new line here, but a new component does, with its component type first, its values struct second
// and its name as the text.
TEST(ComponentValues, HubComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<Logo, LogoValues>("Logo");
    ExpectCopyKeepsValues<Looogo, LooogoValues>("Looogo");
    ExpectCopyKeepsValues<MazeGenerator, MazeGeneratorValues>("MazeGenerator");
    ExpectCopyKeepsValues<RayRotation, RayRotationValues>("RayRotation");
}
