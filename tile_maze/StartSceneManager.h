#pragma once
// The game's own start-up scene component: it loads the game scene in the background and lets it
// appear at once on later launches, or on the first launch once attribution data arrives or a
// short wait for it has passed.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Scenes.h"

class InternetConnectionChecker;
class PlayerAccount;

struct StartSceneManagerValues
{
    std::string themeIdAttributionKey{"ATTRIBUTION_THEME_ID_PLACEHOLDER"};
    std::vector<std::string> themeIdValues;
    // Seconds of game time.
    float AttributionMaxWaitTime{1.0f};
    Platform::Handle<Platform::SceneObject> loadingObject;

    friend bool operator==(const StartSceneManagerValues&, const StartSceneManagerValues&) = default;
};

class StartSceneManager : public Platform::Behaviour, public StartSceneManagerValues
{
public:
    static constexpr const char* DEFAULT_GAME_THEME = "Drevola_";

    StartSceneManager() = default;
    StartSceneManager(const StartSceneManager& other) : Behaviour(other), StartSceneManagerValues(other) {}

    bool SceneLoadOrdered() const { return m_sceneLoadOrdered; }

    void OnStarted() override;
    void StartGameScene();
    // Attribution data by key; ignored once the scene start was ordered.
    void OnAttributionReceivedData(const std::map<std::string, std::string>& data);
    void OnAttributionWaitFailed();
    // The last of themeIdValues found in the id, else the default game theme (or the id itself).
    std::string GetGameThemeFromId(const std::string& id) const;
    std::string GetAdThemeFromId(const std::string& id) const;
    void LogAnalytics(const std::string& /*gameTheme*/, const std::string& /*adTheme*/) {}
    void TryCheckInternet() {}

private:
    std::string LastThemeValueIn(const std::string& id) const;

    bool m_sceneLoadOrdered{false};
    Platform::Handle<PlayerAccount> _playerAccount;
    std::shared_ptr<Platform::AsyncLoad> _loadSceneOperation;
    Platform::Handle<InternetConnectionChecker> _internetConnectionChecker;
    bool attributionThemeReceived{false};
    bool noInternet{false};
};
