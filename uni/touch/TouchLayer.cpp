/*
 * Keeps the same layers in two forms, a list of names in order and a map from name to id, which
 * must change together. Adding and removing update both, and lookups in either direction read one
 * of them through Instance().
 */
#include "uni/touch/TouchLayer.h"

#include <cstddef>

#include "platform/core/SingleInstance.h"
#include "uni/SingletonClaim.h"

namespace UniButton
{

TouchLayer& TouchLayer::Instance()
{
    return Platform::InstanceOrCreate(ms_oInstance, OBJECT_NAME);
}

void TouchLayer::OnCreated()
{
    Uni::ClaimSingleton(ms_oInstance, *this);
}

int TouchLayer::TouchLayerNameToID(std::string_view name)
{
    const TouchLayer& layers = Instance();
    const auto found = layers.touchLayerIDByName.find(std::string(name));
    return found == layers.touchLayerIDByName.end() ? -1 : found->second;
}

std::string TouchLayer::TouchLayerIDToName(int id)
{
    const TouchLayer& layers = Instance();
    if (id < 0 || id >= static_cast<int>(layers.touchLayerNames.size()))
    {
        return {};
    }
    return layers.touchLayerNames[static_cast<std::size_t>(id)];
}

void TouchLayer::AddLayerOnTop(std::string_view name)
{
    // Removing first keeps a name from being listed twice. With A, B, C, adding A shifts B to 0
    // and C to 1, then puts A at 2.
    RemoveLayer(name);
    TouchLayer& layers = Instance();
    layers.touchLayerNames.emplace_back(name);
    layers.touchLayerIDByName[std::string(name)] = static_cast<int>(layers.touchLayerNames.size()) - 1;
}

void TouchLayer::RemoveLayer(std::string_view name)
{
    TouchLayer& layers = Instance();
    const auto found = layers.touchLayerIDByName.find(std::string(name));
    if (found == layers.touchLayerIDByName.end())
    {
        return;
    }
    // Copied before the erase, which invalidates the iterator.
    const int removedId = found->second;
    layers.touchLayerIDByName.erase(found);
    layers.touchLayerNames.erase(layers.touchLayerNames.begin() + removedId);
    for (auto& [layerName, id] : layers.touchLayerIDByName)
    {
        if (id > removedId)
        {
            --id;
        }
    }
}

} // namespace UniButton
