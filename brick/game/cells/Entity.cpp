#include "brick/game/cells/Entity.h"

namespace Talvor
{

void Entity::OnCreated()
{
    CollectProviders();
}

void Entity::CollectProviders()
{
    m_providerDict = {};
    std::vector<Platform::Component*> components;
    GetSceneObject().GetComponentsInChildren<Platform::Component>(components, true);
    for (Platform::Component* component : components)
    {
        if (const auto* provider = dynamic_cast<const IProvider*>(component))
        {
            const auto index = static_cast<std::size_t>(provider->Type());
            if (index < m_providerDict.size() && !m_providerDict[index])
            {
                m_providerDict[index] = component;
            }
        }
    }
}

std::int32_t Entity::GetValue(ProviderType type) const
{
    const auto index = static_cast<std::size_t>(type);
    if (index >= m_providerDict.size())
    {
        return 0;
    }
    const auto* provider = dynamic_cast<const IProvider*>(m_providerDict[index].Get());
    return provider ? provider->Value() : 0;
}

} // namespace Talvor
