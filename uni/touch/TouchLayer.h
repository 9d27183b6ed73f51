#pragma once
// Touch layers by name: a layer's id is its place from the bottom (0), and a controller on a
// higher layer is served before those below. The registry creates itself on first use.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace UniButton
{

struct TouchLayerValues
{
    std::unordered_map<std::string, int> touchLayerIDByName;
    // Bottom first; an entry's index is its id.
    std::vector<std::string> touchLayerNames;

    friend bool operator==(const TouchLayerValues&, const TouchLayerValues&) = default;
};

class TouchLayer : public Platform::Component, public TouchLayerValues
{
public:
    TouchLayer() = default;
    TouchLayer(const TouchLayer& other) : Platform::Component(other), TouchLayerValues(other) {}
    // The name of the object made when the registry is first needed.
    static constexpr std::string_view OBJECT_NAME = "TouchLayer";

    static inline Platform::Handle<TouchLayer> ms_oInstance;

    // The live registry, made on an object of its own when there is none.
    static TouchLayer& Instance();

    // -1 for an unknown name.
    static int TouchLayerNameToID(std::string_view name);
    // Empty for an id outside the list.
    static std::string TouchLayerIDToName(int id);
    // Moves the name to the top when it is already listed.
    static void AddLayerOnTop(std::string_view name);
    // The layers above it move down by one.
    static void RemoveLayer(std::string_view name);

    void OnCreated() override;
};

} // namespace UniButton
