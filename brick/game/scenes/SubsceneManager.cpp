/*
 * Keeps a table of subscenes keyed by upper-cased name and moves the scene from one to the next.
 * Initialize has to run first, since a switch can only find what it entered in the table. Activate
 * then either hands the switch to the UI manager's fade or performs it at once; both ways end in
 * ActivateImpl, the one place that changes the current subscene.
 */
#include "brick/game/scenes/SubsceneManager.h"

#include <vector>

#include "brick/framework/Log.h"
#include "brick/framework/ui/UIManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/UnicodeCase.h"

namespace Talvor
{

namespace
{
constexpr std::string_view ALREADY_ACTIVE_ERROR = "Already activated scene - ";
constexpr std::string_view NOT_REGISTERED_ERROR = "Not registered subscene - ";
constexpr std::string_view DUPLICATE_ERROR = "A subscene of this name is registered already - ";
} // namespace

void SubsceneManager::Initialize()
{
    std::vector<Subscene*> found;
    GetSceneObject().GetComponentsInChildren(found, true);
    for (Subscene* subscene : found)
    {
        // try_emplace leaves an existing entry alone, so of "Lobby" and "LOBBY" the first found
        // keeps the key LOBBY and the second is refused.
        const auto [entry, added] =
            m_subScenes.try_emplace(Platform::UnicodeCase::ToUpper(subscene->m_name), subscene);
        if (!added)
        {
            Qel::Log::Error(std::string(DUPLICATE_ERROR) + subscene->m_name);
            subscene->GetSceneObject().SetActive(false);
            continue;
        }
        subscene->Initialize(*this);
    }
}

Subscene* SubsceneManager::FindScene(std::string_view sceneName) const
{
    const auto found = m_subScenes.find(Platform::UnicodeCase::ToUpper(sceneName));
    return found == m_subScenes.end() ? nullptr : found->second.Get();
}

void SubsceneManager::Activate(std::string_view sceneName, float fadeTime, const Qel::UI::Arguments& args)
{
    if (fadeTime > 0.0f && Qel::UI::UIManager::IsValidInstance())
    {
        // The callback can outlive the caller's string and this manager, so it holds its own
        // copies of the name and arguments and checks its handle before the switch.
        Qel::UI::UIManager::Instance()->FadeCall(
            [self = Platform::Handle<SubsceneManager>(this), name = std::string(sceneName), args]
            {
                if (self)
                {
                    self->ActivateImpl(name, args);
                }
            },
            fadeTime);
        return;
    }
    ActivateImpl(sceneName, args);
}

void SubsceneManager::ActivateImpl(std::string_view sceneName, const Qel::UI::Arguments& args)
{
    const std::string key = Platform::UnicodeCase::ToUpper(sceneName);
    Subscene* current = m_curSubscene.Get();
    if (current && Platform::UnicodeCase::ToUpper(current->m_name) == key)
    {
        Qel::Log::Error(std::string(ALREADY_ACTIVE_ERROR) + std::string(sceneName));
        return;
    }
    // The target is looked up before anything is turned off, so an unknown name leaves the current
    // subscene running.
    Subscene* next = FindScene(sceneName);
    if (!next)
    {
        Qel::Log::Error(std::string(NOT_REGISTERED_ERROR) + std::string(sceneName));
        return;
    }
    if (current)
    {
        current->OnInactive();
        current->GetSceneObject().SetActive(false);
    }
    // Set before OnActive, so code called from there already sees the new subscene as Current.
    m_curSubscene = next;
    next->GetSceneObject().SetActive(true);
    next->OnActive(args);
    next->StartSequencedProcess();
}

} // namespace Talvor
