// Every component of the touch framework, copied through a template with each of its designer values moved
// away from its default: each values struct must arrive whole in the copy.

#include <gtest/gtest.h>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/net/WebRequest.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SphereCollider.h"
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
#include "uni/activation/ActivateAnimatorOnEnable.h"
#include "uni/activation/ActivationControllerHub.h"
#include "uni/activation/ActivationController_Animator.h"
#include "uni/activation/ActivationController_Animator_PlayAndReverse.h"
#include "uni/activation/ActivationController_Animator_Slave.h"
#include "uni/activation/Activator.h"
#include "uni/ads/AdsCallManager.h"
#include "uni/ads/AdsCallerSelector.h"
#include "uni/ads/AdsCallerSelector_ByRuntimePlatform.h"
#include "uni/ads/AdsManager.h"
#include "uni/animator/EnhancedAnimatorController.h"
#include "uni/animator/ForceAnimatorUpdateOnEnable.h"
#include "uni/animator/ResetTransformToInitialValuesOnDisable.h"
#include "uni/application/RenderQueueOverride.h"
#include "uni/application/RenderQueueOverride_Material.h"
#include "uni/application/SetApplicationTargetFramerate.h"
#include "uni/application/SetScreenResolution.h"
#include "uni/application/SortingLayer.h"
#include "uni/application/SpriteDepthSorting.h"
#include "uni/audio/AnimationEvent_PlaySound.h"
#include "uni/audio/AudioManager.h"
#include "uni/audio/AudioSourceController.h"
#include "uni/audio/Editor_PreviewSoundController.h"
#include "uni/audio/PlaySoundOnClick.h"
#include "uni/bezier/BezierCurve.h"
#include "uni/bezier/BezierCurve_2DCollider.h"
#include "uni/bezier/BezierCurve_2DMesh_HeightSurface.h"
#include "uni/bezier/BezierCurve_PlaceTransforms.h"
#include "uni/bezier/BezierPoint.h"
#include "uni/button/Button.h"
#include "uni/button/ButtonActionTrigger.h"
#include "uni/button/ButtonHubController.h"
#include "uni/button/ControlUIButtonWithUniButton.h"
#include "uni/button/EnforceDeactivateStateWhenButtonNotInteractable.h"
#include "uni/button/uniButton_Debug_OnClick.h"
#include "uni/dragging/DraggingHandle.h"
#include "uni/dragging/DraggingMover.h"
#include "uni/geometry/PolygonShape.h"
#include "uni/geometry/RectangleShape.h"
#include "uni/input/InputButtonMapping.h"
#include "uni/input/InputButtonMappingList.h"
#include "uni/input/InputButtonMapping_Axis.h"
#include "uni/input/InputButtonMapping_Button.h"
#include "uni/input/InputButtonMapping_KeyCode.h"
#include "uni/input/InputManager.h"
#include "uni/input/InputMappingScheme.h"
#include "uni/input/InputMappingSchemeSelector_ByRuntimePlatform.h"
#include "uni/input/KeyButtonController.h"
#include "uni/localisation/FontLocalisation.h"
#include "uni/localisation/Language.h"
#include "uni/localisation/LocalisedTextMesh.h"
#include "uni/localisation/LocalisedTextMeshFont.h"
#include "uni/localisation/LocalisedUIText.h"
#include "uni/localisation/TextMeshCase.h"
#include "uni/mesh/LinkCanvasRendererAlphaToCanvasGroupAlpha.h"
#include "uni/rate/SnakeRateManager.h"
#include "uni/renderers/ButtonRenderer_Material.h"
#include "uni/renderers/ButtonRenderer_MaterialColor.h"
#include "uni/renderers/ButtonRenderer_ObjectActivation.h"
#include "uni/renderers/ButtonRenderer_SpriteColor.h"
#include "uni/renderers/ButtonRenderer_SpriteTexture.h"
#include "uni/renderers/ButtonRenderer_Template.h"
#include "uni/renderers/ButtonRenderer_TextColor.h"
#include "uni/renderers/ButtonRenderer_Texture.h"
#include "uni/time/UniTime.h"
#include "uni/touch/TouchButtonController.h"
#include "uni/touch/TouchLayer.h"
#include "uni/ui/CanvasRendererSlave.h"
#include "uni/ui/MenuButton.h"
#include "uni/ui/ToggleButton.h"
#include "uni/zones/TouchZone_Collider2D.h"
#include "uni/zones/TouchZone_RectTransform.h"
#include "uni/zones/TouchZone_RectangleShape.h"
#include "uni/zones/TouchZone_ScreenRectangle.h"
#include "uni/zones/TouchZone_TransformedPolygon.h"
#include "uni/zones/TouchZone_TransformedRectangle.h"

