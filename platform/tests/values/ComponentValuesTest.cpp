// Every component of the runtime, copied through a template with each of its designer values moved away
// from its default: each values struct must arrive whole in the copy.

#include <gtest/gtest.h>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/CameraDirector.h"
#include "platform/camera/CameraFollow.h"
#include "platform/camera/CameraFraming.h"
#include "platform/camera/CameraLookAt.h"
#include "platform/camera/CameraStage.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Transform.h"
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

using Platform::Testing::ExpectCopyKeepsValues;

// Each test in this suite covers one family of components, so a failure is reported under that
// family's name. The calls share no state and none uses another's result, so their order is free.
// A component is covered only if a call names it, so a new one has to be added by hand.
TEST(ComponentValues, AudioComponentsKeepEveryValue)
{
    // The first template argument is the component to copy, and those after it are the values
    // structs that must survive. The string repeats the class name without its namespace; nothing
    // ties it to the type, so a rename has to change both.
    ExpectCopyKeepsValues<Platform::AudioSource, Platform::AudioSourceValues>("AudioSource");
}

// The four camera behaviours here each name a single struct of their own. The Camera component
// itself is checked with the render components, because it belongs to that folder.
TEST(ComponentValues, CameraComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<Platform::CameraFollow, Platform::CameraFollowValues>("CameraFollow");
    ExpectCopyKeepsValues<Platform::CameraFraming, Platform::CameraFramingValues>("CameraFraming");
    ExpectCopyKeepsValues<Platform::CameraLookAt, Platform::CameraLookAtValues>("CameraLookAt");
    ExpectCopyKeepsValues<Platform::VirtualCamera, Platform::VirtualCameraValues>("VirtualCamera");
}

// Transform is checked here on its own struct; RectTransform has a separate struct and is checked
// with the UI components.
TEST(ComponentValues, CoreComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<Platform::Transform, Platform::TransformValues>("Transform");
}

// Colliders keep their values in two layers, a struct shared by the family and one for the shape,
// and both must be listed. Leaving out the shared one would still compile, but the call would no
// longer name those values.
TEST(ComponentValues, PhysicsComponentsKeepEveryValue)
{
    // 3D shapes pair with ColliderValues and 2D shapes with Collider2DValues. The two shared
    // structs are different types, so a call copied from one family to the other needs its middle
    // argument changed too.
    ExpectCopyKeepsValues<Platform::BoxCollider, Platform::ColliderValues, Platform::BoxColliderValues>(
        "BoxCollider");
    ExpectCopyKeepsValues<Platform::BoxCollider2D, Platform::Collider2DValues, Platform::BoxCollider2DValues>(
        "BoxCollider2D");
    // The shared struct comes first and the shape's own second, the same order as in the other
    // two-layer calls.
    ExpectCopyKeepsValues<Platform::CircleCollider2D, Platform::Collider2DValues,
                          Platform::CircleCollider2DValues>("CircleCollider2D");
    ExpectCopyKeepsValues<Platform::EdgeCollider2D, Platform::Collider2DValues,
                          Platform::EdgeCollider2DValues>("EdgeCollider2D");
    ExpectCopyKeepsValues<Platform::PolygonCollider2D, Platform::Collider2DValues,
                          Platform::PolygonCollider2DValues>("PolygonCollider2D");
    // The bodies have no shared layer: Rigidbody and Rigidbody2D each name one separate struct,
    // although their names suggest a common base.
    ExpectCopyKeepsValues<Platform::Rigidbody, Platform::RigidbodyValues>("Rigidbody");
    ExpectCopyKeepsValues<Platform::Rigidbody2D, Platform::Rigidbody2DValues>("Rigidbody2D");
    ExpectCopyKeepsValues<Platform::SphereCollider, Platform::ColliderValues, Platform::SphereColliderValues>(
        "SphereCollider");
}

