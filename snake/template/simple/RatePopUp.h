#pragma once
// The star-rating pop-up that the rate manager opens: the player picks a star once, the stars up
// to the chosen one light, and half a second later the pop-up closes; a choice of at least the
// manager's good rating opens the store page. Its close button works only from 2 s after it shows.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "snake/template/simple/MenuButton.h"
#include "uni/activation/Activator.h"

namespace GameFramework::SimpleGame::Rate
{

class Star;

class RatePopUp : public Platform::Behaviour
{
public:
    // Nothing reads it at run time.
    bool debug_startOpened{false};
    Platform::Handle<UniActivation::Activator> activator;
    bool awaken{false};
    bool open{false};

    bool IsOpen() const { return open; }
    void Open(bool value);
    void Open();
    void Close() { Open(false); }
    // Closes and tells the rate manager that the question has ended.
    void RateEnd();

    void OnCreated() override;
    void OnDisabled() override;
};

class Stars : public Platform::Behaviour
{
public:
    Platform::Handle<RatePopUp> popUp;
    // In display order, lowest first.
    std::vector<Platform::Handle<Star>> stars;
    float rateValidationDelay{0.5f};
    bool selected{false};
    int selectStarsCount{0};

    // The first choice since the last enabling lights the stars up to `star`; later ones are ignored.
    void Select(Star& star);
    void RateValidation();

    void OnEnabled() override;
};

class SelectStarButton;

class Star : public Platform::Behaviour
{
public:
    Platform::Handle<Stars> stars;
    Platform::Handle<SelectStarButton> selectStarButton;
    // Declared by the design; nothing uses it.
    static inline bool starsSelectionInProgress{false};

    bool Selected() const;
    void SetSelected(bool on);
};

class SelectStarButton : public ToggleButton
{
public:
    Platform::Handle<Star> star;

    void OnValueChange(bool value) override;
    void OnEnabled() override;
    void OnDisabled() override;
};

// Opens the pop-up whenever the rate manager asks to rate.
class OpenRatePopUp : public Platform::Behaviour
{
public:
    Platform::Handle<RatePopUp> popUp;

    void OnStarted() override;
    void OnDestroyed() override;

private:
    Platform::ListenerId m_listener{0};
    bool m_listening{false};
};

class CloseRatePopUp : public MenuButton
{
public:
    Platform::Handle<RatePopUp> popUp;
    float canCloseDelay{2.0f};
    float elapsedTimeSinceEnable{0.0f};
    bool canClose{false};

    void OnClick() override;
    void OnEnabled() override;
    void OnFrame() override;
};

} // namespace GameFramework::SimpleGame::Rate
