/*
 * Builds materials and copies them into named instances.
 */
#include "platform/render/Material.h"

namespace Platform
{

namespace
{
constexpr std::string_view INSTANCE_SUFFIX = " (Instance)";
}

Material::Material(std::string_view shaderName, std::string_view name)
    : m_name(name), m_shaderName(shaderName)
{
}

std::shared_ptr<Material> Material::InstanceOf(const Material& source)
{
    // The copy takes over queue and values, but its textures are shared pointers to the same
    // objects.
    auto copy = std::make_shared<Material>(source);
    copy->m_name = source.m_name + std::string(INSTANCE_SUFFIX);
    return copy;
}

} // namespace Platform
