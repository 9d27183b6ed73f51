#pragma once
// A material: a shader name, a render queue and named shader values. Materials are shared data
// (std::shared_ptr<Material>): every renderer that holds the same material shows a change to it.
// A renderer's own instance (Renderer::GetMaterial) is a copy that only that renderer uses.

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/MaterialProperties.h"

namespace Platform
{

class Material : public MaterialProperties
{
public:
    static constexpr std::string_view COLOR = "_Color";
    static constexpr std::string_view MAIN_TEXTURE = "_MainTex";
    static constexpr std::string_view DEFAULT_SHADER = "Sprites/Default";
    // Opaque geometry; transparent things use 3000 and are drawn after it.
    static constexpr int GEOMETRY_QUEUE = 2000;
    static constexpr int TRANSPARENT_QUEUE = 3000;

    explicit Material(std::string_view shaderName = DEFAULT_SHADER, std::string_view name = {});
    static std::shared_ptr<Material> Create(std::string_view shaderName = DEFAULT_SHADER,
                                            std::string_view name = {})
    {
        return std::make_shared<Material>(shaderName, name);
    }
    // An instance: the same shader, queue and values under the name "<name> (Instance)".
    static std::shared_ptr<Material> InstanceOf(const Material& source);

    const std::string& Name() const { return m_name; }
    void SetName(std::string_view name) { m_name = name; }
    const std::string& ShaderName() const { return m_shaderName; }
    void SetShaderName(std::string_view shaderName) { m_shaderName = shaderName; }
    int RenderQueue() const { return m_renderQueue; }
    void SetRenderQueue(int queue) { m_renderQueue = queue; }

    // "_Color" and "_MainTex".
    Color GetMainColor() const { return GetColor(COLOR); }
    void SetMainColor(Color color) { SetColor(COLOR, color); }
    std::shared_ptr<Texture2D> MainTexture() const { return GetTexture(MAIN_TEXTURE); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture(MAIN_TEXTURE, std::move(texture)); }

private:
    std::string m_name;
    std::string m_shaderName;
    int m_renderQueue{GEOMETRY_QUEUE};
};

} // namespace Platform
