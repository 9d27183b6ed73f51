#pragma once
// Holds the two cameras floating elements refer to: the game world's and the UI's.

#include <string_view>

#include "brick/framework/SingletonBehaviour.h"
#include "platform/render/Camera.h"

namespace Qel::UI
{

class FloatingManager : public Generic::SingletonBehaviour<FloatingManager>
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.FloatingManager";
    static constexpr std::string_view TYPE_NAME = "FloatingManager";

    // Designer values.
    Platform::Handle<Platform::Camera> m_mainCamera;
    Platform::Handle<Platform::Camera> m_uiCamera;

    FloatingManager() = default;
    FloatingManager(const FloatingManager& other)
        : SingletonBehaviour(other), m_mainCamera(other.m_mainCamera), m_uiCamera(other.m_uiCamera)
    {
    }

    // None while no manager lives.
    static Platform::Camera* MainCamera();
    static Platform::Camera* UICamera();

protected:
    void OnInitialize() override {}
};

} // namespace Qel::UI
