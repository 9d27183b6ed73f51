#pragma once
// Keeps the world text of its object in a letter case: from its first update on, after every
// frame's updates.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/TextMesh.h"
#include "uni/localisation/TextCase.h"

namespace UniLocalisation
{

struct TextMeshCaseValues
{
    ETextCase textCase{ETextCase::Free};
    Platform::Handle<Platform::TextMesh> textMesh;

    friend bool operator==(const TextMeshCaseValues&, const TextMeshCaseValues&) = default;
};

class TextMeshCase : public Platform::Behaviour, public TextMeshCaseValues
{
public:
    TextMeshCase() = default;
    TextMeshCase(const TextMeshCase& other) : Platform::Behaviour(other), TextMeshCaseValues(other) {}

    void ApplyConstraint();

    void OnCreated() override;
    void OnStarted() override { ApplyConstraint(); }
    void OnLateFrame() override { ApplyConstraint(); }

private:
    // Reused so that a steady text costs no allocation.
    std::string m_buffer;
};

} // namespace UniLocalisation
