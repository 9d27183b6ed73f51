#pragma once
// The rate-us pop-up: a Rate button that reports the choice and opens the app's store page, and a
// close button. Its object is the pop-up: shown and hidden by activating it.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class MyRate : public Platform::Behaviour
{
public:
    static constexpr const char* TYPE_NAME = "MyRate";

    // May be empty.
    static inline Platform::Handle<MyRate> instance;

    // The registered pop-up; when there is none, the first one in the loaded scenes (maybe none).
    static MyRate* GetInstance();

    void OnCreated() override;
    void OnStarted() override;

    void Show();
    void CloseRate();
    // Rate button: the hub's rating report and store page, then closed.
    void Rate();
};
