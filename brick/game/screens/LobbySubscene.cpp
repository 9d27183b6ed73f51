/*
 * Queues a daily-reward step on arrival and offers a saved game once the sequence has ended. A
 * step that returns true lets the sequence go on; one that returns false must later call the
 * trigger it was given, which here happens when the reward layer closes. Callbacks reach the lobby
 * through handles, since it may be gone when they run.
 */
#include "brick/game/screens/LobbySubscene.h"

#include <string>

#include "brick/framework/EventMessenger.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/game/level/Level.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/scenes/SubsceneManager.h"
#include "brick/game/screens/UIDailyReward.h"

namespace Talvor
{

void LobbySubscene::OnActive(const Qel::UI::Arguments& args)
{
    Subscene::OnActive(args);
    RegisterSequencer([self = Platform::Handle<LobbySubscene>(this)](
                          Qel::Sys::Sequencer& sequencer, Qel::Sys::Sequencer::NextTriggerCallback next)
                      { return self ? self->SeqProcDailyCheck(sequencer, std::move(next)) : true; });
}

bool LobbySubscene::SeqProcDailyCheck(Qel::Sys::Sequencer& /*sequencer*/,
                                      Qel::Sys::Sequencer::NextTriggerCallback nextTrigger)
{
    if (!PlayerManager::IsNewDailyCheck())
    {
        return true;
    }
    Qel::UI::UIManager* manager = Qel::UI::UIManager::Instance();
    Qel::UI::UILayer* daily = manager ? manager->Open(UIDailyReward::LAYER_NAME) : nullptr;
    if (!daily)
    {
        // With no layer open nothing would ever call the trigger, so waiting here would stall the
        // sequence.
        return true;
    }
    daily->OnClosedCallback = [next = std::move(nextTrigger)]
    {
        // The message goes out before the sequence resumes.
        EventMessenger::Broadcast(Message::UpdateDailyCheck);
        if (next)
        {
            next();
        }
    };
    return false;
}

void LobbySubscene::OnEndSequenceProcessor()
{
    Subscene::OnEndSequenceProcessor();
    if (!Mirtle::Ovindo::Tarsk::Level::HasSavedLevel())
    {
        return;
    }
    Qel::UI::UIManager::MessageBox(
        CAPTION_ID, QUESTION_ID, [] { Mirtle::Ovindo::Tarsk::Level::ClearSavedLevel(); }, NO_ID,
        [self = Platform::Handle<LobbySubscene>(this)]
        {
            // The answer can come after the lobby has gone, so handle and manager are both
            // checked.
            if (LobbySubscene* lobby = self.Get())
            {
                if (SubsceneManager* manager = lobby->Manager())
                {
                    manager->Activate(CLASSIC_PLAY, CLASSIC_FADE, {1, std::string(CLASSIC_MODE)});
                }
            }
        },
        YES_ID);
}

} // namespace Talvor
