/*
 * Keeps template builders, type-erased assets and the asset root in one process-wide state. A
 * template is registered as a builder, built by the first LoadTemplate and then handed out from
 * its stored handle, which InstantiateTemplate copies from. Text reads go through
 * ResolveAssetPath, which checks the relative path before joining it to the root.
 */
#include "platform/core/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/Log.h"

#ifndef HUB_ASSET_ROOT
#define HUB_ASSET_ROOT "assets"
#endif

namespace Platform
{

namespace
{
struct TemplateEntry
{
    Resources::TemplateBuilder builder;
    Handle<SceneObject> root;
    bool building{false};
};

struct ResourceState
{
    std::map<std::string, TemplateEntry, std::less<>> templates;
    std::map<std::string, std::any, std::less<>> assets;
    std::string assetRoot;
    bool rootSet{false};
};

ResourceState& S()
{
    static ResourceState s_state;
    return s_state;
}

// Compares whole parts between separators, so "maps/../x" is refused while "maps/a..b" passes. An
// empty path or one with an embedded null character is refused as well.
bool IsSafeRelative(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.front() == '\\' ||
        path.find('\0') != std::string_view::npos)
    {
        return false;
    }
    std::size_t start = 0;
    while (start <= path.size())
    {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos)
        {
            end = path.size();
        }
        if (path.substr(start, end - start) == "..")
        {
            return false;
        }
        start = end + 1;
    }
    return true;
}
} // namespace

void Resources::RegisterTemplate(std::string_view path, TemplateBuilder builder)
{
    TemplateEntry& entry = S().templates[std::string(path)];
    // A tree already built by the previous builder is destroyed here; the new builder runs at the
    // next LoadTemplate.
    if (entry.root)
    {
        Object::DestroyImmediate(entry.root.Get());
    }
    entry = TemplateEntry{std::move(builder), {}, false};
}

bool Resources::HasTemplate(std::string_view path)
{
    return S().templates.find(path) != S().templates.end();
}

SceneObject* Resources::LoadTemplate(std::string_view path)
{
    auto it = S().templates.find(path);
    if (it == S().templates.end())
    {
        Log::Error("No template is registered under \"" + std::string(path) + "\".");
        return nullptr;
    }
    TemplateEntry& entry = it->second;
    if (!entry.root)
    {
        // Also catches a longer circle: if A's builder loads B and B's loads A, the second request
        // for A arrives while A is still marked as building.
        if (entry.building)
        {
            Log::Error("Template \"" + std::string(path) + "\" refers to itself while it is built.");
            return nullptr;
        }
        entry.building = true;
        SceneObject* root = nullptr;
        {
            TemplateScope scope;
            root = entry.builder ? entry.builder() : nullptr;
        }
        // The map may have grown while building; look the entry up again.
        TemplateEntry& again = S().templates.find(path)->second;
        again.building = false;
        // A null result leaves the handle empty, so the next load runs the builder again.
        again.root = root;
        if (!root)
        {
            Log::Error("Template \"" + std::string(path) + "\" built nothing.");
        }
        return root;
    }
    return entry.root.Get();
}

SceneObject* Resources::InstantiateTemplate(std::string_view path, Transform* parent)
{
    SceneObject* source = LoadTemplate(path);
    return source ? SceneObject::Instantiate(*source, parent, false) : nullptr;
}

void Resources::RegisterAny(std::string_view path, std::any asset)
{
    S().assets[std::string(path)] = std::move(asset);
}

const std::any* Resources::FindAny(std::string_view path)
{
    auto it = S().assets.find(path);
    if (it == S().assets.end())
    {
        return nullptr;
    }
    // Points into the map. Adding other paths leaves it valid, but registering this path again
    // replaces the value behind it.
    return &it->second;
}

void Resources::SetAssetRoot(std::string root)
{
    S().assetRoot = std::move(root);
    S().rootSet = true;
}

const std::string& Resources::AssetRoot()
{
    // The flag, not an empty string, marks an unset root, so a root deliberately set to empty is
    // kept.
    if (!S().rootSet)
    {
        S().assetRoot = HUB_ASSET_ROOT;
        S().rootSet = true;
    }
    return S().assetRoot;
}

std::optional<std::string> Resources::ResolveAssetPath(std::string_view relativePath)
{
    if (!IsSafeRelative(relativePath))
    {
        Log::Error("Asset path refused: \"" + std::string(relativePath) + "\".");
        return std::nullopt;
    }
    // Builds the name without checking that such a file exists.
    return AssetRoot() + "/" + std::string(relativePath);
}

std::optional<std::string> Resources::ReadText(std::string_view relativePath)
{
    const std::optional<std::string> full = ResolveAssetPath(relativePath);
    if (!full)
    {
        return std::nullopt;
    }
    std::ifstream in(*full, std::ios::binary);
    // A file that cannot be opened gives nullopt without a log entry, unlike a refused path; an
    // empty file gives an empty string.
    if (!in)
    {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Resources::ResetForTests()
{
    ResourceState& s = S();
    // The map holds the handles needed to destroy the built trees, so this comes before clearing
    // it.
    for (auto& [path, entry] : s.templates)
    {
        if (entry.root)
        {
            Object::DestroyImmediate(entry.root.Get());
        }
    }
    s.templates.clear();
    s.assets.clear();
    s.rootSet = false;
}

} // namespace Platform
