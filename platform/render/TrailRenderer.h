#pragma once
// A trail left behind its object as it moves: while emitting, a point is added once the object has
// moved at least the minimum vertex distance from the last point, and every point fades out of the
// trail `time` seconds of game time after it was added. Points are in world space.

#include <vector>

#include "platform/core/DesignerValues.h"
#include "platform/render/Renderer.h"

namespace Platform
{

struct TrailRendererValues
{
    float m_time{5.0f};
    float m_startWidth{1.0f};
    float m_endWidth{1.0f};
    Color m_startColor{Color::White()};
    Color m_endColor{Color::White()};
    float m_minVertexDistance{0.1f};
    bool m_emitting{true};

    friend bool operator==(const TrailRendererValues&, const TrailRendererValues&) = default;
};

class TrailRenderer : public Renderer, private TrailRendererValues
{
public:
    TrailRenderer() = default;
    // A copy starts without points.
    TrailRenderer(const TrailRenderer& other) : Renderer(other), TrailRendererValues(other) {}

    float Time() const { return m_time; }
    void SetTime(float seconds) { m_time = seconds; }
    float StartWidth() const { return m_startWidth; }
    void SetStartWidth(float width) { m_startWidth = width; }
    float EndWidth() const { return m_endWidth; }
    void SetEndWidth(float width) { m_endWidth = width; }
    Color StartColor() const { return m_startColor; }
    void SetStartColor(Color color) { m_startColor = color; }
    Color EndColor() const { return m_endColor; }
    void SetEndColor(Color color) { m_endColor = color; }
    float MinVertexDistance() const { return m_minVertexDistance; }
    void SetMinVertexDistance(float distance) { m_minVertexDistance = distance; }
    bool Emitting() const { return m_emitting; }
    void SetEmitting(bool emitting) { m_emitting = emitting; }

    void Clear() { m_points.clear(); }
    int PositionCount() const { return static_cast<int>(m_points.size()); }
    // Oldest first; the origin for an index outside the trail.
    Vector3 GetPosition(int index) const;

    // Ages the points by the game-time step and samples the object's position. The render module
    // calls it once a frame.
    void Advance(float deltaSeconds);

    void OnCreated() override;
    Bounds GetBounds() const override;

protected:
    bool HasContent() const override { return m_points.size() >= 2; }

private:
    struct Point
    {
        Vector3 position;
        float birth;
    };

    std::vector<Point> m_points;
    float m_clock{0.0f};

    friend struct Platform::DesignerAccess;
};

} // namespace Platform
