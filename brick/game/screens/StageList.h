#pragma once
// The lobby's stage map: the stages of the stage mode as a winding path from the bottom of a
// scrolling list (stage 1) to its top, five buttons to a row, four rows to a group of 20 stages,
// each group in its own colour. The adapter builds one model per row; the list view keeps only the
// visible rows alive and binds each through its holder; StageColumn is one stage button.
//
// A stage count that is not a multiple of 20 is counted down from the next multiple of 20, and the
// buttons above the real count are hidden, so every stage has its button.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brick/game/profile/Player.h"
#include "brick/game/screens/ListView.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Talvor
{

using StageSelectCallback = std::function<void(int)>;

struct StageListItemModel
{
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.StageListItemModel";

    enum class Mode : std::int32_t
    {
        Group = 0,
        Stage = 1,
        Reserved = 4,
    };

    Mode m_mode{Mode::Reserved};
    // Group index of a group row, stage-row number of a stage row, 0 for the reserved row.
    std::int32_t m_index{0};
    std::string m_param;
    Platform::Color m_color{Platform::Color::White()};

    StageListItemModel() = default;
    StageListItemModel(Mode mode, std::int32_t index, std::string param, Platform::Color color)
        : m_mode(mode), m_index(index), m_param(std::move(param)), m_color(color)
    {
    }
    friend bool operator==(const StageListItemModel&, const StageListItemModel&) = default;
};

struct StageColumnValues
{
    std::vector<Platform::Handle<Platform::UI::Text>> m_stageNumbers;
    std::vector<Platform::Handle<Platform::UI::Image>> m_starImage;
    // Shown for an open or cleared stage.
    Platform::Handle<Platform::SceneObject> m_clearedGroup;
    Platform::Handle<Platform::SceneObject> m_lockGroup;
    // The stage to play next; optional.
    Platform::Handle<Platform::SceneObject> m_focusedObject;
    // The link to the next stage, shown once cleared.
    Platform::Handle<Platform::SceneObject> m_nextLinker;
    // Tinted with the group colour.
    std::vector<Platform::Handle<Platform::UI::Image>> m_colorImage;
    Platform::Handle<Platform::Transform> m_arrowIndicator;

    friend bool operator==(const StageColumnValues&, const StageColumnValues&) = default;
};

class StageColumn : public Platform::Behaviour, public StageColumnValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.StageColumn";
    static constexpr std::string_view TYPE_NAME = "StageColumn";

    StageSelectCallback OnSelectCallback;

    StageColumn() = default;
    StageColumn(const StageColumn& other) : Behaviour(other), StageColumnValues(other) {}

    // Binds one stage: its number, lock or clear state, stars, focus, arrow and tint.
    void SetLevel(int level, StageSelectCallback callback, Platform::Color color);

    int Level() const { return m_level; }
    const std::optional<Player::Stage>& ClearInfo() const { return m_clearInfo; }
    Platform::UI::Button* StageButton() const { return m_stageButton.Get(); }

    // The arrow's turn about z in degrees: -90 toward the right part of the path, +90 toward the
    // left, 0 where the path turns upwards (multiples of 5); none (hidden) for a level of 0 or less.
    static std::optional<float> ArrowAngle(int level);
    // Whether the stage carries the next-to-play marker, given the available and last levels.
    static bool IsFocused(int level, int availableLevel, int lastLevel);

protected:
    void OnCreated() override;

private:
    void OnSelect();

    Platform::Handle<Platform::UI::Button> m_stageButton;
    int m_level{0};
    std::optional<Player::Stage> m_clearInfo;
};

// The view of one row: its three parts and the stage buttons of its "Stage" part.
class StageListItemViewsHolder
{
public:
    static constexpr std::string_view STAGE_PART = "Stage";
    static constexpr std::string_view GROUP_PART = "Group";
    static constexpr std::string_view RESERVED_PART = "Reserved";
    static constexpr std::string_view GROUP_KEY_FORMAT = "STAGE_{0:n0}";
    // What a group header shows: the stages of its group.
    static constexpr std::string_view GROUP_LABEL_FORMAT = "{0:n0} - {1:n0}";

    // Finds the parts below the row's root and the stage buttons, ordered by object name.
    void CollectViews(Platform::SceneObject& root);
    // Binds a model; `stageCount` is the real number of stages (the buttons above it hide). A group
    // row shows its "Group" part with the stages of its group; the other rows hide that part.
    void SetInfo(const StageListItemModel& model, const StageSelectCallback& callback, int stageCount);

    static std::string GetGroupKey(int stage);
    // The records of the 20 stages from `startLevel` on; nothing on screen uses them.
    static std::vector<const Player::Stage*> ApplyStarCollections(int startLevel);

    const StageListItemModel& Model() const { return m_model; }
    const std::vector<Platform::Handle<StageColumn>>& Columns() const { return m_stageColumns; }
    Platform::SceneObject* Root() const { return m_root.Get(); }

private:
    StageListItemModel m_model;
    Platform::Handle<Platform::SceneObject> m_root;
    Platform::Handle<Platform::Transform> m_stage;
    Platform::Handle<Platform::Transform> m_group;
    Platform::Handle<Platform::Transform> m_reserved;
    Platform::Handle<Platform::UI::Text> m_groupLabel;
    std::vector<Platform::Handle<StageColumn>> m_stageColumns;
};

class StageListAdapter : public ListView
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.StageListAdapter";
    static constexpr std::string_view TYPE_NAME = "StageListAdapter";
    static constexpr int STAGES_PER_ROW = 5;
    static constexpr int ROWS_PER_GROUP = 4;
    static constexpr int STAGES_PER_GROUP = STAGES_PER_ROW * ROWS_PER_GROUP;

    // Called with the stage number of a pressed button.
    StageSelectCallback OnSelectCallback;

    StageListAdapter() = default;
    StageListAdapter(const StageListAdapter& other) : ListView(other) {}

    // Rebuilds every row from the stage catalogue.
    void UpdateList();
    // Scrolls so that the row holding stage `stage` + 1 sits near the bottom of the view.
    void ScrollToStage(int stage);

    const std::vector<StageListItemModel>& Data() const { return m_data; }
    const std::vector<std::int32_t>& RowList() const { return m_rowList; }
    int StageCount() const { return m_stageCount; }

    // The stage catalogue's level count; 0 while no catalogue is loaded.
    static int CatalogStageCount();

    // The rules, apart from the view ----------------------------------------------------------
    // The count the rows are numbered from: `stageCount` rounded up to a multiple of 20.
    static int PaddedCount(int stageCount);
    // The models from the top: the reserved row, then per group from the highest stages down a
    // group row and its four stage rows; `rowList` gets each stage row's list position.
    static std::vector<StageListItemModel> BuildModels(int stageCount,
                                                       const std::vector<Platform::Color>& colors,
                                                       std::vector<std::int32_t>& rowList);
    // The level of column `column` of stage row `row`: rows alternate direction so the path snakes.
    static int RowLevel(int stageCount, int row, int column);
    // The stage row that holds stage `stage` + 1 (row 0 once every stage is cleared).
    static int ScrollRow(int stageCount, int stage);

protected:
    void OnStarted() override;
    int ItemCount() const override { return static_cast<int>(m_data.size()); }
    void BindItem(int index, Platform::SceneObject& view) override;
    void OnCreateItem(Platform::SceneObject& view) override;

private:
    std::vector<StageListItemModel> m_data;
    std::vector<std::int32_t> m_rowList;
    std::vector<StageListItemViewsHolder> m_holders;
    int m_stageCount{0};
};

} // namespace Talvor
