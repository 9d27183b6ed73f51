#pragma once
// Draws the runtime's scene with SDL2: every camera in depth order (world sprites, meshes, lines,
// trails, particles and world texts by sorting layer and order), then the UI canvases in draw
// order, then what the simulated ad network has on screen. Pictures come from assets/ by texture
// or sprite name; a sprite without a picture is drawn as a rounded shape in its colour.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Platform
{
class Camera;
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
        bool operator==(const TextKey&) const = default;
    };
    struct TextKeyHash
    {
        std::size_t operator()(const TextKey& k) const;
    };
    struct TextEntry
    {
        // Null when the render failed: kept so the text is not rendered again every frame.
        SDL_Texture* texture{nullptr};
        int width{0};
        int height{0};
        std::uint64_t lastUsed{0};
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
    void DrawCanvas(UI::Canvas& canvas);
    void DrawUiObject(SceneObject& object, const UI::Canvas& canvas, float alphaScale);
    void DrawAdOverlay();

    // Screen points (pixels from the bottom-left) to the window's coordinates.
    Vector2 ToWindow(Vector3 screen) const;
    Vector2 ProjectUi(const UI::Canvas& canvas, Vector3 world) const;

    void FillQuad(const Vector2 corners[4], Color color);
    void TextureQuad(SDL_Texture* texture, const Vector2 corners[4], const Vector2 uvs[4], Color color);
    void FillPolygon(const std::vector<Vector2>& points, Color color);
    void FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color ca, Color cb, Color cc);
    void DrawText(const std::string& text, int pixelSize, Rect box, Align align, VAlign valign, Color color,
                  bool wrap);
    TextEntry* TextTexture(const std::string& text, int pixelSize, int wrapWidth);
    TTF_Font* FontOfSize(int pixelSize);

    // The picture of a texture (its pixels, or an asset file of its name), or of a sprite's name.
    const Picture* PictureOf(const std::shared_ptr<Texture2D>& texture);
    const Picture* PictureOfSprite(const Sprite& sprite);
    const Picture* PictureFile(const std::string& name);
    void TrimTextCache();

    SDL_Renderer* m_renderer;
    int m_screenHeight{0};
    std::unordered_map<const Texture2D*, Picture> m_textures;
    std::unordered_map<std::string, std::unique_ptr<Picture>> m_files;
    std::unordered_map<int, TTF_Font*> m_fonts;
    std::unordered_map<TextKey, TextEntry, TextKeyHash> m_texts;
    std::uint64_t m_frame{0};
    std::uint64_t m_textRenders{0};
    std::string m_fontPath;
};

} // namespace Platform::FrontEnd
