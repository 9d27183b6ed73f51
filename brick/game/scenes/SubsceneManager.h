#pragma once
// Switches the main scene's subscenes: every Subscene among the manager's children registers
// under its upper-cased name, and Activate makes one of them the only active one, optionally
// under the UI manager's fade (covered, switched, uncovered).
//
//   SubsceneManager::Instance()->Activate("Lobby", 0.5f, {});
//   SubsceneManager::Instance()->Activate("StagePlay", 0.3f, {level, std::string("Stage")});

#include <map>
#include <string>
#include <string_view>

#include "brick/framework/SingletonBehaviour.h"
#include "brick/framework/ui/UILayer.h"
#include "brick/game/scenes/Subscene.h"
#include "platform/core/Object.h"

namespace Talvor
{

class SubsceneManager : public Qel::Generic::SingletonBehaviour<SubsceneManager>
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.SubsceneManager";
    static constexpr std::string_view TYPE_NAME = "SubsceneManager";

    SubsceneManager() = default;
    SubsceneManager(const SubsceneManager& other) : SingletonBehaviour(other) {}

    // Registers every subscene among the children, inactive ones too, in child order, and
    // deactivates each. A name already taken (ignoring case) is an error line; that subscene is
    // deactivated and never activated.
    void Initialize();
    // None when no subscene has that name.
    Subscene* FindScene(std::string_view sceneName) const;
    // With fadeTime > 0 the switch happens while the fade covers the screen, so a switch that is
    // refused still fades.
    void Activate(std::string_view sceneName, float fadeTime, const Qel::UI::Arguments& args);
    // The switch itself: the current subscene's OnInactive, its object off, then the new one's
    // object on, its OnActive and its start-up sequence. Refused (with an error line) for the
    // active subscene and for a name not registered.
    void ActivateImpl(std::string_view sceneName, const Qel::UI::Arguments& args);

    Subscene* Current() const { return m_curSubscene.Get(); }
    int RegisteredCount() const { return static_cast<int>(m_subScenes.size()); }

protected:
    void OnInitialize() override {}

private:
    std::map<std::string, Platform::Handle<Subscene>, std::less<>> m_subScenes;
    Platform::Handle<Subscene> m_curSubscene;
};

} // namespace Talvor
