/*
 * Carries a subscene through activation, an optional start-up sequence and deactivation.
 * Registered steps gather in a list until StartSequencedProcess copies them into a Sequencer on a
 * child object. The normal end of the sequence and OnInactive both go through DropSequence, so the
 * list and its holder are removed together either way.
 */
#include "brick/game/scenes/Subscene.h"

#include "brick/framework/Log.h"
#include "brick/framework/sound/SoundManager.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/game/scenes/SubsceneManager.h"
#include "platform/core/SceneObject.h"

namespace Talvor
{

namespace
{
constexpr std::string_view ACTIVATE_TRACE = "Activate the Subscene - ";
constexpr std::string_view INACTIVATE_TRACE = "Inactivate the Subscene - ";
} // namespace

void Subscene::Initialize(SubsceneManager& manager)
{
    m_manager = &manager;
    GetSceneObject().SetActive(false);
}

void Subscene::OnActive(const Qel::UI::Arguments& args)
{
    Qel::Log::Trace(std::string(ACTIVATE_TRACE) + m_name);
    m_args = args;
    if (Qel::UI::UIManager* ui = Qel::UI::UIManager::Instance())
    {
        m_uiHud = ui->Open(m_hudName, m_args);
    }
    if (Qel::Sound::SoundManager* sound = Qel::Sound::SoundManager::Instance())
    {
        sound->PlayMusic(m_bgmAudioClip, MUSIC_FADE);
    }
}

void Subscene::OnInactive()
{
    if (Qel::UI::UILayer* hud = m_uiHud.Get())
    {
        hud->Close();
    }
    // Steps belong to the activation that registered them.
    DropSequence();
    Qel::Log::Trace(std::string(INACTIVATE_TRACE) + m_name);
}

void Subscene::RegisterSequencer(Qel::Sys::Sequencer::Processor processor)
{
    // The list exists only while steps are pending or running; the first registration after a drop
    // creates it anew.
    if (!m_processorList)
    {
        m_processorList.emplace();
    }
    m_processorList->push_back(std::move(processor));
}

bool Subscene::StartSequencedProcess()
{
    if (!m_processorList || m_processorList->empty())
    {
        return false;
    }
    return StartSequencedProcess(nullptr, *m_processorList);
}

bool Subscene::StartSequencedProcess(const Qel::Sys::Sequencer::EndCallback& /*endCallback*/,
                                     const std::vector<Qel::Sys::Sequencer::Processor>& processorList)
{
    Platform::SceneObject* holder =
        Platform::SceneObject::Create(Qel::Sys::Sequencer::OBJECT_NAME, &GetTransform());
    auto* sequencer = holder->AddComponent<Qel::Sys::Sequencer>();
    if (!sequencer)
    {
        return false;
    }
    // Kept before Run is called, so that DropSequence can find the holder even if the sequence
    // ends during that call.
    m_sequencer = sequencer;
    // A copy: the list is dropped when the sequence ends, possibly while it is being added.
    const std::vector<Qel::Sys::Sequencer::Processor> steps = processorList;
    sequencer->Initialize(
        [self = Platform::Handle<Subscene>(this)]
        {
            if (self)
            {
                self->OnEndSequenceProcessor();
            }
        });
    for (const Qel::Sys::Sequencer::Processor& step : steps)
    {
        sequencer->AddProcessor(step);
    }
    sequencer->Run();
    return true;
}

void Subscene::OnEndSequenceProcessor()
{
    DropSequence();
}

// Can be called repeatedly, as when OnInactive follows a finished sequence: an empty list resets
// without effect and a dead handle skips the destruction.
void Subscene::DropSequence()
{
    m_processorList.reset();
    if (Qel::Sys::Sequencer* sequencer = m_sequencer.Get())
    {
        // Destroys the whole holder object, not just the component, so no empty child is left
        // behind after each run.
        Platform::Object::Destroy(&sequencer->GetSceneObject());
    }
    m_sequencer.Reset();
}

} // namespace Talvor
