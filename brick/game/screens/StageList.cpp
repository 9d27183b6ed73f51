/*
 * Turns a stage count into a top-down list of row models and shows them through row views.
 * UpdateList stores the count, the models and each stage row's list position, then refreshes;
 * BindItem finds the holder made for a view and hands it one model. The holder switches the row's
 * three parts and, for a stage row, asks RowLevel which level each button carries. List positions,
 * row numbers and levels are tied by fixed arithmetic, so a change to the row layout must be made
 * in BuildModels, RowLevel and ScrollRow together.
 */
#include "brick/game/screens/StageList.h"

#include <algorithm>

#include "brick/framework/Log.h"
#include "brick/game/config/Configure.h"
#include "brick/game/level/LevelManager.h"
#include "brick/game/screens/WidgetState.h"
#include "brick/game/profile/PlayerManager.h"
#include "platform/core/Format.h"
#include "platform/math/Quaternion.h"

namespace Talvor
{

using Screens::SetActive;

namespace
{
constexpr std::string_view NO_COLOURS_ERROR = "Stage list: the configuration has no brick colours";

} // namespace

// StageColumn --------------------------------------------------------------------------------

void StageColumn::OnCreated()
{
    m_stageButton = GetSceneObject().GetComponent<Platform::UI::Button>();
    if (Platform::UI::Button* button = m_stageButton.Get())
    {
        // The listener reads m_level when it fires, so binding this column to another level needs
        // no new registration.
        button->onClick.Add(this, [this] { OnSelect(); });
    }
}

void StageColumn::OnSelect()
{
    if (OnSelectCallback)
    {
        OnSelectCallback(m_level);
    }
}

std::optional<float> StageColumn::ArrowAngle(int level)
{
    if (level <= 0)
    {
        return std::nullopt;
    }
    // Multiples of 5 are taken out first; the last-digit test below would otherwise give 90 for 5
    // and -90 for 10. The pattern repeats every two rows: 11 to 14 give -90, 15 gives 0, 16 to 19
    // give 90.
    if (level % 5 == 0)
    {
        return 0.0f;
    }
    return level % 10 < 5 ? -90.0f : 90.0f;
}

bool StageColumn::IsFocused(int level, int availableLevel, int lastLevel)
{
    // With 12 available and 47 as the last level, stage 12 matches. With both at 47 only 48 would
    // match, so stage 47 itself does not.
    return availableLevel < lastLevel ? level == availableLevel : level == availableLevel + 1;
}

void StageColumn::SetLevel(int level, StageSelectCallback callback, Platform::Color color)
{
    m_level = level;
    OnSelectCallback = std::move(callback);
    const Player::Stage* record = PlayerManager::GetClearInfo(level);
    // Copied so that ClearInfo() does not depend on how long PlayerManager keeps its record. A
    // level without a record also wipes the copy left by an earlier binding.
    m_clearInfo = record ? std::optional<Player::Stage>(*record) : std::nullopt;
    const Player::Stage::State state = PlayerManager::GetClearState(level);

    for (const auto& image : m_colorImage)
    {
        if (Platform::UI::Image* target = image.Get())
        {
            target->SetColor(color);
        }
    }
    const std::string number = std::to_string(level);
    for (const auto& text : m_stageNumbers)
    {
        if (Platform::UI::Text* target = text.Get())
        {
            target->SetText(number);
        }
    }
    if (Platform::SceneObject* lock = m_lockGroup.Get())
    {
        for (Platform::UI::Text* text : lock->GetComponentsInChildren<Platform::UI::Text>())
        {
            text->SetColor(color);
        }
    }

    // The top stage of a group, such as 20 or 40, shows no arrow. ArrowAngle still returns 0 for
    // it below, which only turns the hidden object.
    SetActive(m_arrowIndicator, level % StageListAdapter::STAGES_PER_GROUP > 0);

    // Both branches set the same three objects, since a column bound again still carries the look
    // of its former level.
    if (state == Player::Stage::State::NoPlay)
    {
        SetActive(m_lockGroup, true);
        SetActive(m_clearedGroup, false);
        SetActive(m_nextLinker, false);
    }
    else
    {
        SetActive(m_lockGroup, false);
        SetActive(m_clearedGroup, true);
        SetActive(m_nextLinker, state == Player::Stage::State::Clear);
        for (std::size_t i = 0; i < m_starImage.size(); ++i)
        {
            if (Platform::UI::Image* star = m_starImage[i].Get())
            {
                // Star i needs a result of at least i + 1: a result of 2 lights stars 0 and 1 and
                // hides star 2. Without a record they are all hidden.
                star->GetSceneObject().SetActive(m_clearInfo &&
                                                 m_clearInfo->m_result >= static_cast<int>(i) + 1);
            }
        }
    }

    if (m_focusedObject)
    {
        SetActive(m_focusedObject,
                  IsFocused(level, PlayerManager::GetAvailableLevel(), PlayerManager::GetLastLevel()));
    }

    if (Platform::UI::Button* button = m_stageButton.Get())
    {
        // In debug mode a locked stage can be pressed too, although its lock stays visible.
        button->SetInteractable(Configure::Current().m_isDebugMode || state != Player::Stage::State::NoPlay);
    }

    if (Platform::Transform* arrow = m_arrowIndicator.Get())
    {
        const std::optional<float> angle = ArrowAngle(level);
        if (!angle)
        {
            arrow->GetSceneObject().SetActive(false);
        }
        else
        {
            arrow->SetLocalRotation(Platform::Quaternion::Euler({0.0f, 0.0f, *angle}));
        }
    }
}

// StageListItemViewsHolder -------------------------------------------------------------------

void StageListItemViewsHolder::CollectViews(Platform::SceneObject& root)
{
    m_root = &root;
    Platform::Transform& transform = root.GetTransform();
    m_stage = transform.Find(STAGE_PART);
    m_group = transform.Find(GROUP_PART);
    m_reserved = transform.Find(RESERVED_PART);
    m_groupLabel =
        m_group ? m_group->GetSceneObject().GetComponentInChildren<Platform::UI::Text>(true) : nullptr;
    m_stageColumns.clear();
    if (Platform::Transform* stage = m_stage.Get())
    {
        std::vector<StageColumn*> columns =
            stage->GetSceneObject().GetComponentsInChildren<StageColumn>(true);
        // The position in this list is the column number given to RowLevel, so the names decide
        // which level a button gets. They compare as text: a name ending in 10 comes before one
        // ending in 2.
        std::stable_sort(columns.begin(), columns.end(),
                         [](const StageColumn* a, const StageColumn* b)
                         { return a->GetSceneObject().GetName() < b->GetSceneObject().GetName(); });
        for (StageColumn* column : columns)
        {
            m_stageColumns.emplace_back(column);
        }
    }
}

void StageListItemViewsHolder::SetInfo(const StageListItemModel& model, const StageSelectCallback& callback,
                                       int stageCount)
{
    m_model = model;
    // The view may have shown another kind of row before, so each path sets all three parts, not
    // just its own.
    switch (model.m_mode)
    {
    case StageListItemModel::Mode::Reserved:
        SetActive(m_reserved, true);
        SetActive(m_stage, false);
        SetActive(m_group, false);
        return;
    case StageListItemModel::Mode::Group:
        SetActive(m_reserved, false);
        SetActive(m_stage, false);
        SetActive(m_group, true);
        if (Platform::UI::Text* label = m_groupLabel.Get())
        {
            // For 47 stages, group index 2 starts at 41 and would end at 60; the minimum cuts the
            // label to 41 - 47.
            const int first = model.m_index * StageListAdapter::STAGES_PER_GROUP + 1;
            label->SetText(
                Platform::Format(GROUP_LABEL_FORMAT, first,
                                 std::min(stageCount, first + StageListAdapter::STAGES_PER_GROUP - 1)));
        }
        return;
    default:
        break;
    }
    SetActive(m_reserved, false);
    SetActive(m_group, false);
    SetActive(m_stage, true);
    for (std::size_t c = 0; c < m_stageColumns.size(); ++c)
    {
        StageColumn* column = m_stageColumns[c].Get();
        if (!column)
        {
            // The counter still advances past a lost button, so the others keep their levels.
            continue;
        }
        const int level = StageListAdapter::RowLevel(stageCount, model.m_index, static_cast<int>(c));
        // The padded top of the last group has no stage behind it.
        const bool real = level >= 1 && level <= stageCount;
        column->GetSceneObject().SetActive(real);
        if (real)
        {
            column->SetLevel(level, callback, model.m_color);
        }
    }
}

std::string StageListItemViewsHolder::GetGroupKey(int stage)
{
    return Platform::Format(GROUP_KEY_FORMAT, stage);
}

std::vector<const Player::Stage*> StageListItemViewsHolder::ApplyStarCollections(int startLevel)
{
    std::vector<const Player::Stage*> records;
    records.reserve(StageListAdapter::STAGES_PER_GROUP);
    for (int level = startLevel; level < startLevel + StageListAdapter::STAGES_PER_GROUP; ++level)
    {
        records.push_back(PlayerManager::GetClearInfo(level));
    }
    return records;
}

// StageListAdapter ---------------------------------------------------------------------------

int StageListAdapter::CatalogStageCount()
{
    return LevelManager::IsValidInstance() ? LevelManager::Instance()->GetMaxLevel(LevelManager::Mode::Stage)
                                           : 0;
}

int StageListAdapter::PaddedCount(int stageCount)
{
    if (stageCount <= 0)
    {
        return 0;
    }
    // Integer division after adding 19 rounds up: 47 gives 66 / 20 = 3 groups, so 60, while 40
    // stays 40.
    return (stageCount + STAGES_PER_GROUP - 1) / STAGES_PER_GROUP * STAGES_PER_GROUP;
}

std::vector<StageListItemModel> StageListAdapter::BuildModels(int stageCount,
                                                              const std::vector<Platform::Color>& colors,
                                                              std::vector<std::int32_t>& rowList)
{
    rowList.clear();
    std::vector<StageListItemModel> models;
    models.emplace_back(StageListItemModel::Mode::Reserved, 0, std::string(), Platform::Color::White());
    const int groups = PaddedCount(stageCount) / STAGES_PER_GROUP;
    // Missing colours are reported once per build and the rows turn white; the check also keeps
    // the modulo below from dividing by zero.
    if (groups > 0 && colors.empty())
    {
        Qel::Log::Error(NO_COLOURS_ERROR);
    }
    for (int i = 0; i < groups; ++i)
    {
        const Platform::Color color =
            colors.empty() ? Platform::Color::White() : colors[static_cast<std::size_t>(i) % colors.size()];
        // i runs from the top of the list, the stored index from the bottom: with three groups the
        // first header gets index 2, the last index 0. Colours follow i, so the first colour
        // belongs to the highest stages.
        models.emplace_back(StageListItemModel::Mode::Group, groups - 1 - i, std::string(), color);
        for (int j = 0; j < ROWS_PER_GROUP; ++j)
        {
            // Position 0 is the reserved row, and each group takes five positions, a header and
            // four stage rows. Group i = 1 thus has its header at 6 and its stage rows at 7 to 10.
            rowList.push_back(2 + 5 * i + j);
            models.emplace_back(StageListItemModel::Mode::Stage, ROWS_PER_GROUP * i + j, std::string(),
                                color);
        }
    }
    return models;
}

int StageListAdapter::RowLevel(int stageCount, int row, int column)
{
    // For 47 stages the top is 60: row 0 runs 56 to 60 across the columns, row 1 runs 55 down to
    // 51, row 2 runs 46 to 50. Results above the real count are possible, and SetInfo hides those
    // buttons.
    const int top = PaddedCount(stageCount);
    return row % 2 == 0 ? top - STAGES_PER_ROW * row - (STAGES_PER_ROW - 1) + column
                        : top - STAGES_PER_ROW * row - column;
}

int StageListAdapter::ScrollRow(int stageCount, int stage)
{
    // For 47 stages there are 12 rows: stage 0 gives row 11, which holds 1 to 5, and stage 5 gives
    // row 10, which holds 6 to 10. A stage of 60 would give -1, hence the lower bound.
    return std::max(0, PaddedCount(stageCount) / STAGES_PER_ROW - stage / STAGES_PER_ROW - 1);
}

void StageListAdapter::OnStarted()
{
    UpdateList();
}

void StageListAdapter::UpdateList()
{
    // The count and the models must come from the same build and be in place before Refresh,
    // because BindItem reads both.
    m_stageCount = CatalogStageCount();
    m_data = BuildModels(m_stageCount, Configure::Current().m_brickColors, m_rowList);
    Refresh();
}

void StageListAdapter::ScrollToStage(int stage)
{
    const int row = ScrollRow(m_stageCount, stage);
    if (row < static_cast<int>(m_rowList.size()))
    {
        // Aims two items below the wanted row, limited to the last item: for the bottom row of 47
        // stages, 15 + 2 becomes 15. An empty list never gets here, as its row 0 fails the size
        // check.
        const int position = std::min(ItemCount() - 1, m_rowList[static_cast<std::size_t>(row)] + 2);
        ScrollTo(position, 1.0f, 1.0f);
    }
}

void StageListAdapter::OnCreateItem(Platform::SceneObject& view)
{
    m_holders.emplace_back().CollectViews(view);
}

void StageListAdapter::BindItem(int index, Platform::SceneObject& view)
{
    // Holders are matched by the address of their root, so a view that did not pass through
    // OnCreateItem stays unbound. The index must lie below ItemCount().
    for (StageListItemViewsHolder& holder : m_holders)
    {
        if (holder.Root() == &view)
        {
            holder.SetInfo(m_data[static_cast<std::size_t>(index)], OnSelectCallback, m_stageCount);
            return;
        }
    }
}

} // namespace Talvor
