#pragma once
// Writes down what buttons and touch controllers raise, as "<frame> <what>" lines (with the
// watched object's label in front when several are watched), so a test compares one list:
//   down, up, click, hold, toggle on / toggle off, state / state cancel, enable, swipe on / swipe off.

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "uni/button/Button.h"
#include "uni/tests/TouchScript.h"
#include "uni/touch/TouchButtonController.h"

namespace UniTesting
{

class ButtonJournal
{
public:
    // Frames are read from the script; without one every line has frame 0.
    explicit ButtonJournal(const TouchScript* script = nullptr) : m_script(script) {}
    ButtonJournal(const ButtonJournal&) = delete;
    ButtonJournal& operator=(const ButtonJournal&) = delete;
    ~ButtonJournal()
    {
        for (const auto& unsubscribe : m_unsubscribe)
        {
            unsubscribe();
        }
    }

    std::vector<std::string> lines;

    void Watch(UniButton::Button& button, const std::string& label = {})
    {
        ListenPlain(button, button.onDown, label + "down");
        ListenPlain(button, button.onUp, label + "up");
        ListenPlain(button, button.onClick, label + "click");
        ListenPlain(button, button.onHold, label + "hold");
        ListenPlain(button, button.onEnable, label + "enable");
        Listen(button, button.onToggle,
               [this, label](bool on) { Write(label + (on ? "toggle on" : "toggle off")); });
        Listen(button, button.onStateChange,
               [this, label](UniButton::Button&, bool canceled)
               { Write(label + (canceled ? "state cancel" : "state")); });
    }
    void Watch(UniButton::TouchButtonController& controller, const std::string& label = {})
    {
        Listen(controller, controller.onSwipe,
               [this, label](bool on) { Write(label + (on ? "swipe on" : "swipe off")); });
    }

    void Write(const std::string& what)
    {
        lines.push_back(std::to_string(m_script ? m_script->Frame() : 0) + " " + what);
    }
    // The lines so far, then forgets them.
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(lines);
        return taken;
    }

private:
    template <class Owner> void ListenPlain(Owner& owner, Platform::Event<>& event, std::string what)
    {
        Listen(owner, event, [this, what] { Write(what); });
    }
    template <class Owner, class... Args>
    void Listen(Owner& owner, Platform::Event<Args...>& event,
                std::type_identity_t<std::function<void(Args...)>> callback)
    {
        const Platform::ListenerId id = event.Add(std::move(callback));
        const Platform::Handle<Owner> handle(owner);
        Platform::Event<Args...>* raw = &event;
        m_unsubscribe.push_back(
            [handle, raw, id]
            {
                if (handle)
                {
                    raw->Remove(id);
                }
            });
    }

    const TouchScript* m_script;
    std::vector<std::function<void()>> m_unsubscribe;
};

} // namespace UniTesting
