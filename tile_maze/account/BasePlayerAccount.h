#pragma once
// Base of the game's account: a singleton kept across scene loads that owns the stored values and
// flushes the store on every scene load.

#include "helpers/SceneSingleton.h"
#include "platform/core/Object.h"
#include "tile_maze/account/DataStorage.h"
#include "tile_maze/data/GameConfig.h"

template <class T> class BasePlayerAccount : public SceneSingleton<T>
{
public:
    virtual void Init() {}
    virtual void Reset() {}

protected:
    bool OrderDontDestroyOnLoad() const override { return true; }
    void OnAwake() override
    {
        SceneSingleton<T>::OnAwake();
        _dataStorage = DataStorage{};
        _gameConfig = SceneSingleton<GameConfig>::GetInstance();
        Init();
    }
    void OnSceneLoaded(const Platform::Scene& scene, Platform::LoadSceneMode mode) override
    {
        SceneSingleton<T>::OnSceneLoaded(scene, mode);
        _dataStorage.SaveData();
    }

    DataStorage _dataStorage;
    Platform::Handle<GameConfig> _gameConfig;
};