using Platform::Testing::ExpectCopyKeepsValues;

// A slave controller follows a controller of any kind.
template <> struct Platform::Testing::ConcreteFor<UniActivation::ActivationControllerBase>
{
    using Type = UniActivation::ActivationController_Animator;
};

// In each call the first template argument is the component and the others are the values structs
// it carries, shared ones first. Calls name structs and not fields, so a new field needs no edit
// here, while a new struct must be added to the list of every component that has it. A new
// component needs a call of its own, since nothing here finds components by itself.
TEST(ComponentValues, ActivationComponentsKeepEveryValue)
{
    // The string repeats the class name without its namespace. The compiler does not tie the two
    // together, so renaming a class means changing its string by hand.
    ExpectCopyKeepsValues<UniActivation::ActivateAnimatorOnEnable,
                          UniActivation::ActivateAnimatorOnEnableValues>("ActivateAnimatorOnEnable");
    // A controller has two structs, the one shared by all controllers and its own. Both are
    // listed, because a check of the hub's own struct alone would not notice a shared value lost
    // in the copy.
    ExpectCopyKeepsValues<UniActivation::ActivationControllerHub,
                          UniActivation::ActivationControllerBaseValues,
                          UniActivation::ActivationControllerHubValues>("ActivationControllerHub");
    ExpectCopyKeepsValues<UniActivation::ActivationController_Animator,
                          UniActivation::ActivationControllerBaseValues,
                          UniActivation::ActivationController_AnimatorValues>(
        "ActivationController_Animator");
    // The shared struct here is the controller base's. The values of ActivationController_Animator
    // are not part of this list, although the names suggest a closer tie.
    ExpectCopyKeepsValues<UniActivation::ActivationController_Animator_PlayAndReverse,
                          UniActivation::ActivationControllerBaseValues,
                          UniActivation::ActivationController_Animator_PlayAndReverseValues>(
        "ActivationController_Animator_PlayAndReverse");
    // This is the check that the ConcreteFor specialisation above serves: where a controller of
    // the base type is called for, an ActivationController_Animator is used. The specialisation
    // has to stay ahead of this test, since C++ requires one to be declared before the first use
    // that would otherwise instantiate the general template.
    ExpectCopyKeepsValues<UniActivation::ActivationController_Animator_Slave,
                          UniActivation::ActivationControllerBaseValues,
                          UniActivation::ActivationController_Animator_SlaveValues>(
        "ActivationController_Animator_Slave");
    // Activator is not listed with the controller base's values: it has a single struct, like
    // ActivateAnimatorOnEnable.
    ExpectCopyKeepsValues<UniActivation::Activator, UniActivation::ActivatorValues>("Activator");
}

// The selectors form a small family around AdsCallerSelectorValues, while the two managers have
// one struct each.
TEST(ComponentValues, AdsComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<UniAds::AdsCallManager, UniAds::AdsCallManagerValues>("AdsCallManager");
    // The base selector is checked as a component in its own right, unlike
    // ActivationControllerBase, which appears only through the controllers built on it.
    ExpectCopyKeepsValues<UniAds::AdsCallerSelector, UniAds::AdsCallerSelectorValues>("AdsCallerSelector");
    // Uses the base selector's struct and adds none. The check is still worth its own call,
    // because it copies a different component type. If this selector gains values of its own,
    // their struct has to be added here.
    ExpectCopyKeepsValues<UniAds::AdsCallerSelector_Always, UniAds::AdsCallerSelectorValues>(
        "AdsCallerSelector_Always");
    // Adds a struct for its platform settings, so the shared one comes first and its own second.
    ExpectCopyKeepsValues<UniAds::AdsCallerSelector_ByRuntimePlatform, UniAds::AdsCallerSelectorValues,
                          UniAds::AdsCallerSelector_ByRuntimePlatformValues>(
        "AdsCallerSelector_ByRuntimePlatform");
    ExpectCopyKeepsValues<UniAds::AdsManager, UniAds::AdsManagerValues>("AdsManager");
}

