/*
 * Fills a reward widget from a stored reward and passes presses of its button to a callback.
 * SetReward starts the refresh: UpdataData sets the icon and then calls OnUpdateText, and since
 * both are virtual a derived widget can replace either step.
 */
#include "brick/game/screens/RewardInfo.h"

#include "brick/framework/table/TextTable.h"
#include "platform/core/Format.h"

namespace Talvor
{

void RewardInfo::OnCreated()
{
    // The button is looked for on the widget's own object. Without one the handle stays empty and
    // the widget only displays.
    m_collectButton = GetSceneObject().GetComponent<Platform::UI::Button>();
    if (Platform::UI::Button* button = m_collectButton.Get())
    {
        // Goes through the virtual OnCollect, so an override also receives the press.
        button->onClick.Add(this, [this] { OnCollect(); });
    }
}

void RewardInfo::SetReward(const Data::Reward& reward)
{
    // Stored first, because the refresh reads m_reward.
    m_reward = reward;
    UpdataData();
}

void RewardInfo::UpdataData()
{
    if (!m_reward)
    {
        return;
    }
    if (Platform::UI::Image* icon = m_iconImage.Get())
    {
        icon->SetSprite(m_reward->Icon());
    }
    OnUpdateText();
}

void RewardInfo::OnUpdateText()
{
    if (!m_reward)
    {
        return;
    }
    const Data::Reward& reward = *m_reward;
    Platform::UI::Text* name = m_nameText.Get();
    Platform::UI::Text* count = m_countText.Get();
    Platform::SceneObject* countGroup = m_countGroup.Get();
    const std::string amount = Platform::Format(COUNT_FORMAT, reward.m_count);
    if (reward.m_type == Data::RewardType::GamePoint)
    {
        if (count)
        {
            if (name)
            {
                name->SetText(Qel::Table::TextTable::Localize(GAMEPOINT_NAME_ID));
            }
            count->SetText(amount);
        }
        else if (name)
        {
            // The amount alone says what coins are; its frame has nothing to hold.
            name->SetText(amount);
            if (countGroup)
            {
                countGroup->SetActive(false);
            }
        }
        // Leaves before the end of the method, which would switch the hidden frame on again.
        return;
    }
    if (count)
    {
        if (name)
        {
            name->SetText(reward.Name());
        }
        count->SetText(amount);
    }
    else if (name)
    {
        // A reward named "Key" with a count of 5 reads "Key x 5".
        name->SetText(Platform::Format(NAME_COUNT_FORMAT, reward.Name(), reward.m_count));
    }
    if (countGroup)
    {
        // The same widget may have shown coins before and hidden its frame.
        countGroup->SetActive(true);
    }
}

void RewardInfo::OnCollect()
{
    // Calling an empty std::function would throw.
    if (OnCollectCallback)
    {
        OnCollectCallback(*this);
    }
}

} // namespace Talvor
