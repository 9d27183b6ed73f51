#pragma once
// A polyline through its positions, in world space or in its object's space, with a width and a
// colour that run from the start to the end of the line; with loop the last point joins the first.

#include <span>
#include <vector>

#include "platform/core/DesignerValues.h"
#include "platform/render/Renderer.h"

namespace Platform
{

struct LineRendererValues
{
    std::vector<Vector3> m_positions;
    float m_startWidth{1.0f};
    float m_endWidth{1.0f};
    float m_widthMultiplier{1.0f};
    Color m_startColor{Color::White()};
    Color m_endColor{Color::White()};
    bool m_useWorldSpace{true};
    bool m_loop{false};

    friend bool operator==(const LineRendererValues&, const LineRendererValues&) = default;
};

class LineRenderer : public Renderer, private LineRendererValues
{
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer& other) : Renderer(other), LineRendererValues(other) {}

    int PositionCount() const { return static_cast<int>(m_positions.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    // An index outside the points reads the origin / is ignored (logged).
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    void SetPositions(std::span<const Vector3> positions)
    {
        m_positions.assign(positions.begin(), positions.end());
    }
    const std::vector<Vector3>& Positions() const { return m_positions; }

    float StartWidth() const { return m_startWidth; }
    void SetStartWidth(float width) { m_startWidth = width; }
    float EndWidth() const { return m_endWidth; }
    void SetEndWidth(float width) { m_endWidth = width; }
    float WidthMultiplier() const { return m_widthMultiplier; }
    void SetWidthMultiplier(float multiplier) { m_widthMultiplier = multiplier; }
    Color StartColor() const { return m_startColor; }
    void SetStartColor(Color color) { m_startColor = color; }
    Color EndColor() const { return m_endColor; }
    void SetEndColor(Color color) { m_endColor = color; }
    bool UseWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool world) { m_useWorldSpace = world; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }

    // The point in world space, whichever space the line uses.
    Vector3 WorldPosition(int index) const;
    Bounds GetBounds() const override;

protected:
    bool HasContent() const override { return m_positions.size() >= 2; }

private:
    friend struct Platform::DesignerAccess;
};

} // namespace Platform