// These three components share no values struct, so each is checked against its own alone and a
// change to one does not touch the other two.
TEST(ComponentValues, AnimatorComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<UniAnimator::EnhancedAnimatorController,
                          UniAnimator::EnhancedAnimatorControllerValues>("EnhancedAnimatorController");
    ExpectCopyKeepsValues<UniAnimator::ForceAnimatorUpdateOnEnable,
                          UniAnimator::ForceAnimatorUpdateOnEnableValues>("ForceAnimatorUpdateOnEnable");
    ExpectCopyKeepsValues<UniAnimator::ResetTransformToInitialValuesOnDisable,
                          UniAnimator::ResetTransformToInitialValuesOnDisableValues>(
        "ResetTransformToInitialValuesOnDisable");
}

// Each component here stands alone with one struct, including the pair whose names start alike.
TEST(ComponentValues, ApplicationComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<UniApplication::RenderQueueOverride, UniApplication::RenderQueueOverrideValues>(
        "RenderQueueOverride");
    // Lists only its own struct. RenderQueueOverrideValues is covered by the call above and not a
    // second time here, so the two structs have to be kept up separately.
    ExpectCopyKeepsValues<UniApplication::RenderQueueOverride_Material,
                          UniApplication::RenderQueueOverride_MaterialValues>("RenderQueueOverride_Material");
    ExpectCopyKeepsValues<UniApplication::SetApplicationTargetFramerate,
                          UniApplication::SetApplicationTargetFramerateValues>(
        "SetApplicationTargetFramerate");
    ExpectCopyKeepsValues<UniApplication::SetScreenResolution, UniApplication::SetScreenResolutionValues>(
        "SetScreenResolution");
    ExpectCopyKeepsValues<UniApplication::SortingLayer, UniApplication::SortingLayerValues>("SortingLayer");
    ExpectCopyKeepsValues<UniApplication::SpriteDepthSorting, UniApplication::SpriteDepthSortingValues>(
        "SpriteDepthSorting");
}

// One struct for each component. A value moved from one of these classes to another is still
// checked, as long as it lands in the struct named in that class's call.
TEST(ComponentValues, AudioComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<UniAudio::AnimationEvent_PlaySound, UniAudio::AnimationEvent_PlaySoundValues>(
        "AnimationEvent_PlaySound");
    ExpectCopyKeepsValues<UniAudio::AudioManager, UniAudio::AudioManagerValues>("AudioManager");
    ExpectCopyKeepsValues<UniAudio::AudioSourceController, UniAudio::AudioSourceControllerValues>(
        "AudioSourceController");
    // Checked in the same way as the others, with no preprocessor condition around it, so this
    // component must be available in every build that includes the tests.
    ExpectCopyKeepsValues<UniAudio::Editor_PreviewSoundController,
                          UniAudio::Editor_PreviewSoundControllerValues>("Editor_PreviewSoundController");
    ExpectCopyKeepsValues<UniAudio::PlaySoundOnClick, UniAudio::PlaySoundOnClickValues>("PlaySoundOnClick");
}

// The curve, its point and the components that work on a curve live in UniUtilities, the namespace
// also used by the shapes in the geometry test.
TEST(ComponentValues, BezierComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<UniUtilities::BezierCurve, UniUtilities::BezierCurveValues>("BezierCurve");
    // The components named after the curve have structs of their own and do not list
    // BezierCurveValues. The curve's values are therefore covered by the first call alone.
    ExpectCopyKeepsValues<UniUtilities::BezierCurve_2DCollider, UniUtilities::BezierCurve_2DColliderValues>(
        "BezierCurve_2DCollider");
    ExpectCopyKeepsValues<UniUtilities::BezierCurve_2DMesh_HeightSurface,
                          UniUtilities::BezierCurve_2DMesh_HeightSurfaceValues>(
        "BezierCurve_2DMesh_HeightSurface");
    ExpectCopyKeepsValues<UniUtilities::BezierCurve_PlaceTransforms,
                          UniUtilities::BezierCurve_PlaceTransformsValues>("BezierCurve_PlaceTransforms");
    // The point is a component too, with its own values, so it is copied by itself here and not
    // only as part of a curve.
    ExpectCopyKeepsValues<UniUtilities::BezierPoint, UniUtilities::BezierPointValues>("BezierPoint");
}