// Most renderers here name RendererValues plus a struct of their own, while Animator, Camera,
// MeshFilter and ParticleSystem name just their own.
TEST(ComponentValues, RenderComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<Platform::Animator, Platform::AnimatorValues>("Animator");
    ExpectCopyKeepsValues<Platform::Camera, Platform::CameraValues>("Camera");
    ExpectCopyKeepsValues<Platform::LineRenderer, Platform::RendererValues, Platform::LineRendererValues>(
        "LineRenderer");
    ExpectCopyKeepsValues<Platform::MeshFilter, Platform::MeshFilterValues>("MeshFilter");
    // MeshRenderer names no struct beyond the shared RendererValues. If it gains designer values
    // of its own, their struct must be added as a further argument.
    ExpectCopyKeepsValues<Platform::MeshRenderer, Platform::RendererValues>("MeshRenderer");
    // ParticleSystem is checked without RendererValues, unlike the line, trail and sprite
    // renderers around it.
    ExpectCopyKeepsValues<Platform::ParticleSystem, Platform::ParticleSystemValues>("ParticleSystem");
    ExpectCopyKeepsValues<Platform::SkinnedMeshRenderer, Platform::RendererValues,
                          Platform::SkinnedMeshRendererValues>("SkinnedMeshRenderer");
    ExpectCopyKeepsValues<Platform::SpriteMask, Platform::RendererValues, Platform::SpriteMaskValues>(
        "SpriteMask");
    ExpectCopyKeepsValues<Platform::SpriteRenderer, Platform::RendererValues, Platform::SpriteRendererValues>(
        "SpriteRenderer");
    // TextMesh belongs to the renderer family, so its shared layer is RendererValues; the UI Text
    // further down uses GraphicValues instead.
    ExpectCopyKeepsValues<Platform::TextMesh, Platform::RendererValues, Platform::TextMeshValues>("TextMesh");
    ExpectCopyKeepsValues<Platform::TrailRenderer, Platform::RendererValues, Platform::TrailRendererValues>(
        "TrailRenderer");
}

// The UI types live in the nested UI namespace, and so do their values structs. Two shared layers
// occur here: GraphicValues for drawn elements and SelectableValues for interactive controls.
TEST(ComponentValues, UiComponentsKeepEveryValue)
{
    ExpectCopyKeepsValues<Platform::UI::Canvas, Platform::UI::CanvasValues>("Canvas");
    ExpectCopyKeepsValues<Platform::UI::CanvasGroup, Platform::UI::CanvasGroupValues>("CanvasGroup");
    ExpectCopyKeepsValues<Platform::UI::CanvasScaler, Platform::UI::CanvasScalerValues>("CanvasScaler");
    // Graphic is named directly with the struct that Image, RawImage and Text share, so a failure
    // here as well as in those three points to the shared layer.
    ExpectCopyKeepsValues<Platform::UI::Graphic, Platform::UI::GraphicValues>("Graphic");
    ExpectCopyKeepsValues<Platform::UI::Image, Platform::UI::GraphicValues, Platform::UI::ImageValues>(
        "Image");
    // Interactive controls name SelectableValues first. The same pairing returns for Scrollbar,
    // Slider and Toggle.
    ExpectCopyKeepsValues<Platform::UI::InputField, Platform::UI::SelectableValues,
                          Platform::UI::InputFieldValues>("InputField");
    ExpectCopyKeepsValues<Platform::UI::Mask, Platform::UI::MaskValues>("Mask");
    ExpectCopyKeepsValues<Platform::UI::RawImage, Platform::UI::GraphicValues, Platform::UI::RawImageValues>(
        "RawImage");
    ExpectCopyKeepsValues<Platform::UI::RectTransform, Platform::UI::RectTransformValues>("RectTransform");
    // ScrollRect names a single struct and no SelectableValues, although it sits beside Scrollbar,
    // which needs both.
    ExpectCopyKeepsValues<Platform::UI::ScrollRect, Platform::UI::ScrollRectValues>("ScrollRect");
    ExpectCopyKeepsValues<Platform::UI::Scrollbar, Platform::UI::SelectableValues,
                          Platform::UI::ScrollbarValues>("Scrollbar");
    ExpectCopyKeepsValues<Platform::UI::Slider, Platform::UI::SelectableValues, Platform::UI::SliderValues>(
        "Slider");
    ExpectCopyKeepsValues<Platform::UI::Text, Platform::UI::GraphicValues, Platform::UI::TextValues>("Text");
    ExpectCopyKeepsValues<Platform::UI::Toggle, Platform::UI::SelectableValues, Platform::UI::ToggleValues>(
        "Toggle");
    // ToggleGroup is checked apart from Toggle and shares no struct with it.
    ExpectCopyKeepsValues<Platform::UI::ToggleGroup, Platform::UI::ToggleGroupValues>("ToggleGroup");
}
