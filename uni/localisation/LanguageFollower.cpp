/*
 * Keeps a component's display in step with the selected language. Enabling adds a listener and
 * catches up on a change missed while disabled; both paths go through Show, which records the code
 * before the derived class displays it.
 */
#include "uni/localisation/LanguageFollower.h"

#include "platform/core/Object.h"
#include "uni/localisation/Language.h"
#include "uni/localisation/Localisation.h"

namespace UniLocalisation
{

void LanguageFollower::OnEnabled()
{
    // Zero means no listener, so enabling twice does not register twice.
    if (m_listener == 0)
    {
        m_listener = Language::onLanguageChange.Add(this,
                                                    [self = Platform::Handle<LanguageFollower>(this)]
                                                    {
                                                        if (self)
                                                        {
                                                            self->Show();
                                                        }
                                                    });
    }
    // The noted code starts empty, so the first enabling shows the component whenever a non-empty
    // code is selected.
    if (m_shownLanguageCode != Localisation::SelectedLanguageCode())
    {
        Show();
    }
}

void LanguageFollower::OnDisabled()
{
    if (m_listener != 0)
    {
        Language::onLanguageChange.Remove(m_listener);
        m_listener = 0;
    }
}

void LanguageFollower::Show()
{
    m_shownLanguageCode = Localisation::SelectedLanguageCode();
    ShowLanguage();
}

} // namespace UniLocalisation
