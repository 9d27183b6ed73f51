#pragma once
// Base of every component the front end draws in the world. A renderer has the component's
// enabled flag, a sorting layer and order (higher orders drawn on top within a layer), a shared
// material with an optional instance of its own, an optional property block, and world bounds.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"
#include "platform/math/Math.h"
#include "platform/render/Material.h"

namespace Platform
{

struct RendererValues
{
    static constexpr std::string_view DEFAULT_SORTING_LAYER = "Default";

    std::string m_sortingLayerName{DEFAULT_SORTING_LAYER};
    int m_sortingOrder{0};
    std::shared_ptr<Material> m_material;
    MaterialPropertyBlock m_block;

    friend bool operator==(const RendererValues&, const RendererValues&) = default;
};

class Renderer : public Component, private RendererValues
{
public:
    static constexpr std::string_view DEFAULT_SORTING_LAYER = RendererValues::DEFAULT_SORTING_LAYER;

    const std::string& SortingLayerName() const { return m_sortingLayerName; }
    void SetSortingLayerName(std::string_view name) { m_sortingLayerName = name; }
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    const std::shared_ptr<Material>& SharedMaterial() const { return m_material; }
    // Drops any instance of its own: the renderer shows the given material from now on.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    // This renderer's own copy of its material, made on the first call (an empty material when it
    // has none). Changing it touches no other renderer.
    const std::shared_ptr<Material>& GetMaterial();
    bool HasOwnMaterial() const { return m_ownsMaterial; }

    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_block = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = m_block; }
    bool HasPropertyBlock() const { return !m_block.IsEmpty(); }
    const MaterialPropertyBlock& PropertyBlock() const { return m_block; }

    // World-space box around what is drawn; an empty box at the object's position when nothing is.
    virtual Bounds GetBounds() const;
    // Approximate: enabled, on an active object, and with something to draw. The front end's
    // cameras decide what really lands on screen.
    bool IsVisible() const;

protected:
    Renderer() = default;
    // A copy shares the material (its instance too): the copy makes its own on first GetMaterial.
    Renderer(const Renderer& other);

    virtual bool HasContent() const { return true; }
    // Local box transformed by the object's matrix into a world-aligned box.
    Bounds WorldBounds(const Bounds& local) const;

private:
    friend struct DesignerAccess;
    // The material is this renderer's own instance.
    bool m_ownsMaterial{false};
};

} // namespace Platform
