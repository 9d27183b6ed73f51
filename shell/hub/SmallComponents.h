#pragma once
// Small components the shell's scenes carry.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

// Sends the application to the background (it keeps running) when the back key goes down.
class ApplicationQuitOnBackButton : public Platform::Behaviour
{
public:
    static constexpr const char* QUIT_MESSAGE = "ApplicationQuitOnBackButton : Quit";
    void OnFrame() override;
};

struct RayRotationValues
{
    float _speed{1.0f};

    friend bool operator==(const RayRotationValues&, const RayRotationValues&) = default;
};

// Turns its object about its own forward axis by `_speed` degrees every frame (a rate per frame).
class RayRotation : public Platform::Behaviour, public RayRotationValues
{
public:
    RayRotation() = default;
    RayRotation(const RayRotation& other) : Platform::Behaviour(other), RayRotationValues(other) {}
    void OnFrame() override;
};

// A frame-rate label for editor runs only: in a running application it removes its own object.
class HUDFps : public Platform::Behaviour
{
public:
    void OnCreated() override;
};

// Scene markers without behaviour.
class Data : public Platform::Behaviour
{
};
class PEDestoryTimed : public Platform::Behaviour
{
};

namespace ReplaceBy
{
class ReplaceByUtility
{
public:
    // A copy of `model` in `toReplace`'s place (name, active state, parent, sibling index, local
    // position and rotation; the model's local scale when `scaleOverride`); `toReplace` is
    // destroyed at once. Nothing when either is missing.
    static Platform::SceneObject* ReplaceBy(Platform::SceneObject* toReplace,
                                            const Platform::SceneObject* model, bool scaleOverride);
    // Each object of the list in turn; the copies are appended to `created` when given.
    static void ReplaceBy(const std::vector<Platform::SceneObject*>* toReplace,
                          const Platform::SceneObject* model, std::vector<Platform::SceneObject*>* created,
                          bool scaleOverride);
};
} // namespace ReplaceBy
