/*
 * Creates the game's long-lived service objects in code and fills each with its shipped values.
 * EnsureCreated asks every service type whether an instance is alive and calls the matching Create
 * helper only when there is none, so repeated calls add nothing. Each helper makes a scene object
 * named after the service type and hands the values over inside the AddComponentWith callback.
 * Idle goes the other way without destroying anything: it silences the sound service and leaves
 * the objects in place.
 */
#include "brick/game/scenes/BrickServices.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "brick/framework/sound/SoundManager.h"
#include "brick/framework/table/IconTable.h"
#include "brick/framework/table/TableManager.h"
#include "brick/framework/table/TextTable.h"
#include "brick/framework/ui/UILayer.h"
#include "brick/game/config/Configure.h"
#include "brick/game/config/ConfigureAsset.h"
#include "brick/game/content/SoundClips.h"
#include "brick/game/data/DailyReward.h"
#include "brick/game/data/ItemTable.h"
#include "brick/game/data/Reward.h"
#include "brick/game/level/LevelManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/DesignerValues.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteAtlas.h"

namespace Talvor
{

namespace
{
using Qel::Table::Table;

constexpr const char* MUSIC_SOURCE = "Bgm";
constexpr const char* UI_SOURCE = "UI";
constexpr const char* EFFECTS = "Fx";
constexpr int ICON_PIXELS = 96;

// The shipped level folders and their counts (assets/brick/Level).
const LevelManagerValues::LevelInfo STAGE_LEVELS{20, "Stage"};
const LevelManagerValues::LevelInfo CLASSIC_LEVELS{20, "Classic"};
const LevelManagerValues::LevelInfo BALL100_LEVELS{2, "Ball100"};

std::vector<std::shared_ptr<const Table<>>> ShippedTables()
{
    return {Table<>::LoadAsset<Data::ItemTable>(Data::ItemTable::ASSET_PATH),
            Table<>::LoadAsset<Data::DailyRewardTable>(Data::DailyRewardTable::ASSET_PATH),
            Table<>::LoadAsset<Qel::Table::TextTable>(Qel::Table::TextTable::ASSET_PATH)};
}

// Icons are plain shapes here: one named sprite per coin, star and item icon.
std::shared_ptr<const Platform::SpriteAtlas> IconAtlas(const Data::ItemTable& items)
{
    // A set keeps the names unique: an icon shared by several items, or one named like a reward
    // type, still yields a single sprite. The two reward names go in first because they do not
    // come from the item rows.
    std::set<std::string> names = {std::string(Data::EnumName(Data::RewardType::GamePoint)),
                                   std::string(Data::EnumName(Data::RewardType::StarPoint))};
    for (const auto& row : items.m_tables)
    {
        // Null rows and items without an icon name are passed over, so no sprite with an empty
        // name enters the atlas.
        if (row && !row->m_icon.empty())
        {
            names.insert(row->m_icon);
        }
    }
    auto atlas = std::make_shared<Platform::SpriteAtlas>("Icon");
    for (const std::string& name : names)
    {
        Platform::SpriteDef def;
        def.name = name;
        // Each sprite has the same 96 by 96 rectangle at the origin; only the name tells them
        // apart.
        def.rect = {0.0f, 0.0f, static_cast<float>(ICON_PIXELS), static_cast<float>(ICON_PIXELS)};
        atlas->Add(Platform::Sprite::Create(def));
    }
    return atlas;
}

// Puts an audio source on a child object of its own under the owner, so one root can carry several
// sources with different loop settings. Play-on-awake is off, which leaves the source silent until
// something plays it.
Platform::AudioSource* Source(Platform::SceneObject& owner, const char* name, bool loop)
{
    return Platform::SceneObject::Create(name, &owner.GetTransform())
        ->AddComponentWith<Platform::AudioSource>(
            [loop](Platform::AudioSource& s)
            {
                s.SetPlayOnAwake(false);
                s.SetLoop(loop);
            });
}

void CreateTables()
{
    // The tables are loaded before the object is made, and the callback captures the local list by
    // reference, so it has to run before this function returns.
    const std::vector<std::shared_ptr<const Table<>>> tables = ShippedTables();
    Platform::SceneObject::Create(Qel::Table::TableManager::TYPE_NAME)
        ->AddComponentWith<Qel::Table::TableManager>([&](Qel::Table::TableManager& m)
                                                     { m.m_tables = tables; });
}

void CreateIcons()
{
    // The item table is loaded from its asset here instead of being fetched through TableManager,
    // so the icons do not depend on CreateTables having run first.
    const auto items = Table<>::LoadAsset<Data::ItemTable>(Data::ItemTable::ASSET_PATH);
    Platform::SceneObject::Create(Qel::Table::IconTable::TYPE_NAME)
        ->AddComponentWith<Qel::Table::IconTable>(
            [&](Qel::Table::IconTable& icons) {
                icons.m_atlasInfos = {{Qel::Table::IconTable::Category::Icon, IconAtlas(*items)}};
            });
}

void CreateConfigure()
{
    const ConfigureValues values = ConfigureAsset::Load();
    // Assigns the whole ConfigureValues part of the component at once, so a field added to that
    // struct is carried over without a change here.
    Platform::SceneObject::Create(Configure::TYPE_NAME)
        ->AddComponentWith<Configure>([&](Configure& c) { Platform::ValuesOf<ConfigureValues>(c) = values; });
}

void CreateSound()
{
    Platform::SceneObject* root = Platform::SceneObject::Create(Qel::Sound::SoundManager::TYPE_NAME);
    // Both sources and the effects root are built before the SoundManager component, because its
    // callback stores their addresses. Of the two sources, only the music one loops.
    Platform::AudioSource* music = Source(*root, MUSIC_SOURCE, true);
    Platform::AudioSource* ui = Source(*root, UI_SOURCE, false);
    Platform::Transform& effects =
        Platform::SceneObject::Create(EFFECTS, &root->GetTransform())->GetTransform();
    root->AddComponentWith<Qel::Sound::SoundManager>(
        [&](Qel::Sound::SoundManager& s)
        {
            s.m_bgmAudioSource = music;
            s.m_uiAudioSource = ui;
            s.m_fxGroupRoot = &effects;
            // Key and clip come from the same UILayer constant, so the name a layer uses by
            // default and the sound stored for it stay in step.
            s.m_uiSfx = {{std::string(Qel::UI::UILayer::DEFAULT_OPEN_CLIP),
                          Content::SoundClip(Qel::UI::UILayer::DEFAULT_OPEN_CLIP)},
                         {std::string(Qel::UI::UILayer::DEFAULT_CLOSE_CLIP),
                          Content::SoundClip(Qel::UI::UILayer::DEFAULT_CLOSE_CLIP)}};
        });
}

void CreateLevels()
{
    Platform::SceneObject::Create(LevelManager::TYPE_NAME)
        ->AddComponentWith<LevelManager>(
            [](LevelManager& m)
            {
                m.m_stageInfo = STAGE_LEVELS;
                m.m_classicInfo = CLASSIC_LEVELS;
                m.m_100Info = BALL100_LEVELS;
            });
}
} // namespace

void BrickServices::EnsureCreated()
{
    // The five checks are independent: if a single service has gone, just that one is rebuilt and
    // the others keep their state.
    if (!Qel::Table::TableManager::IsValidInstance())
    {
        CreateTables();
    }
    if (!Qel::Table::IconTable::IsValidInstance())
    {
        CreateIcons();
    }
    if (!Configure::IsValidInstance())
    {
        CreateConfigure();
    }
    if (!Qel::Sound::SoundManager::IsValidInstance())
    {
        CreateSound();
    }
    if (!LevelManager::IsValidInstance())
    {
        CreateLevels();
    }
}

void BrickServices::Idle()
{
    if (Qel::Sound::SoundManager::IsValidInstance())
    {
        Qel::Sound::SoundManager* sound = Qel::Sound::SoundManager::Instance();
        sound->StopMusic(0.0f);
        sound->StopAll();
    }
}

} // namespace Talvor
