/*
 * Closes the quit screen, then has the shell's MainAll object leave for the hub, or logs an error
 * and stays in the scene if none is found.
 */
#include "brick/game/screens/UIQuit.h"

#include "brick/framework/Log.h"
#include "platform/core/SceneObject.h"
#include "shell/MainAll.h"

namespace Talvor
{

namespace
{
constexpr std::string_view NO_RETURN_PATH_ERROR = "No way back to the hub in this scene.";
} // namespace

void UIQuit::OnQuit()
{
    Close();
    MainAll* returnPath = Platform::SceneObject::FindObjectOfType<MainAll>();
    if (!returnPath)
    {
        Qel::Log::Error(NO_RETURN_PATH_ERROR);
        return;
    }
    returnPath->BackMM();
}

} // namespace Talvor
