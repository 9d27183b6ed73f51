/*
 * Runs a layer through its open and close cycle and reads the loosely typed arguments it is opened
 * with. Open stores the arguments, starts the fade and slide, and calls OnOpen without waiting for
 * them. Close goes the other way: OnClose comes when the fade completes, or at once when there is
 * nothing to animate, and it informs the UI manager before the one-time listener. The closing flag
 * joins the two halves, set by Close and cleared by the next Open.
 */
#include "brick/framework/ui/UILayer.h"

#include "brick/framework/sound/SoundManager.h"
#include "brick/framework/ui/UIManager.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace Qel::UI
{

namespace
{
void PlayUISound(std::string_view clipName)
{
    // An empty clip name is how a layer stays silent; without a sound manager the request is
    // dropped.
    if (clipName.empty())
    {
        return;
    }
    if (Sound::SoundManager* sound = Sound::SoundManager::Instance())
    {
        sound->PlayUISfx(clipName);
    }
}
} // namespace

std::string ArgumentText(const Arguments& args, std::size_t index)
{
    if (index >= args.size())
    {
        return {};
    }
    // The pointer form of any_cast gives null for another type instead of throwing, which lets the
    // kinds be tried in turn.
    if (const auto* text = std::any_cast<std::string>(&args[index]))
    {
        return *text;
    }
    // A string literal put straight into a std::any is stored as const char*, so it is accepted
    // too; a null pointer reads as empty text.
    if (const auto* text = std::any_cast<const char*>(&args[index]))
    {
        return *text ? std::string(*text) : std::string();
    }
    return {};
}

Action ArgumentAction(const Arguments& args, std::size_t index)
{
    if (index >= args.size())
    {
        return {};
    }
    if (const auto* action = std::any_cast<Action>(&args[index]))
    {
        return *action;
    }
    return {};
}

bool IsArgumentEmpty(const Arguments& args, std::size_t index)
{
    if (index >= args.size() || !args[index].has_value())
    {
        return true;
    }
    // An Action that holds no function also counts as empty, but an empty std::string does not.
    const auto* action = std::any_cast<Action>(&args[index]);
    return action && !*action;
}

void UILayer::OnCreated()
{
    Prepare();
}

void UILayer::OnStarted()
{
    m_isStarted = true;
}

void UILayer::Prepare()
{
    // Reached from both OnCreated and Open, whichever comes first; the flag makes the later call
    // harmless, so a content transform or group found once is not looked up again.
    if (m_prepared)
    {
        return;
    }
    m_prepared = true;
    m_transform = &GetTransform();
    if (!m_contentTransform)
    {
        m_contentTransform = m_transform;
    }
    m_canvasGroup = GetSceneObject().GetComponent<Platform::UI::CanvasGroup>();
}

Platform::Transform& UILayer::Content()
{
    // Falls back to the layer's own transform when the content object has gone.
    return m_contentTransform ? *m_contentTransform : GetTransform();
}

void UILayer::KillAnimation()
{
    // A new animation replaces the one still running rather than fighting it for the values.
    m_fadeTween.Kill();
    m_slideTween.Kill();
}

void UILayer::Open(const Arguments& args)
{
    Prepare();
    // Stored before OnOpen runs, since overrides read them there through GetArguments.
    m_arguments = args;
    Platform::UI::CanvasGroup* group = m_canvasGroup.Get();
    // A HUD layer, or one without a canvas group, skips both the fade and the slide and keeps its
    // present opacity.
    if (m_layerType != Type::Hud && m_usingOpenAnimation && group)
    {
        KillAnimation();
        group->SetAlpha(0.0f);
        m_fadeTween = Platform::Tweens::Fade(*group, 1.0f, m_openDuration)
                          .SetEase(m_openEaseType)
                          .SetUpdate(true)
                          .SetLink(GetSceneObject());
        if (m_usingDefaultAnimation)
        {
            Platform::Transform& content = Content();
            const Platform::Vector3 position = content.LocalPosition();
            // Drops the content first, then moves it back to the height just read: content at y 40
            // jumps to 10 and rises to 40.
            content.SetLocalPosition(position - Platform::Vector3(0.0f, OPEN_SLIDE, 0.0f));
            m_slideTween = Platform::Tweens::LocalMoveY(content, position.y, m_openDuration)
                               .SetEase(m_openEaseType)
                               .SetUpdate(true)
                               .SetLink(GetSceneObject());
        }
    }
    // Cleared before OnOpen, so an override that closes the layer straight away is not ignored.
    m_isClosing = false;
    OnOpen();
}

void UILayer::OnOpen()
{
    PlayUISound(m_openClipName);
}

void UILayer::Close()
{
    if (m_isClosing)
    {
        return;
    }
    // Stays set after closing has ended, so further calls are ignored until the layer is opened
    // again.
    m_isClosing = true;
    PlayUISound(m_closeClipName);
    Platform::UI::CanvasGroup* group = m_canvasGroup.Get();
    if (m_layerType == Type::Hud || !m_usingCloseAnimation || !group)
    {
        // On this path the manager and the listener are called before Close returns, so a caller
        // must not count on a delay.
        OnClose();
        return;
    }
    KillAnimation();
    // The fade alone carries the completion callback; the slide has the same duration and is
    // decoration. The handle covers a layer destroyed before the fade ends.
    m_fadeTween = Platform::Tweens::Fade(*group, 0.0f, m_closeDuration)
                      .SetEase(m_closeEaseType)
                      .SetUpdate(true)
                      .SetLink(GetSceneObject())
                      .OnComplete(
                          [self = Platform::Handle<UILayer>(this)]
                          {
                              if (self)
                              {
                                  self->OnClose();
                              }
                          });
    if (m_usingDefaultAnimation)
    {
        Platform::Transform& content = Content();
        m_slideTween =
            Platform::Tweens::LocalMoveY(content, content.LocalPosition().y - CLOSE_SLIDE, m_closeDuration)
                .SetEase(m_closeEaseType)
                .SetUpdate(true)
                .SetLink(GetSceneObject());
    }
}

void UILayer::OnClose()
{
    if (UIManager* manager = UIManager::Instance())
    {
        manager->OnClose(*this);
    }
    if (OnClosedCallback)
    {
        // Cleared before the call: the callback may set a new one or open this screen again.
        Action callback = std::move(OnClosedCallback);
        OnClosedCallback = nullptr;
        // Runs from a local, so replacing the member during the call does not destroy the running
        // function; no member is used here afterwards.
        callback();
    }
}

bool UILayer::Back()
{
    return false;
}

void UILayer::PlayDefaultTweener(bool isForward)
{
    for (const auto& handle : m_defaultTweeners)
    {
        if (Tween::Tweener* tweener = handle.Get())
        {
            // Rewinds for the direction the tweener last had; Play then sets the requested one.
            tweener->ResetToBeginning();
            tweener->Play(isForward);
        }
    }
}

} // namespace Qel::UI