TEST(ComponentValues, ButtonComponentsKeepEveryValue)
{
    // The namespace matters, because Platform::UI has a Button as well and its header is also
    // included. This call is about the touch button.
    ExpectCopyKeepsValues<UniButton::Button, UniButton::ButtonValues>("Button");
    ExpectCopyKeepsValues<UniButton::ButtonHubController, UniButton::ButtonHubControllerValues>(
        "ButtonHubController");
    // ButtonTest.cpp sets two references on this component, one to a touch button and one to a UI
    // button, so two different types named Button meet in it.
    ExpectCopyKeepsValues<UniButton::ControlUIButtonWithUniButton,
                          UniButton::ControlUIButtonWithUniButtonValues>("ControlUIButtonWithUniButton");
    ExpectCopyKeepsValues<UniButton::EnforceDeactivateStateWhenButtonNotInteractable,
                          UniButton::EnforceDeactivateStateWhenButtonNotInteractableValues>(
        "EnforceDeactivateStateWhenButtonNotInteractable");
    ExpectCopyKeepsValues<UniButton::uniButton_Debug_OnClick, UniButton::uniButton_Debug_OnClickValues>(
        "uniButton_Debug_OnClick");
    // The struct is named after the trigger family and not after the click variant. ButtonTest.cpp
    // sets the same two fields, button and onEvent, on the click, down, up and hold triggers.
    ExpectCopyKeepsValues<UniButton::ButtonActionTrigger_OnClick, UniButton::ButtonActionTriggerValues>(
        "ButtonActionTrigger_OnClick");
}

// Both classes are in the UniButton namespace, although their headers have a directory of their
// own. The tests are grouped by directory, so a new dragging component belongs here and not in the
// button test.
TEST(ComponentValues, DraggingComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<UniButton::DraggingHandle, UniButton::DraggingHandleValues>("DraggingHandle");
    ExpectCopyKeepsValues<UniButton::DraggingMover, UniButton::DraggingMoverValues>("DraggingMover");
}

// The two shapes do not share a values struct. What they have in common must be kept in step in
// both structs, and each is checked separately.
TEST(ComponentValues, GeometryComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<UniUtilities::PolygonShape, UniUtilities::PolygonShapeValues>("PolygonShape");
    ExpectCopyKeepsValues<UniUtilities::RectangleShape, UniUtilities::RectangleShapeValues>("RectangleShape");
}

// Only the mappings form a family with shared values. The list, the manager, the scheme, the
// selector and the key controller each have a single struct.
TEST(ComponentValues, InputComponentsKeepEveryValue)
{
    // The base mapping is checked by itself first. If a shared value is lost, this call fails
    // along with the three derived ones; if only a derived one fails, its own struct is the place
    // to look.
    ExpectCopyKeepsValues<UniButton::InputButtonMapping, UniButton::InputButtonMappingValues>(
        "InputButtonMapping");
    ExpectCopyKeepsValues<UniButton::InputButtonMappingList, UniButton::InputButtonMappingListValues>(
        "InputButtonMappingList");
    // The axis, button and key mappings follow one pattern: the struct of the base mapping, then
    // the struct with what the kind adds. A further kind of mapping would take the same form.
    ExpectCopyKeepsValues<UniButton::InputButtonMapping_Axis, UniButton::InputButtonMappingValues,
                          UniButton::InputButtonMapping_AxisValues>("InputButtonMapping_Axis");
    ExpectCopyKeepsValues<UniButton::InputButtonMapping_Button, UniButton::InputButtonMappingValues,
                          UniButton::InputButtonMapping_ButtonValues>("InputButtonMapping_Button");
    ExpectCopyKeepsValues<UniButton::InputButtonMapping_KeyCode, UniButton::InputButtonMappingValues,
                          UniButton::InputButtonMapping_KeyCodeValues>("InputButtonMapping_KeyCode");
    ExpectCopyKeepsValues<UniButton::InputManager, UniButton::InputManagerValues>("InputManager");
    ExpectCopyKeepsValues<UniButton::InputMappingScheme, UniButton::InputMappingSchemeValues>(
        "InputMappingScheme");
    // Has one struct, unlike the ads selector of the same suffix, which also lists the values of a
    // base selector.
    ExpectCopyKeepsValues<UniButton::InputMappingSchemeSelector_ByRuntimePlatform,
                          UniButton::InputMappingSchemeSelector_ByRuntimePlatformValues>(
        "InputMappingSchemeSelector_ByRuntimePlatform");
    ExpectCopyKeepsValues<UniButton::KeyButtonController, UniButton::KeyButtonControllerValues>(
        "KeyButtonController");
}

