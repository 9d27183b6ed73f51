#pragma once
// The promotion of the maker's other apps: a fixed set of on-screen slots (small icon-and-name
// buttons in the hub and over the games), of which the hub and the games choose the one shown.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Platform
{
class SceneObject;
}

class MyAds : public Platform::Behaviour
{
public:
    static constexpr const char* TYPE_NAME = "MyAds";

    static constexpr int _SHOW_TOP_RIGHT = 0;
    static constexpr int _SHOW_MIDLE_RIGHT = 1;
    static constexpr int _SHOW_MIDLE_MAIN = 2;

    static inline Platform::Handle<MyAds> instance;
    // The one timer of the per-frame step.
    static inline float _timeRefesh = 0.0f;

    // Number of records of the promotion list; 0 while no list is loaded.
    int _numberAds{0};
    // The slots, by slot number; each has the icon image as child 0 and the name text as child 1.
    std::vector<Platform::Handle<Platform::SceneObject>> _WERE_APP_APPEAR;

    // The registered instance; when there is none, the first one in the loaded scenes.
    static MyAds* GetInstance();

    void OnCreated() override;

    // Slot n visible, every other hidden, at once.
    void Show(int n);
    // Slots before n hidden at once, slot n shown one frame later (in the scene being loaded), the
    // slots after n hidden then. With n outside the slots every slot is hidden at once.
    void ShowDelay(int n);
    Platform::Routine ShowDelayIE(int n);
    void HideAll();
    // Slot n hidden, every other visible.
    void Hide(int n);

    // Whether slot n is the one asked for (it is on screen while the promotion has something to show).
    bool IsSlotShown(int n) const;
    int SlotCount() const { return static_cast<int>(_WERE_APP_APPEAR.size()); }

private:
    void SetSlotShown(int n, bool shown);
    // Puts slot n on screen or takes it off, as asked.
    void ApplySlot(int n);

    std::vector<bool> m_slotShown;
};
