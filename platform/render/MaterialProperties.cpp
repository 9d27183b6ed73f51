/*
 * Stores shader values in a flat list keyed by integer ids, and interns property names into those
 * ids. A name turns into an id when a ShaderProperty is built; getters then look the id up with
 * Find and fall back to a default, while setters go through Slot, which finds or adds the entry
 * and raises the version. The name table is one per process and is shared by every property set.
 */
#include "platform/render/MaterialProperties.h"

namespace Platform
{

namespace
{
// Interned names; never cleared, since code keeps ids in statics across scenes and tests.
std::vector<std::string>& Names()
{
    static std::vector<std::string> s_names;
    return s_names;
}
} // namespace

ShaderProperty::ShaderProperty(std::string_view name) : m_id(PropertyToID(name)) {}

int ShaderProperty::PropertyToID(std::string_view name)
{
    auto& names = Names();
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        if (names[i] == name)
        {
            // Ids are the position plus one, so the first name gets 1, the second 2, and 0 names
            // nothing.
            return static_cast<int>(i) + 1;
        }
    }
    names.emplace_back(name);
    return static_cast<int>(names.size());
}

std::string_view ShaderProperty::NameOf(int id)
{
    const auto& names = Names();
    if (id < 1 || id > static_cast<int>(names.size()))
    {
        return {};
    }
    return names[static_cast<std::size_t>(id - 1)];
}

const MaterialProperties::Value* MaterialProperties::Find(int id) const
{
    for (const Value& v : m_values)
    {
        if (v.id == id)
        {
            return &v;
        }
    }
    return nullptr;
}

MaterialProperties::Value& MaterialProperties::Slot(int id, ShaderPropertyType type)
{
    // Raised even when the value written equals the old one, so a repeated write still counts as a
    // change.
    ++m_version;
    for (Value& v : m_values)
    {
        if (v.id == id)
        {
            // The last write decides the type; the getters do not check it.
            v.type = type;
            return v;
        }
    }
    // The returned reference lasts only until the next new entry, as push_back may move the list.
    m_values.push_back(Value{id, type, Vector4{}, nullptr});
    return m_values.back();
}

Color MaterialProperties::GetColor(ShaderProperty property) const
{
    const Value* v = Find(property.Id());
    return v ? Color(v->number) : Color::White();
}

void MaterialProperties::SetColor(ShaderProperty property, Color color)
{
    Slot(property.Id(), ShaderPropertyType::Color).number = Vector4(color);
}

float MaterialProperties::GetFloat(ShaderProperty property) const
{
    const Value* v = Find(property.Id());
    return v ? v->number.x : 0.0f;
}

void MaterialProperties::SetFloat(ShaderProperty property, float value)
{
    Slot(property.Id(), ShaderPropertyType::Float).number = Vector4(value, 0.0f, 0.0f, 0.0f);
}

int MaterialProperties::GetInt(ShaderProperty property) const
{
    const Value* v = Find(property.Id());
    // Ints are kept as floats in x, hence the rounding back.
    return v ? Mathf::RoundToInt(v->number.x) : 0;
}

void MaterialProperties::SetInt(ShaderProperty property, int value)
{
    Slot(property.Id(), ShaderPropertyType::Int).number =
        Vector4(static_cast<float>(value), 0.0f, 0.0f, 0.0f);
}

Vector4 MaterialProperties::GetVector(ShaderProperty property) const
{
    const Value* v = Find(property.Id());
    return v ? v->number : Vector4{};
}

void MaterialProperties::SetVector(ShaderProperty property, Vector4 value)
{
    Slot(property.Id(), ShaderPropertyType::Vector).number = value;
}

std::shared_ptr<Texture2D> MaterialProperties::GetTexture(ShaderProperty property) const
{
    const Value* v = Find(property.Id());
    return v ? v->texture : nullptr;
}

void MaterialProperties::SetTexture(ShaderProperty property, std::shared_ptr<Texture2D> texture)
{
    Slot(property.Id(), ShaderPropertyType::Texture).texture = std::move(texture);
}

void MaterialProperties::CopyPropertiesFrom(const MaterialProperties& other)
{
    for (const Value& v : other.m_values)
    {
        // Entries new to this set are appended in other's order, which matters because equality
        // compares the lists in order.
        Value& mine = Slot(v.id, v.type);
        mine.number = v.number;
        mine.texture = v.texture;
    }
}

} // namespace Platform