// One struct for each component, with no base values shared between the text components.
TEST(ComponentValues, LocalisationComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<UniLocalisation::FontLocalisation, UniLocalisation::FontLocalisationValues>(
        "FontLocalisation");
    // The scheme has no header of its own in the list above, so it comes in through another one.
    // Removing an include that seems unused can therefore break this call.
    ExpectCopyKeepsValues<UniLocalisation::FontLocalisationScheme,
                          UniLocalisation::FontLocalisationSchemeValues>("FontLocalisationScheme");
    ExpectCopyKeepsValues<UniLocalisation::Language, UniLocalisation::LanguageValues>("Language");
    // The text of a TextMesh and its font are handled by two components with separate structs, so
    // each needs its own call.
    ExpectCopyKeepsValues<UniLocalisation::LocalisedTextMesh, UniLocalisation::LocalisedTextMeshValues>(
        "LocalisedTextMesh");
    ExpectCopyKeepsValues<UniLocalisation::LocalisedTextMeshFont,
                          UniLocalisation::LocalisedTextMeshFontValues>("LocalisedTextMeshFont");
    ExpectCopyKeepsValues<UniLocalisation::LocalisedUIText, UniLocalisation::LocalisedUITextValues>(
        "LocalisedUIText");
    ExpectCopyKeepsValues<UniLocalisation::TextMeshCase, UniLocalisation::TextMeshCaseValues>("TextMeshCase");
}

// The only component here whose namespace is not one of the Uni ones. Its header still sits in the
// uni directory, which is what places it in this file.
TEST(ComponentValues, MeshComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<Skarn::LinkCanvasRendererAlphaToCanvasGroupAlpha,
                          Skarn::LinkCanvasRendererAlphaToCanvasGroupAlphaValues>(
        "LinkCanvasRendererAlphaToCanvasGroupAlpha");
}

// A test of its own for a single component keeps the one-test-per-directory pattern, so a filter
// such as ComponentValues.Rate* runs just this group.
TEST(ComponentValues, RateComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<UniRate::SnakeRateManager, UniRate::SnakeRateManagerValues>("SnakeRateManager");
}

// The eight renderers share ButtonRendererValues, so a fault in copying that struct shows up in
// every call below. A fault in a single call points to the struct that renderer adds.
TEST(ComponentValues, RenderersComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<UniButton::ButtonRenderer_Material, UniButton::ButtonRendererValues,
                          UniButton::ButtonRenderer_MaterialValues>("ButtonRenderer_Material");
    // The three colour renderers, for material, sprite and text, have a middle layer: the base
    // values, then the colour looks they share, then their own. Leaving out the middle struct
    // would still compile but would no longer ask for the colour looks to be checked.
    ExpectCopyKeepsValues<UniButton::ButtonRenderer_MaterialColor, UniButton::ButtonRendererValues,
                          UniButton::ButtonRendererColorLooksValues,
                          UniButton::ButtonRenderer_MaterialColorValues>("ButtonRenderer_MaterialColor");
    // Switches no colours, so the list goes straight from the base values to its own, as it does
    // for the material and texture renderers.
    ExpectCopyKeepsValues<UniButton::ButtonRenderer_ObjectActivation, UniButton::ButtonRendererValues,
                          UniButton::ButtonRenderer_ObjectActivationValues>(
        "ButtonRenderer_ObjectActivation");
    ExpectCopyKeepsValues<UniButton::ButtonRenderer_SpriteColor, UniButton::ButtonRendererValues,
                          UniButton::ButtonRendererColorLooksValues,
                          UniButton::ButtonRenderer_SpriteColorValues>("ButtonRenderer_SpriteColor");
    ExpectCopyKeepsValues<UniButton::ButtonRenderer_SpriteTexture, UniButton::ButtonRendererValues,
                          UniButton::ButtonRenderer_SpriteTextureValues>("ButtonRenderer_SpriteTexture");
    // Has no values beyond the base ones, which makes it the plainest check of
    // ButtonRendererValues. Its list must grow if the template gains values of its own.
    ExpectCopyKeepsValues<UniButton::ButtonRenderer_Template, UniButton::ButtonRendererValues>(
        "ButtonRenderer_Template");
    ExpectCopyKeepsValues<UniButton::ButtonRenderer_TextColor, UniButton::ButtonRendererValues,
                          UniButton::ButtonRendererColorLooksValues,
                          UniButton::ButtonRenderer_TextColorValues>("ButtonRenderer_TextColor");
    ExpectCopyKeepsValues<UniButton::ButtonRenderer_Texture, UniButton::ButtonRendererValues,
                          UniButton::ButtonRenderer_TextureValues>("ButtonRenderer_Texture");
}

