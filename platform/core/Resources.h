#pragma once
// Templates and data assets by path. A template is an object tree built once, on first use, into
// the template store; copies are made with SceneObject::Instantiate. Text assets come from the
// assets folder.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/core/SceneObject.h"

namespace Platform
{

class Resources
{
public:
    using TemplateBuilder = std::function<SceneObject*()>;

    static void RegisterTemplate(std::string_view path, TemplateBuilder builder);
    // The template's root, or nullptr (logged) when nothing is registered under the path.
    static SceneObject* LoadTemplate(std::string_view path);
    static bool HasTemplate(std::string_view path);
    // Copies the template into the active scene; nullptr when missing.
    static SceneObject* InstantiateTemplate(std::string_view path, Transform* parent = nullptr);

    template <class T> static void RegisterAsset(std::string_view path, std::shared_ptr<T> asset)
    {
        RegisterAny(path, std::any(std::shared_ptr<const T>(std::move(asset))));
    }
    template <class T> static std::shared_ptr<const T> LoadAsset(std::string_view path)
    {
        const std::any* found = FindAny(path);
        if (!found)
        {
            return nullptr;
        }
        if (const auto* typed = std::any_cast<std::shared_ptr<const T>>(found))
        {
            return *typed;
        }
        return nullptr;
    }

    // Where text and picture assets are read from (the project's assets/ unless set).
    static void SetAssetRoot(std::string root);
    static const std::string& AssetRoot();
    // A file under the asset root; refuses absolute paths and '..' parts.
    static std::optional<std::string> ReadText(std::string_view relativePath);
    static std::optional<std::string> ResolveAssetPath(std::string_view relativePath);

    static void ResetForTests();

private:
    static void RegisterAny(std::string_view path, std::any asset);
    static const std::any* FindAny(std::string_view path);
};

} // namespace Platform
