/*
 * Draws a whole frame through SDL: the view of each enabled camera, then the root canvases, then
 * the ad panel, in window coordinates with y running down. Shapes are gathered as vertices in one
 * pending batch, which Begin draws when the texture or opacity changes; code that goes to the
 * renderer directly, such as clips, rectangle fills and text copies, calls Flush first so that
 * paint order holds. Textures, fonts, rendered texts and mesh analyses are cached across frames,
 * while vectors such as m_points and m_items are scratch space overwritten by the next user.
 */
#include "platform/frontend/Painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Screen.h"
#include "platform/net/DecodedImage.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TrailRenderer.h"
#include "platform/services/AdBanner.h"
#include "platform/services/AdSimulator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Platform::FrontEnd
{

namespace
{
constexpr const char* FONT_PATHS[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
};
// A threshold for TrimTextCache rather than a hard cap: texts still in use stay even when there
// are more of them.
constexpr std::size_t MAX_CACHED_TEXTS = 600;
constexpr std::size_t MAX_MESH_SHAPES = 512;
// Five segments need six points, so a rounded rectangle has 24 points in all.
constexpr int CORNER_SEGMENTS = 5;
// Corner radius as a share of the shorter side: a 100 by 50 rectangle gets a radius of 9.
constexpr float CORNER_FRACTION = 0.18f;

constexpr const char* BANNER_TEXT = "Ad banner (simulated)";
constexpr const char* VIDEO_TITLE = "Rewarded video (simulated)";
constexpr const char* INTERSTITIAL_TITLE = "Advertisement (simulated)";
constexpr const char* VIDEO_STATUS = "Reward in %d s";
constexpr const char* INTERSTITIAL_STATUS = "Closes in %d s";
constexpr const char* CLOSE_MARK = "X";
// Two triangles sharing the diagonal from corner 0 to corner 2. Corners must therefore be passed
// in order around the quad; the callers use bottom-left, top-left, top-right, bottom-right.
constexpr int QUAD_INDICES[6] = {0, 1, 2, 0, 2, 3};

// The position of a name in this list is its drawing rank, back to front. The list is a function
// static, so all painters share it.
std::vector<std::string>& SortingLayerOrder()
{
    static std::vector<std::string> s_order{"Background", "Default", "Foreground"};
    return s_order;
}

int SortingLayerIndex(std::string_view name)
{
    std::vector<std::string>& order = SortingLayerOrder();
    auto it = std::find(order.begin(), order.end(), name);
    if (it != order.end())
    {
        return static_cast<int>(it - order.begin());
    }
    // An unknown name goes to the end, so it draws in front of the layers known so far and keeps
    // that rank until SetSortingLayers replaces the list.
    order.emplace_back(name);
    return static_cast<int>(order.size()) - 1;
}

SDL_Color ToSdl(Color c)
{
    // Adding a half before the cast rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128. The clamp
    // comes first because values outside 0 to 1 would not fit the byte.
    auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

SDL_FPoint ToPoint(Vector2 v)
{
    return SDL_FPoint{v.x, v.y};
}
} // namespace

// Works on a view so that TextTexture can look a text up without building a string. Size and wrap
// width are mixed in because the same words at another size or width are a different texture.
std::size_t Painter::TextKeyHash::operator()(const TextKeyView& k) const
{
    return std::hash<std::string_view>{}(k.text) ^ (static_cast<std::size_t>(k.size) * 1315423911u) ^
           (static_cast<std::size_t>(k.wrap) << 20);
}

// Names run from back to front. A layer that is still used but left out here is appended again by
// SortingLayerIndex, in front of the others.
void Painter::SetSortingLayers(std::vector<std::string> names)
{
    SortingLayerOrder() = std::move(names);
}

// The first font path that can be read wins; the font itself is opened later, once per pixel size,
// by FontOfSize. The renderer is borrowed: the destructor frees textures made with it but not the
// renderer, which must therefore outlive the painter.
Painter::Painter(SDL_Renderer* renderer) : m_renderer(renderer)
{
    for (const char* path : FONT_PATHS)
    {
        if (std::ifstream(path).good())
        {
            m_fontPath = path;
            break;
        }
    }
    if (m_fontPath.empty())
    {
        Log::Warning("No DejaVu font found; texts are not drawn.");
    }
}

Painter::~Painter()
{
    for (auto& [texture, picture] : m_textures)
    {
        SDL_DestroyTexture(picture.texture);
    }
    for (auto& [name, picture] : m_files)
    {
        // A null entry stands for a name PictureFile looked for without success.
        if (picture)
        {
            SDL_DestroyTexture(picture->texture);
        }
    }
    for (auto& [key, entry] : m_texts)
    {
        if (entry.texture)
        {
            SDL_DestroyTexture(entry.texture);
        }
    }
    for (auto& [size, font] : m_fonts)
    {
        TTF_CloseFont(font);
    }
}

// ---------------------------------------------------------------------------------------------
// Frame

void Painter::DrawFrame()
{
    // The caches measure age with this counter: TextTexture stamps entries with it and ShapeOf
    // compares it to see whether a mesh has held still. It has to advance before anything is
    // drawn.
    ++m_frame;
    m_stats = FrameStats{};
    // ToWindow flips y with this value, so it is read before the first projection and stays the
    // same for the whole frame.
    m_screenHeight = Screen::Height();
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    // Clears the whole target, so parts that no camera covers stay black instead of showing the
    // previous frame.
    SDL_RenderClear(m_renderer);

    Camera::AllCameras(m_cameras);
    for (Camera* camera : m_cameras)
    {
        if (camera && camera->IsActiveAndEnabled())
        {
            DrawCamera(*camera);
        }
    }
    // The last camera's clip would otherwise cut the canvases to that camera's rectangle.
    SetClip(nullptr);

    UI::Canvas::ForceUpdateCanvases();
    UI::Canvas::RootCanvases(m_canvases);
    for (UI::Canvas* canvas : m_canvases)
    {
        if (canvas && canvas->IsActiveAndEnabled())
        {
            DrawCanvas(*canvas);
        }
    }
    SetClip(nullptr);
    DrawAdOverlay();
    // Shapes still waiting in the batch would be missing from this frame without this last flush.
    Flush();
    // Trimming waits until drawing is over, when no TextEntry pointer handed out by TextTexture is
    // in use any more.
    TrimTextCache();
}

// Turns a screen point with y up into a window point with y down, dropping z. On a screen 600
// high, y = 100 becomes 500.
Vector2 Painter::ToWindow(Vector3 screen) const
{
    return {screen.x, static_cast<float>(m_screenHeight) - screen.y};
}

// ---------------------------------------------------------------------------------------------
// Batches

void Painter::Submit(SDL_Texture* texture, bool opaque, const SDL_Vertex* vertices, int vertexCount,
                     const int* indices, int indexCount)
{
    // Must come before the vertex count is read, as it may flush and empty the vectors.
    Begin(texture, opaque);
    const int base = static_cast<int>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices, vertices + vertexCount);
    for (int i = 0; i < indexCount; ++i)
    {
        // A shape's indices count from its own first vertex, so they are shifted past what the
        // batch already holds: behind 4 vertices, a quad's 0 1 2 0 2 3 becomes 4 5 6 4 6 7.
        m_indices.push_back(base + indices[i]);
    }
}

void Painter::Begin(SDL_Texture* texture, bool opaque)
{
    // A texture blends as it was made to; only plain fills switch blending off.
    opaque = opaque && !texture;
    // A change of texture or opacity ends the batch, and what is pending is drawn before the new
    // shape so that it stays underneath. Shapes with the same state share one draw call.
    if (!m_vertices.empty() && (texture != m_batchTexture || opaque != m_batchOpaque))
    {
        Flush();
    }
    m_batchTexture = texture;
    m_batchOpaque = opaque;
}

void Painter::Flush()
{
    if (m_vertices.empty())
    {
        return;
    }
    // SDL takes the blend mode of untextured geometry from the renderer, where the previous draw
    // may have left another one, so it is set for each plain batch.
    if (!m_batchTexture)
    {
        SDL_SetRenderDrawBlendMode(m_renderer, m_batchOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(m_renderer, m_batchTexture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                       m_indices.data(), static_cast<int>(m_indices.size()));
    ++m_stats.drawCalls;
    m_stats.opaqueCalls += m_batchOpaque ? 1 : 0;
    m_stats.triangles += static_cast<int>(m_indices.size() / 3);
    m_vertices.clear();
    m_indices.clear();
}

// Pending shapes were submitted under the old clip, so they are drawn before it changes. Null
// removes the clip.
void Painter::SetClip(const SDL_Rect* clip)
{
    Flush();
    SDL_RenderSetClipRect(m_renderer, clip);
}

// Goes straight to the renderer, past the batch, hence the flush to keep earlier shapes below it.
// Opacity is judged after rounding to a byte, so an alpha of 0.999 already counts as opaque.
void Painter::FillRect(const SDL_Rect& rect, Color color)
{
    Flush();
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(m_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(m_renderer, &rect);
    ++m_stats.drawCalls;
    m_stats.opaqueCalls += c.a == 255 ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// World

void Painter::DrawCamera(const Camera& camera)
{
    const Rect pixels = camera.PixelRect();
    // The camera's rectangle has its origin at the bottom left and SDL's at the top left. For a
    // screen 600 high, a rectangle with y = 0 and height 300 gets its top edge at 600 - 0 - 300 =
    // 300.
    SDL_Rect clip{static_cast<int>(pixels.x), static_cast<int>(m_screenHeight - pixels.y - pixels.height),
                  static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    SetClip(&clip);
    // With other clear flags nothing is filled, so what earlier cameras drew here stays visible
    // underneath.
    if (camera.ClearFlags() == CameraClearFlags::SolidColor ||
        camera.ClearFlags() == CameraClearFlags::Skybox)
    {
        Color background = camera.BackgroundColor();
        // The background replaces what was there, even when its colour carries a lower alpha.
        background.a = 1.0f;
        FillRect(clip, background);
    }

    // The vectors are kept between calls for their capacity. They are emptied here, before the
    // loop over the roots, because that loop gathers the components of all roots into them.
    m_items.clear();
    m_renderers.clear();
    m_particles.clear();
    SceneObject::LoadedRoots(m_roots);
    for (SceneObject* root : m_roots)
    {
        root->GetComponentsInChildren<Renderer>(m_renderers);
        root->GetComponentsInChildren<ParticleSystem>(m_particles);
    }
    // Number of the item in order of collection, the last tie-break of the sort below. std::sort
    // does not keep equal items in order by itself, and overlapping items could swap places from
    // frame to frame. Renderers are numbered before particle systems.
    int sequence = 0;
    const Vector3 cameraPosition = camera.GetTransform().Position();
    const Vector3 cameraForward = camera.GetTransform().Forward();
    for (Renderer* r : m_renderers)
    {
        if (!r->IsActiveAndEnabled() || !camera.SeesLayer(r->GetSceneObject().GetLayer()))
        {
            continue;
        }
        // Depth is measured along the viewing direction, not as straight distance, so objects in
        // one plane facing the camera have equal depth wherever they stand in the picture.
        const float depth = Vector3::Dot(r->GetTransform().Position() - cameraPosition, cameraForward);
        m_items.push_back(
            {SortingLayerIndex(r->SortingLayerName()), r->SortingOrder(), depth, sequence++, r});
    }
    for (ParticleSystem* p : m_particles)
    {
        if (!p->IsActiveAndEnabled() || !camera.SeesLayer(p->GetSceneObject().GetLayer()))
        {
            continue;
        }
        const float depth = Vector3::Dot(p->GetTransform().Position() - cameraPosition, cameraForward);
        // Particle systems are ranked on the default layer with order 0, so against renderers
        // there depth decides.
        m_items.push_back({SortingLayerIndex(Renderer::DEFAULT_SORTING_LAYER), 0, depth, sequence++, p});
    }
    // There is no depth buffer, so this order alone decides what covers what. Layer outranks order
    // and order outranks depth: an item with order 1 covers one with order 0 in the same layer
    // even if it is farther away.
    std::sort(m_items.begin(), m_items.end(),
              [](const WorldItem& a, const WorldItem& b)
              {
                  if (a.layer != b.layer)
                  {
                      return a.layer < b.layer;
                  }
                  if (a.order != b.order)
                  {
                      return a.order < b.order;
                  }
                  if (std::fabs(a.depth - b.depth) > 1e-4f)
                  {
                      return a.depth > b.depth; // far first
                  }
                  return a.sequence < b.sequence;
              });

    auto project = [&](Vector3 world) { return ToWindow(camera.WorldToScreenPoint(world)); };

    for (const WorldItem& item : m_items)
    {
        Component* c = item.renderer;
        const Transform& t = c->GetTransform();
        // The list mixes component types, and each is drawn by the first branch that matches. A
        // type without a branch draws nothing.
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(c))
        {
            const std::shared_ptr<const Sprite>& s = sprite->GetSprite();
            if (!s)
            {
                continue;
            }
            Vector2 size = s->Size();
            // The other draw modes take their size from the renderer instead of the sprite. The
            // picture is still drawn as one quad, stretched over that size.
            if (sprite->DrawMode() != SpriteDrawMode::Simple)
            {
                size = sprite->Size();
            }
            const Vector2 pivot = s->Pivot();
            // The pivot is a fraction of the size and lies at the object's origin. Size 2 by 4
            // with pivot (0.5, 0.5) gives x from -1 to 1 and y from -2 to 2.
            const float x0 = -pivot.x * size.x;
            const float y0 = -pivot.y * size.y;
            const float x1 = x0 + size.x;
            const float y1 = y0 + size.y;
            Color color = sprite->GetColor();
            if (const auto& material = sprite->SharedMaterial();
                material && material->HasProperty(Material::COLOR))
            {
                color = color * material->GetMainColor();
            }
            const Picture* picture = PictureOfSprite(*s);
            if (picture)
            {
                Vector2 corners[4] = {
                    project(t.TransformPoint({x0, y0, 0})), project(t.TransformPoint({x0, y1, 0})),
                    project(t.TransformPoint({x1, y1, 0})), project(t.TransformPoint({x1, y0, 0}))};
                const Rect r = s->TextureRect();
                // These defaults show the whole picture and stay in force when the sprite has an
                // empty texture rectangle.
                float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;
                if (r.width > 0 && r.height > 0 && picture->width > 0 && picture->height > 0)
                {
                    u0 = r.x / static_cast<float>(picture->width);
                    u1 = (r.x + r.width) / static_cast<float>(picture->width);
                    // The rectangle is counted in pixels from the picture's bottom, while v runs
                    // from the top. In a picture 64 high, a rectangle with y = 0 and height 16
                    // gives vTop = 1 - 16/64 = 0.75 and vBottom = 1.
                    vTop = 1.0f - (r.y + r.height) / static_cast<float>(picture->height);
                    vBottom = 1.0f - r.y / static_cast<float>(picture->height);
                }
                // Flipping swaps texture coordinates and leaves the corners alone, so the picture
                // mirrors inside its rectangle, which does not move even when the pivot is off
                // centre.
                if (sprite->FlipX())
                {
                    std::swap(u0, u1);
                }
                if (sprite->FlipY())
                {
                    std::swap(vTop, vBottom);
                }
                const Vector2 uvs[4] = {{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}};
                TextureQuad(picture->texture, corners, uvs, color);
            }
            else
            {
                // Without a picture the sprite becomes a rounded shape in its tint. It is built in
                // local space and its points are then projected in place, so the object's rotation
                // and scale apply to it too.
                RoundedRect(x0, y0, x1, y1);
                for (Vector2& p : m_points)
                {
                    p = project(t.TransformPoint({p.x, p.y, 0}));
                }
                FillPolygon(m_points.data(), m_points.size(), color);
            }
        }
        else if (dynamic_cast<MeshRenderer*>(c))
        {
            DrawMesh(camera, *c);
        }
        else if (auto* line = dynamic_cast<LineRenderer*>(c))
        {
            const int n = line->PositionCount();
            // Positions 0 to n - 1 give n - 1 segments, and a loop adds one more that the modulo
            // leads back to position 0. With 4 positions the segments start at 0, 1, 2 and, for a
            // loop, 3, which joins 3 to 0.
            for (int i = 0; i + 1 < n + (line->Loop() ? 1 : 0); ++i)
            {
                const Vector3 a = line->WorldPosition(i);
                const Vector3 b = line->WorldPosition((i + 1) % n);
                // Width and colour are constant along a segment and taken at its start. With 4
                // positions f0 is 0, 1/3 and 2/3, and 1 for the closing segment. The check on n
                // avoids dividing by zero when there is a single position.
                const float f0 = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
                const float width =
                    Mathf::Lerp(line->StartWidth(), line->EndWidth(), f0) * line->WidthMultiplier();
                const Color color = Color::Lerp(line->StartColor(), line->EndColor(), f0);
                Vector3 dir = (b - a).Normalized();
                // Perpendicular to both the segment and the viewing direction, so the strip turns
                // its flat side to the camera. Half the width goes to either side of the line.
                Vector3 side = Vector3::Cross(dir, cameraForward).Normalized() * (width * 0.5f);
                const Vector2 corners[4] = {project(a - side), project(a + side), project(b + side),
                                            project(b - side)};
                FillQuad(corners, color);
            }
        }
        else if (auto* trail = dynamic_cast<TrailRenderer*>(c))
        {
            const int n = trail->PositionCount();
            for (int i = 0; i + 1 < n; ++i)
            {
                const Vector3 a = trail->GetPosition(i);
                const Vector3 b = trail->GetPosition(i + 1);
                // As with lines, a segment takes the width and colour at its start: 5 positions
                // give 0, 0.25, 0.5 and 0.75.
                const float f = static_cast<float>(i) / static_cast<float>(std::max(1, n - 1));
                const float width = Mathf::Lerp(trail->StartWidth(), trail->EndWidth(), f);
                const Color color = Color::Lerp(trail->StartColor(), trail->EndColor(), f);
                Vector3 side =
                    Vector3::Cross((b - a).Normalized(), cameraForward).Normalized() * (width * 0.5f);
                const Vector2 corners[4] = {project(a - side), project(a + side), project(b + side),
                                            project(b - side)};
                FillQuad(corners, color);
            }
        }
        else if (auto* text = dynamic_cast<TextMesh*>(c))
        {
            const Vector2 at = project(t.Position());
            // Projecting a point one line height above the text gives the letter height in pixels
            // at this distance from the camera, with a minimum of 6.
            const Vector2 up = project(t.Position() + t.Up() * text->LineHeight());
            const int pixels = std::max(6, static_cast<int>(std::fabs(at.y - up.y)));
            // The box is centred on the object's position, so centred text lands right on it. It
            // is this large so that DrawText does not shrink a line of ordinary length to fit.
            const Rect box{at.x - 2000.0f, at.y - 1000.0f, 4000.0f, 2000.0f};
            UI::Text::StripRichText(text->Text(), m_plainText);
            DrawText(m_plainText, pixels, box, Align::Center, VAlign::Middle, text->GetColor(), false);
        }
        else if (auto* system = dynamic_cast<ParticleSystem*>(c))
        {
            const bool world = system->Main().simulationSpace == ParticleSimulationSpace::World;
            for (const Particle& p : system->Particles())
            {
                // Particles simulated in local space have to be carried along by the system's
                // transform; those in world space are already in place.
                const Vector3 centre = world ? p.position : t.TransformPoint(p.position);
                const Vector2 a = project(centre);
                // Half the particle's size along the camera's up direction, once projected, gives
                // the half side of a square in pixels. The minimum of 1 keeps distant particles
                // visible.
                const Vector2 b = project(centre + camera.GetTransform().Up() * (p.size * 0.5f));
                const float r = std::max(1.0f, std::fabs(a.y - b.y));
                const Vector2 corners[4] = {
                    {a.x - r, a.y + r}, {a.x - r, a.y - r}, {a.x + r, a.y - r}, {a.x + r, a.y + r}};
                FillQuad(corners, p.color);
            }
        }
    }
}

// Draws a mesh as flat-shaded, untextured triangles: each is moved to world space, dropped if it
// is the hidden side of a closed solid, shaded, projected and then painted far to near. ShapeOf
// supplies what is known about the solid; until it has analysed the mesh, all faces are drawn.
void Painter::DrawMesh(const Camera& camera, Component& renderer)
{
    auto* filter = renderer.GetSceneObject().GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh())
    {
        return;
    }
    const std::shared_ptr<Mesh>& shared = filter->SharedMesh();
    const Mesh& mesh = *shared;
    const MeshShape& shape = ShapeOf(shared);
    Color base = Color::White();
    if (const auto& material = static_cast<MeshRenderer&>(renderer).SharedMaterial();
        material && material->HasProperty(Material::COLOR))
    {
        base = material->GetMainColor();
    }
    const Transform& t = renderer.GetTransform();
    const Matrix4x4& toWorld = t.LocalToWorldMatrix();
    // A mirroring transform turns every face inside out.
    const float outward = shape.outward * (toWorld.Determinant() < 0.0f ? -1.0f : 1.0f);
    const Vector3 cameraPosition = camera.GetTransform().Position();
    const Vector3 cameraForward = camera.GetTransform().Forward();
    const bool orthographic = camera.Orthographic();
    const std::vector<Vector3>& vertices = mesh.Vertices();
    const std::vector<int>& triangles = mesh.Triangles();
    const std::vector<Color>& colors = mesh.Colors();
    const Vector3 light = Vector3(0.35f, 0.8f, -0.45f).Normalized();
    auto project = [&](Vector3 world) { return ToPoint(ToWindow(camera.WorldToScreenPoint(world))); };
    m_triangles.clear();
    // Leftover indices that do not make a full triangle are ignored.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
    {
        const Vector3 a = toWorld.MultiplyPoint3x4(vertices[static_cast<std::size_t>(triangles[i])]);
        const Vector3 b = toWorld.MultiplyPoint3x4(vertices[static_cast<std::size_t>(triangles[i + 1])]);
        const Vector3 d = toWorld.MultiplyPoint3x4(vertices[static_cast<std::size_t>(triangles[i + 2])]);
        const Vector3 cross = Vector3::Cross(b - a, d - a);
        // An open surface can be seen from both sides, so its faces are kept whichever way they
        // turn.
        if (shape.closed)
        {
            // A face of a solid turned away from the camera is hidden behind the solid's front.
            const Vector3 toCamera = orthographic ? cameraForward * -1.0f : cameraPosition - a;
            // The cross product follows the winding, and outward turns it to point out of the
            // solid. A result of zero is a face seen edge-on, which covers no area and is dropped
            // as well.
            if (Vector3::Dot(cross, toCamera) * outward <= 0.0f)
            {
                ++m_stats.culledTriangles;
                continue;
            }
        }
        const Vector3 normal = cross.Normalized();
        // Brightness runs from 0.62 to 1: a dot product of 0.5 gives 0.62 + 0.19 = 0.81. The
        // absolute value lights both sides of a face alike, so winding does not affect it.
        const float shade = 0.62f + 0.38f * std::fabs(Vector3::Dot(normal, light));
        Triangle tri;
        tri.p[0] = project(a);
        tri.p[1] = project(b);
        tri.p[2] = project(d);
        for (int k = 0; k < 3; ++k)
        {
            const int index = triangles[i + static_cast<std::size_t>(k)];
            // Vertex colours, where the mesh has them, multiply the material's colour. Shading
            // then scales red, green and blue but leaves alpha as it is.
            const Color vc = colors.empty() ? base : base * colors[static_cast<std::size_t>(index)];
            tri.c[k] = ToSdl(Color(vc.r * shade, vc.g * shade, vc.b * shade, vc.a));
        }
        // One depth per triangle, taken at its centre along the viewing direction.
        tri.depth = Vector3::Dot((a + b + d) / 3.0f - cameraPosition, cameraForward);
        m_triangles.push_back(tri);
    }
    // Near triangles are painted last and cover the far ones. This orders the faces within one
    // mesh; the order between objects was settled in DrawCamera.
    std::sort(m_triangles.begin(), m_triangles.end(),
              [](const Triangle& x, const Triangle& y) { return x.depth > y.depth; });
    static constexpr int TRIANGLE_INDICES[3] = {0, 1, 2};
    for (const Triangle& tri : m_triangles)
    {
        const SDL_Vertex corners[3] = {
            {tri.p[0], tri.c[0], {0, 0}}, {tri.p[1], tri.c[1], {0, 0}}, {tri.p[2], tri.c[2], {0, 0}}};
        // Alpha is interpolated between the corners, so blending can be left out just when all
        // three are fully opaque.
        const bool opaque = tri.c[0].a == 255 && tri.c[1].a == 255 && tri.c[2].a == 255;
        Submit(nullptr, opaque, corners, 3, TRIANGLE_INDICES, 3);
    }
}

// Results are cached by the mesh's address, with its version and a weak pointer to tell whether
// the entry still applies.
const Painter::MeshShape& Painter::ShapeOf(const std::shared_ptr<Mesh>& mesh)
{
    // Above the threshold, entries of destroyed meshes are swept out; those of living meshes stay
    // whatever their number. This happens before the reference below is taken, so the sweep cannot
    // invalidate it.
    if (m_meshShapes.size() > MAX_MESH_SHAPES)
    {
        std::erase_if(m_meshShapes, [](const auto& entry) { return entry.second.owner.expired(); });
    }
    MeshShape& shape = m_meshShapes[mesh.get()];
    // A new mesh can get the address of a destroyed one. The old weak pointer then no longer leads
    // to this mesh, and the entry is started afresh even if the version numbers agree.
    if (shape.owner.lock() != mesh || shape.version != mesh->Version())
    {
        // New or changed: drawn whole this frame, and looked at once it has held still for a
        // frame, so a mesh rebuilt every frame is never analysed.
        shape.owner = mesh;
        shape.version = mesh->Version();
        shape.changedFrame = m_frame;
        shape.analysed = false;
        shape.closed = false;
    }
    else if (!shape.analysed && shape.changedFrame < m_frame)
    {
        // Several cameras drawing the mesh in one frame do not count as holding still, since
        // m_frame advances once per DrawFrame.
        Analyse(*mesh, shape);
        shape.analysed = true;
    }
    return shape;
}

// Finds out whether the mesh is a closed solid and which way its faces are wound, by merging
// corners, pairing edges and taking a signed volume. Each early return leaves closed false, and
// DrawMesh then draws all faces until the mesh's version changes.
void Painter::Analyse(const Mesh& mesh, MeshShape& shape)
{
    shape.closed = false;
    const std::vector<Vector3>& vertices = mesh.Vertices();
    const std::vector<int>& triangles = mesh.Triangles();
    if (triangles.empty())
    {
        return;
    }
    // Corners at the same place are one corner (faces often have vertices of their own).
    std::vector<int>& order = m_order;
    order.resize(vertices.size());
    for (std::size_t i = 0; i < order.size(); ++i)
    {
        order[i] = static_cast<int>(i);
    }
    const auto less = [&vertices](int a, int b)
    {
        const Vector3& p = vertices[static_cast<std::size_t>(a)];
        const Vector3& q = vertices[static_cast<std::size_t>(b)];
        // Orders by x, then y, then z with exact comparison. Corners that differ by the slightest
        // amount stay separate, which makes the mesh count as open; it is then drawn in full, at
        // some cost in speed but with no face missing.
        return p.x != q.x ? p.x < q.x : (p.y != q.y ? p.y < q.y : p.z < q.z);
    };
    std::sort(order.begin(), order.end(), less);
    std::vector<int>& corner = m_corner;
    corner.resize(vertices.size());
    for (std::size_t i = 0; i < order.size(); ++i)
    {
        // In sorted order equal places are neighbours, and a neighbour that is not greater is
        // equal. Each run passes on the index of its first vertex: for the places (1,0,0),
        // (0,0,0), (1,0,0), vertices 0 and 2 end up with the same corner number and vertex 1 keeps
        // its own.
        const bool same = i > 0 && !less(order[i - 1], order[i]);
        corner[static_cast<std::size_t>(order[i])] =
            same ? corner[static_cast<std::size_t>(order[i - 1])] : order[i];
    }
    // Closed and consistently wound: every edge met once each way.
    m_edges.clear();
    double volume = 0.0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
    {
        const int a = corner[static_cast<std::size_t>(triangles[i])];
        const int b = corner[static_cast<std::size_t>(triangles[i + 1])];
        const int c = corner[static_cast<std::size_t>(triangles[i + 2])];
        // A triangle with two merged corners has no area and would add an edge from a corner to
        // itself, so the mesh is treated as open.
        if (a == b || b == c || c == a)
        {
            return;
        }
        // Edges keep their direction. Two neighbouring faces wound the same way run along their
        // common edge in opposite directions, one as (2, 7) and the other as (7, 2).
        m_edges.insert(m_edges.end(), {{a, b}, {b, c}, {c, a}});
        const Vector3& pa = vertices[static_cast<std::size_t>(a)];
        const Vector3& pb = vertices[static_cast<std::size_t>(b)];
        const Vector3& pc = vertices[static_cast<std::size_t>(c)];
        // Six times the signed volume of the tetrahedron between the origin and this face. Over a
        // closed surface the parts outside cancel, so the sum does not depend on where the origin
        // lies; it is positive when the winding's cross products point outwards.
        volume += static_cast<double>(Vector3::Dot(pa, Vector3::Cross(pb, pc)));
    }
    std::sort(m_edges.begin(), m_edges.end());
    for (std::size_t i = 0; i < m_edges.size(); ++i)
    {
        // The same edge twice in one direction means that neighbours are wound against each other
        // or that more than two faces meet there.
        if (i > 0 && m_edges[i] == m_edges[i - 1])
        {
            return;
        }
        const std::pair<int, int> reverse{m_edges[i].second, m_edges[i].first};
        // An edge without its reverse lies on a border, so the surface has a hole. The search
        // relies on the sort above.
        if (!std::binary_search(m_edges.begin(), m_edges.end(), reverse))
        {
            return;
        }
    }
    // Two identical triangles back to back, 0 1 2 and 0 2 1, pass the edge test but enclose
    // nothing, so they have no inside to hide.
    if (std::fabs(volume) < 1e-9)
    {
        return;
    }
    shape.closed = true;
    shape.outward = volume > 0.0 ? 1.0f : -1.0f;
}

// ---------------------------------------------------------------------------------------------
// UI

Vector2 Painter::ProjectUi(const UI::Canvas& canvas, Vector3 world) const
{
    // An overlay canvas has its corners in screen pixels already, so flipping y is enough.
    if (canvas.GetRenderMode() == UI::RenderMode::ScreenSpaceOverlay)
    {
        return ToWindow(world);
    }
    if (const Camera* camera = canvas.EventCamera())
    {
        return ToWindow(camera->WorldToScreenPoint(world));
    }
    // A canvas in another mode but without a camera is treated like an overlay.
    return ToWindow(world);
}

void Painter::DrawCanvas(UI::Canvas& canvas)
{
    DrawUiObject(canvas.GetSceneObject(), canvas, 1.0f);
}

// Draws the object's own graphics, then its children in order, so children cover their parent and
// later siblings cover earlier ones. An inactive object takes its whole subtree with it.
void Painter::DrawUiObject(SceneObject& object, const UI::Canvas& canvas, float alphaScale)
{
    if (!object.IsActiveInHierarchy())
    {
        return;
    }
    auto* rect = object.GetComponent<UI::RectTransform>();
    SDL_Rect previousClip{};
    // The clip in force is read from the renderer and kept in this call's locals, so each level of
    // the recursion can restore what it found.
    const bool hadClip = SDL_RenderIsClipEnabled(m_renderer);
    if (hadClip)
    {
        SDL_RenderGetClipRect(m_renderer, &previousClip);
    }
    bool clipped = false;
    Vector2 corners[4];
    if (rect)
    {
        // The code below counts on the order bottom-left, top-left, top-right, bottom-right.
        const std::array<Vector3, 4> world = rect->WorldCorners();
        for (int i = 0; i < 4; ++i)
        {
            corners[i] = ProjectUi(canvas, world[static_cast<std::size_t>(i)]);
        }
    }
    const float minX = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const float maxX = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const float minY = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    const float maxY = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    // The upright bounding box of the corners, used for clipping. SDL clips to upright rectangles,
    // so a rotated mask clips to its bounding box.
    const Rect box{minX, minY, maxX - minX, maxY - minY};

    auto* mask = object.GetComponent<UI::Mask>();
    const bool masksChildren =
        rect && ((mask && mask->IsActiveAndEnabled()) || object.GetComponent<UI::RectMask2D>() != nullptr);
    bool drawSelf = true;
    // A mask with its graphic hidden still clips its children further down; it just leaves out the
    // image, raw image and text on its own object.
    if (mask && mask->IsActiveAndEnabled() && !mask->ShowMaskGraphic())
    {
        drawSelf = false;
    }

    if (drawSelf)
    {
        if (auto* image = object.GetComponent<UI::Image>(); image && image->IsActiveAndEnabled())
        {
            Color color = image->DrawColor();
            color.a *= alphaScale;
            const std::shared_ptr<const Sprite>& sprite = image->ActiveSprite();
            Vector2 c[4] = {corners[0], corners[1], corners[2], corners[3]};
            float fill = 1.0f;
            if (image->Type() == UI::ImageType::Filled)
            {
                fill = std::clamp(image->FillAmount(), 0.0f, 1.0f);
            }
            if (fill <= 0.0f)
            {
                // nothing to draw
            }
            else if (image->Type() == UI::ImageType::Filled &&
                     image->GetFillMethod() != UI::FillMethod::Horizontal &&
                     image->GetFillMethod() != UI::FillMethod::Vertical)
            {
                // Radial fills as a pie from the centre, clockwise from the top.
                const Vector2 centre = (c[0] + c[2]) * 0.5f;
                const Vector2 half = (c[2] - c[0]) * 0.5f;
                m_points.clear();
                // FillPolygon fans out from the first point. With the centre in that place the pie
                // also comes out right beyond half a turn, where its outline is no longer convex.
                m_points.push_back(centre);
                // A full turn has 48 segments and smaller fills proportionally fewer: 0.5 gives 24
                // steps of 7.5 degrees. At least two are used.
                const int steps = std::max(2, static_cast<int>(48 * fill));
                for (int i = 0; i <= steps; ++i)
                {
                    // Starts at 90 degrees, the top, and goes down to turn clockwise. Sine is
                    // subtracted below because window y runs down. The two half sizes make an
                    // ellipse where the rectangle is not square.
                    const float a =
                        Mathf::PI * 0.5f - fill * 2.0f * Mathf::PI * static_cast<float>(i) / steps;
                    m_points.push_back({centre.x + std::cos(a) * std::fabs(half.x),
                                        centre.y - std::sin(a) * std::fabs(half.y)});
                }
                FillPolygon(m_points.data(), m_points.size(), color);
            }
            else
            {
                Vector2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
                if (fill < 1.0f)
                {
                    const bool horizontal = image->GetFillMethod() == UI::FillMethod::Horizontal;
                    // Origin 1 stands for the right edge in a horizontal fill and the top edge in
                    // a vertical one.
                    const bool fromEnd = image->FillOrigin() == 1;
                    auto lerp = [](Vector2 a, Vector2 b, float t) { return a + (b - a) * t; };
                    if (horizontal)
                    {
                        if (!fromEnd)
                        {
                            // The corners and the texture coordinates are cut by the same
                            // fraction, so the picture is uncovered rather than squeezed. At 0.25
                            // an image 200 wide shows 50 pixels with u from 0 to 0.25.
                            c[2] = lerp(c[1], c[2], fill);
                            c[3] = lerp(c[0], c[3], fill);
                            uvs[2].x = uvs[3].x = fill;
                        }
                        else
                        {
                            // Filling from the right moves the left corners instead; at 0.25 u
                            // then runs from 0.75 to 1.
                            c[1] = lerp(c[2], c[1], fill);
                            c[0] = lerp(c[3], c[0], fill);
                            uvs[0].x = uvs[1].x = 1.0f - fill;
                        }
                    }
                    else
                    {
                        if (!fromEnd)
                        {
                            // Filling from the bottom lowers the top corners. As v runs down from
                            // the top, their v becomes 1 - fill, which is 0.75 at a fill of 0.25.
                            c[1] = lerp(c[0], c[1], fill);
                            c[2] = lerp(c[3], c[2], fill);
                            uvs[1].y = uvs[2].y = 1.0f - fill;
                        }
                        else
                        {
                            // Filling from the top raises the bottom corners, and the picture's
                            // upper part with v from 0 to fill is shown.
                            c[0] = lerp(c[1], c[0], fill);
                            c[3] = lerp(c[2], c[3], fill);
                            uvs[0].y = uvs[3].y = fill;
                        }
                    }
                }
                const Picture* picture = sprite ? PictureOfSprite(*sprite) : nullptr;
                if (picture)
                {
                    TextureQuad(picture->texture, c, uvs, color);
                }
                else if (sprite)
                {
                    // A sprite whose picture cannot be found gets a rounded shape in its colour,
                    // while an image with no sprite at all is a plain rectangle.
                    RoundedRect(c[0].x, c[1].y, c[2].x, c[0].y);
                    FillPolygon(m_points.data(), m_points.size(), color);
                }
                else
                {
                    FillQuad(c, color);
                }
            }
        }
        if (auto* raw = object.GetComponent<UI::RawImage>(); raw && raw->IsActiveAndEnabled())
        {
            Color color = raw->DrawColor();
            color.a *= alphaScale;
            if (const Picture* picture = raw->GetTexture() ? PictureOf(raw->GetTexture()) : nullptr)
            {
                const Rect uv = raw->UvRect();
                // The rectangle is measured from the texture's bottom and v from the top, hence 1
                // - y. The full rectangle (0, 0, 1, 1) gives v = 1 at the bottom corners and 0 at
                // the top ones.
                const Vector2 uvs[4] = {{uv.x, 1.0f - uv.y},
                                        {uv.x, 1.0f - (uv.y + uv.height)},
                                        {uv.x + uv.width, 1.0f - (uv.y + uv.height)},
                                        {uv.x + uv.width, 1.0f - uv.y}};
                TextureQuad(picture->texture, corners, uvs, color);
            }
            else
            {
                FillQuad(corners, color);
            }
        }
        if (auto* text = object.GetComponent<UI::Text>(); text && text->IsActiveAndEnabled() && rect)
        {
            Color color = text->DrawColor();
            color.a *= alphaScale;
            // Text is drawn upright in its rect's own size about its centre: under a rotated parent
            // the bounding box would squeeze the wrap width and swell the letters.
            const Vector2 centre = (corners[0] + corners[2]) * 0.5f;
            const float across = Vector2::Distance(corners[0], corners[3]);
            const float up = Vector2::Distance(corners[0], corners[1]);
            const Rect upright{centre.x - across * 0.5f, centre.y - up * 0.5f, across, up};
            const Rect local = rect->GetRect();
            // Window pixels per unit of the rectangle's own height. A height of 100 projected to
            // 150 gives 1.5, so a font size of 20 is drawn at 30 pixels. A rectangle without
            // height keeps the size unscaled.
            const float scale = local.height > 0.0f ? up / local.height : 1.0f;
            const int pixels =
                std::max(4, static_cast<int>(static_cast<float>(text->FontSizeUsed()) * scale + 0.5f));
            // Alignments are numbered row by row, three to a row: the remainder gives the column
            // and the quotient the row. Number 5 has remainder 2 and quotient 1, so it is right
            // and middle.
            const int anchor = static_cast<int>(text->Alignment());
            const Align align =
                anchor % 3 == 0 ? Align::Left : (anchor % 3 == 1 ? Align::Center : Align::Right);
            const VAlign valign =
                anchor / 3 == 0 ? VAlign::Top : (anchor / 3 == 1 ? VAlign::Middle : VAlign::Bottom);
            std::string_view shown = text->GetText();
            if (text->SupportRichText() && shown.find('<') != std::string_view::npos)
            {
                UI::Text::StripRichText(shown, m_plainText);
                // The view now points into m_plainText, which must not change until DrawText is
                // done with it. Text without a tag skips the copy.
                shown = m_plainText;
            }
            DrawText(shown, pixels, upright, align, valign, color,
                     text->HorizontalOverflow() == UI::HorizontalWrapMode::Wrap);
        }
    }

    if (masksChildren)
    {
        // Set after the object's own graphics, so the clip applies to its children alone.
        SDL_Rect clip{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width + 0.5f),
                      static_cast<int>(box.height + 0.5f)};
        // Nested masks narrow each other: a child shows where all the masks above it overlap.
        if (hadClip)
        {
            SDL_Rect both{};
            if (!SDL_IntersectRect(&clip, &previousClip, &both))
            {
                // An empty rectangle rather than null, because null would lift the clip and show
                // children that lie wholly outside.
                both = SDL_Rect{0, 0, 0, 0};
            }
            clip = both;
        }
        SetClip(&clip);
        clipped = true;
    }
    const Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
    {
        SceneObject& child = t.GetChild(i)->GetSceneObject();
        // A nested canvas draws as part of its parent canvas.
        DrawUiObject(child, canvas, alphaScale);
    }
    if (clipped)
    {
        // SetClip flushes the children's pending shapes under their own clip before the siblings
        // get back the one they had.
        SetClip(hadClip ? &previousClip : nullptr);
    }
}

// ---------------------------------------------------------------------------------------------
// The simulated ad network's full-screen panel and banner.

void Painter::DrawAdOverlay()
{
    const int width = Screen::Width();
    const int height = Screen::Height();
    // Layout unit of the panel, a fortieth of the height but at least 8: a window 800 high has a
    // unit of 20 and a banner 40 high.
    const int unit = std::max(8, height / 40);
    if (AdSimulator::VisibleBanner())
    {
        const Vector2 strip[4] = {{0, static_cast<float>(height)},
                                  {0, static_cast<float>(height - unit * 2)},
                                  {static_cast<float>(width), static_cast<float>(height - unit * 2)},
                                  {static_cast<float>(width), static_cast<float>(height)}};
        FillQuad(strip, Color(0.93f, 0.93f, 0.93f, 1.0f));
        DrawText(BANNER_TEXT, unit,
                 Rect{0, static_cast<float>(height - unit * 2), static_cast<float>(width),
                      static_cast<float>(unit * 2)},
                 Align::Center, VAlign::Middle, Color(0.3f, 0.3f, 0.3f, 1.0f), false);
    }
    const AdOnScreen* ad = AdSimulator::OnScreen();
    if (!ad)
    {
        return;
    }
    const Vector2 full[4] = {{0, static_cast<float>(height)},
                             {0, 0},
                             {static_cast<float>(width), 0},
                             {static_cast<float>(width), static_cast<float>(height)}};
    // Drawn after the canvases, so the panel covers the user interface; at an alpha of 0.96 a
    // trace of it shows through.
    FillQuad(full, Color(0.08f, 0.1f, 0.16f, 0.96f));
    const bool video = ad->format == AdFormat::RewardedVideo;
    // Held at zero, so an advertisement that has run past its length does not count below 0.
    const float left = std::max(0.0f, ad->lengthSeconds - ad->elapsedSeconds);
    DrawText(
        video ? VIDEO_TITLE : INTERSTITIAL_TITLE, unit * 2,
        Rect{0, static_cast<float>(height) * 0.35f, static_cast<float>(width), static_cast<float>(unit * 3)},
        Align::Center, VAlign::Middle, Color::White(), false);
    char status[64];
    // Rounded up, so 0.2 seconds left still reads 1 and 0 appears when the time is over.
    std::snprintf(status, sizeof status, video ? VIDEO_STATUS : INTERSTITIAL_STATUS,
                  static_cast<int>(std::ceil(left)));
    DrawText(
        status, unit + unit / 2,
        Rect{0, static_cast<float>(height) * 0.45f, static_cast<float>(width), static_cast<float>(unit * 3)},
        Align::Center, VAlign::Middle, Color(0.8f, 0.85f, 1.0f, 1.0f), false);
    const float size = static_cast<float>(unit * 3);
    // A square with a margin of 0.3 of its side to the top and right. With a unit of 20 the side
    // is 60, and in a window 1000 wide it covers x from 922 to 982 and y from 18 to 78. The mark's
    // box below repeats these figures and must change with them.
    const Vector2 close[4] = {{static_cast<float>(width) - size * 1.3f, size * 1.3f},
                              {static_cast<float>(width) - size * 1.3f, size * 0.3f},
                              {static_cast<float>(width) - size * 0.3f, size * 0.3f},
                              {static_cast<float>(width) - size * 0.3f, size * 1.3f}};
    FillQuad(close, Color(0.85f, 0.25f, 0.25f, 1.0f));
    DrawText(CLOSE_MARK, unit * 2, Rect{static_cast<float>(width) - size * 1.3f, size * 0.3f, size, size},
             Align::Center, VAlign::Middle, Color::White(), false);
}

// ---------------------------------------------------------------------------------------------
// Primitives

void Painter::FillQuad(const Vector2 corners[4], Color color)
{
    const SDL_Color c = ToSdl(color);
    // Tested after rounding, so an alpha below about 0.002 draws nothing. Returning early also
    // spares the pending batch a needless flush.
    if (c.a == 0)
    {
        return;
    }
    const SDL_Vertex vertices[4] = {{ToPoint(corners[0]), c, {0, 0}},
                                    {ToPoint(corners[1]), c, {0, 0}},
                                    {ToPoint(corners[2]), c, {0, 0}},
                                    {ToPoint(corners[3]), c, {0, 0}}};
    Submit(nullptr, c.a == 255, vertices, 4, QUAD_INDICES, 6);
}

void Painter::TextureQuad(SDL_Texture* texture, const Vector2 corners[4], const Vector2 uvs[4], Color color)
{
    const SDL_Color c = ToSdl(color);
    if (c.a == 0)
    {
        return;
    }
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i)
    {
        // SDL multiplies the texture by the vertex colour: white leaves the picture as it is, and
        // alpha fades it.
        vertices[i] = SDL_Vertex{ToPoint(corners[i]), c, SDL_FPoint{uvs[i].x, uvs[i].y}};
    }
    Submit(texture, false, vertices, 4, QUAD_INDICES, 6);
}

void Painter::FillPolygon(const Vector2* points, std::size_t count, Color color)
{
    if (count < 3)
    {
        return;
    }
    const SDL_Color c = ToSdl(color);
    if (c.a == 0)
    {
        return;
    }
    // Comes before the vertex count is taken, since a flush resets it to zero. The points then go
    // straight into the batch instead of through Submit, because the indices are made here.
    Begin(nullptr, c.a == 255);
    // A fan from the first point: the shapes drawn here are convex.
    const int base = static_cast<int>(m_vertices.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        m_vertices.push_back(SDL_Vertex{ToPoint(points[i]), c, {0, 0}});
    }
    // A polygon of n points gives n - 2 triangles: five points make 0 1 2, 0 2 3 and 0 3 4.
    for (int i = 1; i + 1 < static_cast<int>(count); ++i)
    {
        m_indices.insert(m_indices.end(), {base, base + i, base + i + 1});
    }
}

// Leaves the outline in m_points, replacing what was there, so a caller has to use it before the
// next shape is built. The straight sides come from joining the end of one corner's arc to the
// start of the next.
void Painter::RoundedRect(float x0, float y0, float x1, float y1)
{
    const float w = x1 - x0;
    const float h = y1 - y0;
    const float r = std::min(std::fabs(w), std::fabs(h)) * CORNER_FRACTION;
    m_points.clear();
    const Vector2 centres[4] = {{x1 - r, y1 - r}, {x0 + r, y1 - r}, {x0 + r, y0 + r}, {x1 - r, y0 + r}};
    for (int corner = 0; corner < 4; ++corner)
    {
        for (int i = 0; i <= CORNER_SEGMENTS; ++i)
        {
            // Each corner covers a quarter turn, starting where the one before ended: corner 1
            // runs from 90 to 180 degrees. The centres above are listed in the order this needs.
            const float a =
                (static_cast<float>(corner) + static_cast<float>(i) / CORNER_SEGMENTS) * Mathf::PI * 0.5f;
            m_points.push_back({centres[corner].x + std::cos(a) * r, centres[corner].y + std::sin(a) * r});
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Text

TTF_Font* Painter::FontOfSize(int pixelSize)
{
    if (m_fontPath.empty())
    {
        return nullptr;
    }
    // Clamped before the lookup, so sizes out of range share one font: 1000 finds the entry for
    // 400.
    pixelSize = std::clamp(pixelSize, 4, 400);
    auto it = m_fonts.find(pixelSize);
    if (it != m_fonts.end())
    {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(m_fontPath.c_str(), pixelSize);
    if (!font)
    {
        Log::Warning(std::string("Font could not be opened: ") + TTF_GetError());
    }
    // A failed opening is stored as null, so it is logged once per size and not tried again.
    m_fonts[pixelSize] = font;
    return font;
}

// Returns the cached texture for a text, rendering it on first use, or null if there is none. The
// entry belongs to m_texts and stays valid until TrimTextCache erases it.
Painter::TextEntry* Painter::TextTexture(std::string_view text, int pixelSize, int wrapWidth)
{
    auto it = m_texts.find(TextKeyView{text, pixelSize, wrapWidth});
    if (it != m_texts.end())
    {
        // Marks the entry as in use, which keeps TrimTextCache from dropping it.
        it->second.lastUsed = m_frame;
        return it->second.texture ? &it->second : nullptr;
    }
    TTF_Font* font = FontOfSize(pixelSize);
    if (!font)
    {
        return nullptr;
    }
    ++m_textRenders;
    TextKey key{std::string(text), pixelSize, wrapWidth};
    // Rendered in white, so that DrawText can tint one cached texture to any colour; colour is
    // therefore not part of the key.
    const SDL_Color white{255, 255, 255, 255};
    // A wrap width of 0 asks for a single line.
    SDL_Surface* surface = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), white,
                                                                          static_cast<Uint32>(wrapWidth))
                                         : TTF_RenderUTF8_Blended(font, key.text.c_str(), white);
    TextEntry entry;
    entry.lastUsed = m_frame;
    if (surface)
    {
        entry.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
        entry.width = surface->w;
        entry.height = surface->h;
        SDL_FreeSurface(surface);
    }
    // A failed rendering is kept with a null texture, so the same text is not rendered again each
    // frame while the entry lasts.
    TextEntry& kept = m_texts[std::move(key)] = entry;
    return kept.texture ? &kept : nullptr;
}

void Painter::DrawText(std::string_view text, int pixelSize, Rect box, Align align, VAlign valign,
                       Color color, bool wrap)
{
    if (text.empty() || color.a <= 0.0f)
    {
        return;
    }
    if (text.size() > MAX_TEXT_BYTES)
    {
        // Cut at the start of a character, never inside one.
        std::size_t cut = MAX_TEXT_BYTES;
        // In UTF-8 the bytes after the first of a character have the form 10xxxxxx. If the cut
        // falls on the second byte of a two-byte character, it moves back one and the whole
        // character is left out. Reading text[cut] is within bounds because the text is longer
        // than the limit.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        {
            --cut;
        }
        text = text.substr(0, cut);
    }
    // At least 1 when wrapping, since 0 would mean a single line to TextTexture.
    const int wrapWidth = wrap ? std::max(1, static_cast<int>(box.width)) : 0;
    TextEntry* entry = TextTexture(text, pixelSize, wrapWidth);
    // Shrink a line that would spill out of a box far too small for it.
    while (entry && !wrap && entry->width > box.width * 1.05f && pixelSize > 8 && box.width > 4.0f)
    {
        pixelSize = std::max(8, static_cast<int>(static_cast<float>(pixelSize) * 0.85f));
        entry = TextTexture(text, pixelSize, 0);
    }
    if (!entry)
    {
        return;
    }
    float x = box.x;
    if (align == Align::Center)
    {
        x = box.x + (box.width - static_cast<float>(entry->width)) * 0.5f;
    }
    else if (align == Align::Right)
    {
        x = box.x + box.width - static_cast<float>(entry->width);
    }
    float y = box.y;
    if (valign == VAlign::Middle)
    {
        // Text taller than its box sticks out equally above and below.
        y = box.y + (box.height - static_cast<float>(entry->height)) * 0.5f;
    }
    else if (valign == VAlign::Bottom)
    {
        y = box.y + box.height - static_cast<float>(entry->height);
    }
    // A text is a texture of its own: copied as it is, which keeps the glyphs on whole pixels.
    Flush();
    const SDL_Color c = ToSdl(color);
    // The tint is stored in the texture, which texts of different colours share, so it is set
    // before each copy.
    SDL_SetTextureColorMod(entry->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(entry->texture, c.a);
    const SDL_FRect target{x, y, static_cast<float>(entry->width), static_cast<float>(entry->height)};
    SDL_RenderCopyF(m_renderer, entry->texture, nullptr, &target);
    ++m_stats.drawCalls;
}

void Painter::TrimTextCache()
{
    if (m_texts.size() <= MAX_CACHED_TEXTS)
    {
        return;
    }
    for (auto it = m_texts.begin(); it != m_texts.end();)
    {
        // Entries used in this frame or the two before it stay: in frame 10 those last used in
        // frame 7 or earlier go. Text that remains on screen is thus not rendered anew.
        if (it->second.lastUsed + 2 < m_frame)
        {
            if (it->second.texture)
            {
                SDL_DestroyTexture(it->second.texture);
            }
            it = m_texts.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Pictures

const Painter::Picture* Painter::PictureOf(const std::shared_ptr<Texture2D>& texture)
{
    if (!texture)
    {
        return nullptr;
    }
    // A texture without pixels of its own stands for a picture file of the same name.
    if (!texture->HasPixels())
    {
        return PictureFile(texture->Name());
    }
    Picture& picture = m_textures[texture.get()];
    // The key is an address, which a later texture may reuse. The weak owner reveals that, and it
    // is also empty in an entry just created by the lookup above.
    const bool stale = picture.owner.expired() || picture.owner.lock() != texture;
    if (picture.texture && !stale && picture.version == texture->Version())
    {
        return &picture;
    }
    // A texture of the same owner and size is kept and just gets new pixels below; another owner
    // or size needs a new one.
    if (picture.texture &&
        (stale || picture.width != texture->Width() || picture.height != texture->Height()))
    {
        SDL_DestroyTexture(picture.texture);
        picture.texture = nullptr;
    }
    picture.owner = texture;
    picture.width = texture->Width();
    picture.height = texture->Height();
    picture.version = texture->Version();
    if (!picture.texture)
    {
        picture.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                            picture.width, picture.height);
        if (!picture.texture)
        {
            return nullptr;
        }
        // Textured batches rely on the texture's own blend mode, as Flush sets none for them.
        SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    }
    // Texture rows run from the bottom; the window's from the top.
    const std::vector<Color32>& pixels = texture->GetPixels32();
    std::vector<Color32> flipped(pixels.size());
    for (int y = 0; y < picture.height; ++y)
    {
        // Row y goes to row height - 1 - y: in a picture 4 high, row 0 ends up as row 3.
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width, picture.width,
                    flipped.begin() + static_cast<std::ptrdiff_t>(picture.height - 1 - y) * picture.width);
    }
    SDL_UpdateTexture(picture.texture, nullptr, flipped.data(), picture.width * 4);
    return &picture;
}

const Painter::Picture* Painter::PictureOfSprite(const Sprite& sprite)
{
    // The sprite's own texture comes first, then a file under the texture's name, then one under
    // the sprite's name. Null tells the caller to draw a plain shape instead.
    if (const Picture* fromTexture = PictureOf(sprite.Texture()))
    {
        return fromTexture;
    }
    if (!sprite.TextureName().empty())
    {
        if (const Picture* named = PictureFile(sprite.TextureName()))
        {
            return named;
        }
    }
    return sprite.Name().empty() ? nullptr : PictureFile(sprite.Name());
}

// Finds a picture file by name and loads it once. The result is cached even when nothing was
// found, so a missing picture does not cost a search in each frame, and a file added later is not
// noticed by this painter.
const Painter::Picture* Painter::PictureFile(const std::string& name)
{
    if (name.empty())
    {
        return nullptr;
    }
    auto it = m_files.find(name);
    if (it != m_files.end())
    {
        return it->second.get();
    }
    std::unique_ptr<Picture> picture;
    const bool hasExtension = name.find('.') != std::string::npos;
    // The name "coin" is tried as sprites/coin.png and then coin.png; "coin.png" is tried as it
    // stands and then as sprites/coin.png.
    const std::string candidates[] = {hasExtension ? name : "sprites/" + name + ".png",
                                      hasExtension ? "sprites/" + name : name + ".png"};
    for (const std::string& candidate : candidates)
    {
        const std::optional<std::string> path = Resources::ResolveAssetPath(candidate);
        if (!path)
        {
            continue;
        }
        std::ifstream in(*path, std::ios::binary);
        if (!in)
        {
            continue;
        }
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        DecodedImage image;
        std::string error;
        // A file that cannot be decoded is logged, and the next candidate gets its turn.
        if (!DecodeImage(bytes, 4096LL * 4096LL, image, error))
        {
            Log::Warning("Picture " + *path + " could not be read: " + error);
            continue;
        }
        SDL_Texture* texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888,
                                                 SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        if (!texture)
        {
            continue;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // No flipping here, unlike in PictureOf: the decoded rows already run from the top.
        SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
        picture = std::make_unique<Picture>();
        picture->texture = texture;
        picture->width = image.width;
        picture->height = image.height;
        break;
    }
    // Taken before the move, which empties the unique pointer; the map owns the picture from then
    // on.
    Picture* result = picture.get();
    m_files[name] = std::move(picture);
    return result;
}

} // namespace Platform::FrontEnd
