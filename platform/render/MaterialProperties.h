#pragma once
// Named shader values: colours, floats, ints, vectors and textures. Materials hold them, and so
// do property blocks, which a renderer lays over its material without copying it.
// A property is named by a string or by the id PropertyToID gives for that string; ids stay valid
// for the whole process, so code may keep them in statics.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Texture2D.h"

namespace Platform
{

class ShaderProperty
{
public:
    ShaderProperty(int id) : m_id(id) {}
    ShaderProperty(std::string_view name);
    ShaderProperty(const char* name) : ShaderProperty(std::string_view(name)) {}
    ShaderProperty(const std::string& name) : ShaderProperty(std::string_view(name)) {}
    int Id() const { return m_id; }

    // The same id for the same name, from the first call on.
    static int PropertyToID(std::string_view name);
    // The name behind an id; empty for an id never handed out.
    static std::string_view NameOf(int id);

private:
    int m_id;
};

enum class ShaderPropertyType
{
    Color,
    Float,
    Int,
    Vector,
    Texture,
};

class MaterialProperties
{
public:
    // Reading a property that was never set gives white, 0, a zero vector or no texture.
    Color GetColor(ShaderProperty property) const;
    void SetColor(ShaderProperty property, Color color);
    float GetFloat(ShaderProperty property) const;
    void SetFloat(ShaderProperty property, float value);
    int GetInt(ShaderProperty property) const;
    void SetInt(ShaderProperty property, int value);
    Vector4 GetVector(ShaderProperty property) const;
    void SetVector(ShaderProperty property, Vector4 value);
    std::shared_ptr<Texture2D> GetTexture(ShaderProperty property) const;
    void SetTexture(ShaderProperty property, std::shared_ptr<Texture2D> texture);

    bool HasProperty(ShaderProperty property) const { return Find(property.Id()) != nullptr; }
    int PropertyCount() const { return static_cast<int>(m_values.size()); }
    void ClearProperties() { m_values.clear(); }
    // Takes over every value of other (values of its own that other lacks stay).
    void CopyPropertiesFrom(const MaterialProperties& other);

    // Changes with every write, so the front end knows what to upload again.
    std::uint32_t PropertiesVersion() const { return m_version; }

    // The same values in the same order (the version is not compared).
    friend bool operator==(const MaterialProperties& a, const MaterialProperties& b)
    {
        return a.m_values == b.m_values;
    }

private:
    struct Value
    {
        int id;
        ShaderPropertyType type;
        Vector4 number;
        std::shared_ptr<Texture2D> texture;

        friend bool operator==(const Value&, const Value&) = default;
    };
    const Value* Find(int id) const;
    Value& Slot(int id, ShaderPropertyType type);

    std::vector<Value> m_values;
    std::uint32_t m_version{0};
};

// Per-renderer overrides of material values.
class MaterialPropertyBlock : public MaterialProperties
{
public:
    bool IsEmpty() const { return PropertyCount() == 0; }
    void Clear() { ClearProperties(); }
};

} // namespace Platform
