#pragma once
// Holds the two cameras floating elements refer to: the game world's and the UI's.

#include <string_view>

#include "brick/framework/SingletonBehaviour.h"
#include "platform/render/Camera.h"

namespace Qel::UI
{

struct FloatingManagerValues
{
    // Designer values.
    Platform::Handle<Platform::Camera> m_mainCamera;
    Platform::Handle<Platform::Camera> m_uiCamera;

    friend bool operator==(const FloatingManagerValues&, const FloatingManagerValues&) = default;
};

class FloatingManager : public Generic::SingletonBehaviour<FloatingManager>, public FloatingManagerValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.FloatingManager";
    static constexpr std::string_view TYPE_NAME = "FloatingManager";

    FloatingManager() = default;
    FloatingManager(const FloatingManager& other)
        : Generic::SingletonBehaviour<FloatingManager>(other), FloatingManagerValues(other)
    {
    }

    // None while no manager lives.
    static Platform::Camera* MainCamera();
    static Platform::Camera* UICamera();

protected:
    void OnInitialize() override {}
};

} // namespace Qel::UI
