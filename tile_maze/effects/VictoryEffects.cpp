/*
 * Reacts to the end of a level and to the grid's set-up with sounds, particles, fades and a camera
 * distance. The behaviours subscribe in OnStarted, apart from FlashCanvas, which waits for a call
 * to OnFeverFire. Canvas fades tween the alpha directly, while the victory colour takes two steps:
 * a tween changes _actualColor and OnFrame copies it to the shared light block material. Tweens
 * are linked to the object that starts them and hold handles, because their targets may go away
 * before they finish.
 */
#include "tile_maze/effects/VictoryEffects.h"

#include <algorithm>

#include "helpers/DeviceHelper.h"
#include "platform/camera/CameraFraming.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "tile_maze/WorldManager.h"
#include "tile_maze/grid/OrvnGrid.h"
#include "tile_maze/haptics/HapticFeedbackHelper.h"
#include "tile_maze/themes/ThemeMaterials.h"
#include "tile_maze/views/AudioPlayerHelper.h"
#include "tile_maze/views/ThemeOf.h"

using namespace Platform;

namespace
{
// Fades a canvas group's alpha to `to`, on the component's object.
void FadeGroup(Behaviour& owner, UI::CanvasGroup* group, float to, const FadingCanvasValues& values)
{
    if (!group)
    {
        return;
    }
    // The fade starts from whatever alpha the group has now. A group that disappears midway reads
    // as 0 and is no longer written.
    Tweens::To([g = Handle<UI::CanvasGroup>(group)] { return g ? g->Alpha() : 0.0f; },
               [g = Handle<UI::CanvasGroup>(group)](float a)
               {
                   if (g)
                   {
                       g->SetAlpha(a);
                   }
               },
               to, values.fadeTime)
        .SetEase(values.easeType)
        .SetLink(owner.GetSceneObject());
}
} // namespace

void VictoryParticles::OnStarted()
{
    if (WorldManager* world = SceneSingleton<WorldManager>::GetInstance())
    {
        world->OnLevelEndEvent.Add(this, [this](bool victory) { OnLevelEnd(victory); });
    }
    worldColorManager = SceneSingleton<ThemeMaterials>::GetInstance();
}

void VictoryParticles::OnLevelEnd(bool victory)
{
    // The event reports losses too; they trigger none of the effects here.
    if (!victory)
    {
        return;
    }
    if (victorySound)
    {
        AudioPlayerHelper::Play(victorySound);
    }
    HapticFeedbackHelper::DoHeavy();
    const ThemeRef theme = ActiveTheme();
    if (theme->UseDefaultVictoryParticles)
    {
        for (const Handle<SceneObject>& particles : defaultVictoryParticles)
        {
            if (particles)
            {
                // These objects already exist in the scene and are only switched on, whereas the
                // theme's own effects below are created from templates.
                particles->SetActive(true);
            }
        }
    }
    for (const std::string& effect : theme->victoryEffectPrefabs)
    {
        if (const SceneObject* source = Resources::LoadTemplate(effect))
        {
            // The copy is activated explicitly, so it shows even if its template is inactive.
            SceneObject::Instantiate(*source)->SetActive(true);
        }
    }
    if (theme->VictoryColorAnimation)
    {
        FadeShader();
    }
}

// Starts the colour fade from the material's present colour to the scheme's background. The tween
// only moves _actualColor; _isAnimatingColor tells OnFrame to keep copying it to the material.
void VictoryParticles::FadeShader()
{
    const ThemeMaterials* materials = worldColorManager.Get();
    if (!materials || !materials->BlockTileMaterialLight)
    {
        return;
    }
    _isAnimatingColor = true;
    _actualColor = materials->BlockTileMaterialLight->GetColor(ThemeMaterials::COLOR);
    // Without a colour scheme the end equals the start, so the fade runs but the colour does not
    // change.
    endColor = materials->colorScheme ? materials->colorScheme->backgroundColor : _actualColor;
    const Handle<VictoryParticles> self(this);
    Tweens::To([self] { return self ? self->_actualColor : Color{}; },
               [self](Color c)
               {
                   if (self)
                   {
                       self->_actualColor = c;
                   }
               },
               endColor, fadeTime)
        .SetEase(easeType)
        .SetLink(GetSceneObject())
        .OnComplete(
            [self]
            {
                if (self)
                {
                    // The final colour is written before the flag is cleared, because OnFrame
                    // stops copying after that and could otherwise leave the material one step
                    // short.
                    self->WriteColor();
                    self->_isAnimatingColor = false;
                }
            });
}

void VictoryParticles::OnFrame()
{
    if (_isAnimatingColor)
    {
        WriteColor();
    }
}

void VictoryParticles::WriteColor()
{
    // Checked again on each write, since the manager or its material may be gone after the fade
    // began.
    if (const ThemeMaterials* materials = worldColorManager.Get();
        materials && materials->BlockTileMaterialLight)
    {
        materials->BlockTileMaterialLight->SetColor(ThemeMaterials::COLOR, _actualColor);
    }
}

void VignetteCanvas::OnStarted()
{
    if (WorldManager* world = SceneSingleton<WorldManager>::GetInstance())
    {
        world->OnLevelEndEvent.Add(this, [this](bool won) { StartFade(won); });
    }
}

void VignetteCanvas::StartFade(bool won)
{
    if (won && ActiveTheme()->VictoryColorAnimation)
    {
        // The object is passed twice: as the behaviour that owns the tween and as the settings
        // that give its time and ease.
        FadeGroup(*this, alpha.Get(), EndAlpha, *this);
    }
}

void FlashCanvas::OnFeverFire()
{
    if (UI::CanvasGroup* group = alpha.Get())
    {
        // The alpha jumps to its start value first, because FadeGroup begins at the current alpha.
        // With the defaults it goes from 0.5 to 0 in one second.
        group->SetAlpha(StartAlpha);
        FadeGroup(*this, group, 0.0f, *this);
    }
}

void CameraDistanceController::OnStarted()
{
    OrvnGrid* grid = SceneSingleton<OrvnGrid>::GetInstance();
    _grid = grid;
    if (grid)
    {
        // The distance depends on the field size, so it is computed when the grid reports its
        // set-up rather than here.
        grid->initEvent.AddListener(*this, &CameraDistanceController::Init);
    }
}

// The largest of three values wins, so the field fits in both directions and small fields do not
// pull the camera too close. With the defaults and a ratio of 1, a 10 by 12 field gives max(35,
// 35, 36) = 36, and an 8 by 9 field gives max(35, 28, 27) = 35.
float CameraDistanceController::DistanceFor(float ratio, int width, int height) const
{
    return std::max(minDistance,
                    std::max(xCoef * ratio * static_cast<float>(width), yCoef * static_cast<float>(height)));
}

void CameraDistanceController::SetupCameraDistance()
{
    const OrvnGrid* grid = _grid.Get();
    VirtualCamera* camera = cameraTarget.Get();
    if (!grid || !camera)
    {
        return;
    }
    const float distance =
        DistanceFor(DeviceHelper::GetActualRatioToIPhoneX(), grid->fieldSizeX, grid->fieldSizeY);
    camera->UpdatePipeline();
    // A camera without a framing component keeps its distance.
    if (CameraFraming* framing = camera->GetPipelineComponent<CameraFraming>())
    {
        framing->SetCameraDistance(distance);
    }
}
