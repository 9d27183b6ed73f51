#pragma once
// Draws the runtime's scene with SDL2: every camera in depth order (world sprites, meshes, lines,
// trails, particles and world texts by sorting layer and order), then the UI canvases in draw
// order, then what the simulated ad network has on screen. Pictures come from assets/ by texture
// or sprite name; a sprite without a picture is drawn as a rounded shape in its colour.
//
// Geometry goes out in batches: consecutive shapes with the same texture and blending make one
// call. Opaque fills are drawn without blending. Of a closed mesh (a solid whose every edge joins
// two of its faces) only the faces turned towards the camera are drawn. A steady frame allocates
// nothing: every list the frame needs is kept from frame to frame.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL_render.h>

#include "platform/math/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace Platform
{
class Camera;
class Component;
class Mesh;
class ParticleSystem;
class Renderer;
class Sprite;
class Texture2D;
class SceneObject;
namespace UI
{
class Canvas;
}
} // namespace Platform

namespace Platform::FrontEnd
{

class Painter
{
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Draws one frame into the current render target (not presented).
    void DrawFrame();

    // Order of sorting layers, back to front; unknown names sort after "Default" by first use.
    static void SetSortingLayers(std::vector<std::string> names);

    // Texts rendered so far (a text in the cache, or one whose render failed, is not rendered again).
    std::uint64_t TextRenders() const { return m_textRenders; }
    // Longer texts are drawn cut to this many bytes: rendering grows with the square of the length.
    static constexpr std::size_t MAX_TEXT_BYTES = 4096;

    // What the last frame sent to the renderer.
    struct FrameStats
    {
        // Geometry batches and rectangle fills.
        int drawCalls{0};
        int triangles{0};
        // Faces of closed meshes turned away from the camera.
        int culledTriangles{0};
        // Of the draw calls, those with blending off.
        int opaqueCalls{0};
    };
    const FrameStats& LastFrame() const { return m_stats; }

private:
    struct Picture
    {
        SDL_Texture* texture{nullptr};
        int width{0};
        int height{0};
        std::uint32_t version{0};
        // Entries of textures that are gone are dropped (their address may be reused).
        std::weak_ptr<Texture2D> owner;
    };
    struct TextKey
    {
        std::string text;
        int size;
        int wrap;
    };
    // Looks a text up without making a string of it.
    struct TextKeyView
    {
        std::string_view text;
        int size;
        int wrap;
    };
    struct TextKeyHash
    {
        using is_transparent = void;
        std::size_t operator()(const TextKeyView& k) const;
        std::size_t operator()(const TextKey& k) const
        {
            return (*this)(TextKeyView{k.text, k.size, k.wrap});
        }
    };
    struct TextKeyEqual
    {
        using is_transparent = void;
        template <class A, class B> bool operator()(const A& a, const B& b) const
        {
            return a.size == b.size && a.wrap == b.wrap &&
                   std::string_view(a.text) == std::string_view(b.text);
        }
    };
    struct TextEntry
    {
        // Null when the render failed: kept so the text is not rendered again every frame.
        SDL_Texture* texture{nullptr};
        int width{0};
        int height{0};
        std::uint64_t lastUsed{0};
    };
    // Whether a mesh is a closed solid, and which way its faces' winding turns them.
    struct MeshShape
    {
        std::weak_ptr<Mesh> owner;
        std::uint32_t version{0};
        std::uint64_t changedFrame{0};
        bool analysed{false};
        bool closed{false};
        // +1 when the right-hand normal of a face points out of the solid, else -1.
        float outward{1.0f};
    };
    struct WorldItem
    {
        int layer{0};
        int order{0};
        float depth{0.0f};
        int sequence{0};
        Component* renderer{nullptr};
    };
    struct Triangle
    {
        SDL_FPoint p[3];
        SDL_Color c[3];
        float depth;
    };
    enum class Align
    {
        Left,
        Center,
        Right,
    };
    enum class VAlign
    {
        Top,
        Middle,
        Bottom,
    };

    void DrawCamera(const Camera& camera);
    void DrawMesh(const Camera& camera, Component& renderer);
    void DrawCanvas(UI::Canvas& canvas);
    void DrawUiObject(SceneObject& object, const UI::Canvas& canvas, float alphaScale);
    void DrawAdOverlay();

    // Screen points (pixels from the bottom-left) to the window's coordinates.
    Vector2 ToWindow(Vector3 screen) const;
    Vector2 ProjectUi(const UI::Canvas& canvas, Vector3 world) const;

    // Batching: shapes join the open batch while its texture and blending stay the same.
    void Begin(SDL_Texture* texture, bool opaque);
    void Submit(SDL_Texture* texture, bool opaque, const SDL_Vertex* vertices, int vertexCount,
                const int* indices, int indexCount);
    void Flush();
    void SetClip(const SDL_Rect* clip);
    void FillRect(const SDL_Rect& rect, Color color);

    void FillQuad(const Vector2 corners[4], Color color);
    void TextureQuad(SDL_Texture* texture, const Vector2 corners[4], const Vector2 uvs[4], Color color);
    // A convex polygon, as a fan from its first point.
    void FillPolygon(const Vector2* points, std::size_t count, Color color);
    // A rounded rectangle's outline into m_points.
    void RoundedRect(float x0, float y0, float x1, float y1);
    void DrawText(std::string_view text, int pixelSize, Rect box, Align align, VAlign valign, Color color,
                  bool wrap);
    TextEntry* TextTexture(std::string_view text, int pixelSize, int wrapWidth);
    TTF_Font* FontOfSize(int pixelSize);

    // The picture of a texture (its pixels, or an asset file of its name), or of a sprite's name.
    const Picture* PictureOf(const std::shared_ptr<Texture2D>& texture);
    const Picture* PictureOfSprite(const Sprite& sprite);
    const Picture* PictureFile(const std::string& name);
    void TrimTextCache();
    const MeshShape& ShapeOf(const std::shared_ptr<Mesh>& mesh);
    void Analyse(const Mesh& mesh, MeshShape& shape);

    SDL_Renderer* m_renderer;
    int m_screenHeight{0};
    std::unordered_map<const Texture2D*, Picture> m_textures;
    std::unordered_map<std::string, std::unique_ptr<Picture>> m_files;
    std::unordered_map<int, TTF_Font*> m_fonts;
    std::unordered_map<TextKey, TextEntry, TextKeyHash, TextKeyEqual> m_texts;
    std::unordered_map<const Mesh*, MeshShape> m_meshShapes;
    std::uint64_t m_frame{0};
    std::uint64_t m_textRenders{0};
    std::string m_fontPath;
    FrameStats m_stats;

    // The open batch.
    SDL_Texture* m_batchTexture{nullptr};
    bool m_batchOpaque{false};
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;

    // Kept from frame to frame.
    std::vector<Camera*> m_cameras;
    std::vector<UI::Canvas*> m_canvases;
    std::vector<SceneObject*> m_roots;
    std::vector<Renderer*> m_renderers;
    std::vector<ParticleSystem*> m_particles;
    std::vector<WorldItem> m_items;
    std::vector<Triangle> m_triangles;
    std::vector<Vector2> m_points;
    std::string m_plainText;
    // Scratch of a mesh's analysis.
    std::vector<int> m_order;
    std::vector<int> m_corner;
    std::vector<std::pair<int, int>> m_edges;
};

} // namespace Platform::FrontEnd
