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

struct RatePopUpValues
{
    // Nothing reads it at run time.
    bool debug_startOpened{false};
    Platform::Handle<UniActivation::Activator> activator;

    friend bool operator==(const RatePopUpValues&, const RatePopUpValues&) = default;
};

class RatePopUp : public Platform::Behaviour, public RatePopUpValues
{
public:
    bool awaken{false};
    bool open{false};

    RatePopUp() = default;
    RatePopUp(const RatePopUp& other) : Behaviour(other), RatePopUpValues(other) {}

    bool IsOpen() const { return open; }
    void Open(bool value);
    void Open();
    void Close() { Open(false); }
    // Closes and tells the rate manager that the question has ended.
    void RateEnd();

    void OnCreated() override;
    void OnDisabled() override;
};

struct StarsValues
{
    Platform::Handle<RatePopUp> popUp;
    // In display order, lowest first.
    std::vector<Platform::Handle<Star>> stars;
    float rateValidationDelay{0.5f};

    friend bool operator==(const StarsValues&, const StarsValues&) = default;
};

class Stars : public Platform::Behaviour, public StarsValues
{
public:
    bool selected{false};
    int selectStarsCount{0};

    Stars() = default;
    Stars(const Stars& other) : Behaviour(other), StarsValues(other) {}

    // The first choice since the last enabling lights the stars up to `star`; later ones are ignored.
    void Select(Star& star);
    void RateValidation();

    void OnEnabled() override;
};

class SelectStarButton;

struct StarValues
{
    Platform::Handle<Stars> stars;
    Platform::Handle<SelectStarButton> selectStarButton;

    friend bool operator==(const StarValues&, const StarValues&) = default;
};

class Star : public Platform::Behaviour, public StarValues
{
public:
    Star() = default;
    Star(const Star& other) : Behaviour(other), StarValues(other) {}

    // Declared by the design; nothing uses it.
    static inline bool starsSelectionInProgress{false};

    bool Selected() const;
    void SetSelected(bool on);
};

struct SelectStarButtonValues
{
    Platform::Handle<Star> star;

    friend bool operator==(const SelectStarButtonValues&, const SelectStarButtonValues&) = default;
};

class SelectStarButton : public ToggleButton, public SelectStarButtonValues
{
public:
    SelectStarButton() = default;
    SelectStarButton(const SelectStarButton& other) : ToggleButton(other), SelectStarButtonValues(other) {}

    void OnValueChange(bool value) override;
    void OnEnabled() override;
    void OnDisabled() override;
};

// The pop-up a button opens or closes.
struct RatePopUpReference
{
    Platform::Handle<RatePopUp> popUp;

    friend bool operator==(const RatePopUpReference&, const RatePopUpReference&) = default;
};

// Opens the pop-up whenever the rate manager asks to rate.
class OpenRatePopUp : public Platform::Behaviour, public RatePopUpReference
{
public:
    OpenRatePopUp() = default;
    OpenRatePopUp(const OpenRatePopUp& other) : Behaviour(other), RatePopUpReference(other) {}

    void OnStarted() override;
    void OnDestroyed() override;

private:
    Platform::ListenerId m_listener{0};
    bool m_listening{false};
};

struct CloseRatePopUpValues
{
    float canCloseDelay{2.0f};

    friend bool operator==(const CloseRatePopUpValues&, const CloseRatePopUpValues&) = default;
};

class CloseRatePopUp : public MenuButton, public RatePopUpReference, public CloseRatePopUpValues
{
public:
    float elapsedTimeSinceEnable{0.0f};
    bool canClose{false};

    CloseRatePopUp() = default;
    CloseRatePopUp(const CloseRatePopUp& other)
        : MenuButton(other), RatePopUpReference(other), CloseRatePopUpValues(other)
    {
    }

    void OnClick() override;
    void OnEnabled() override;
    void OnFrame() override;
};

} // namespace GameFramework::SimpleGame::Rate
