#pragma once
// A banner view: loads, then stays on screen (at its position) until hidden or destroyed.

#include <memory>
#include <string>

#include "platform/services/AdUnit.h"

namespace Platform
{

class AdBanner final : public AdUnit
{
public:
    static std::shared_ptr<AdBanner> Create(std::string unitId, AdSize size, AdPosition position);

    void Load(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    AdSize Size() const { return m_size; }
    AdPosition Position() const { return m_position; }
    // Shown and not hidden; it is drawn once it has loaded too.
    bool IsVisible() const { return m_visible && !IsDestroyed(); }

private:
    AdBanner(std::string unitId, AdSize size, AdPosition position)
        : AdUnit(AdFormat::Banner, std::move(unitId)), m_size(size), m_position(position)
    {
    }

    AdSize m_size;
    AdPosition m_position;
    bool m_visible{true};
};

} // namespace Platform