TEST(ComponentValues, TimeComponentsKeepEveryValue)
{
    // The namespace and the class have the same name, so the class has to be written in full as
    // UniTime::UniTime. The values struct is a member of the namespace, not of the class.
    ExpectCopyKeepsValues<UniTime::UniTime, UniTime::UniTimeValues>("UniTime");
}

// Like the dragging and zone components, these two belong to UniButton. They have no common
// struct, so each is checked against its own.
TEST(ComponentValues, TouchComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<UniButton::TouchButtonController, UniButton::TouchButtonControllerValues>(
        "TouchButtonController");
    ExpectCopyKeepsValues<UniButton::TouchLayer, UniButton::TouchLayerValues>("TouchLayer");
}

// The three UI components are independent of each other, with one struct each.
TEST(ComponentValues, UiComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<UniUI::CanvasRendererSlave, UniUI::CanvasRendererSlaveValues>(
        "CanvasRendererSlave");
    ExpectCopyKeepsValues<UniUI::MenuButton, UniUI::MenuButtonValues>("MenuButton");
    // This is a component of the UniUI namespace. It is not the EButtonType::ToggleButton value,
    // which is a mode of the touch button.
    ExpectCopyKeepsValues<UniUI::ToggleButton, UniUI::ToggleButtonValues>("ToggleButton");
}

// The zones share TouchZoneBaseValues, and the base has no call of its own, so its values are
// covered only through the six kinds listed here. Each kind adds a second struct that describes
// its own shape or source, and a new kind of zone should list both, base first.
TEST(ComponentValues, ZonesComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<UniButton::TouchZone_Collider2D, UniButton::TouchZoneBaseValues,
                          UniButton::TouchZone_Collider2DValues>("TouchZone_Collider2D");
    ExpectCopyKeepsValues<UniButton::TouchZone_RectTransform, UniButton::TouchZoneBaseValues,
                          UniButton::TouchZone_RectTransformValues>("TouchZone_RectTransform");
    ExpectCopyKeepsValues<UniButton::TouchZone_RectangleShape, UniButton::TouchZoneBaseValues,
                          UniButton::TouchZone_RectangleShapeValues>("TouchZone_RectangleShape");
    ExpectCopyKeepsValues<UniButton::TouchZone_ScreenRectangle, UniButton::TouchZoneBaseValues,
                          UniButton::TouchZone_ScreenRectangleValues>("TouchZone_ScreenRectangle");
    ExpectCopyKeepsValues<UniButton::TouchZone_TransformedPolygon, UniButton::TouchZoneBaseValues,
                          UniButton::TouchZone_TransformedPolygonValues>("TouchZone_TransformedPolygon");
    // The two transformed zones, polygon and rectangle, have separate structs with only the base
    // values in common, so a setting meant for both has to be added to each.
    ExpectCopyKeepsValues<UniButton::TouchZone_TransformedRectangle, UniButton::TouchZoneBaseValues,
                          UniButton::TouchZone_TransformedRectangleValues>("TouchZone_TransformedRectangle");
}
