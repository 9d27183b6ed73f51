#pragma once
// A throw-away asset root for one test: files written under it, removed afterwards.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/Resources.h"

namespace UniTests
{

class TempAssets
{
public:
    TempAssets()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "uni-assets-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
        {
            m_base = pattern;
        }
        std::filesystem::create_directories(Root());
        Platform::Resources::SetAssetRoot(Root().string());
    }
    ~TempAssets()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_base, ignored);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // The asset root; Base() holds it and room for files outside it.
    std::filesystem::path Root() const { return m_base / "assets"; }
    const std::filesystem::path& Base() const { return m_base; }

    // Under the asset root.
    void Write(std::string_view relativePath, std::string_view text) const
    {
        WriteAt(Root() / relativePath, text);
    }
    // Under the base folder, outside the asset root.
    void WriteOutside(std::string_view relativePath, std::string_view text) const
    {
        WriteAt(m_base / relativePath, text);
    }
    // A localisation resource of a language.
    void Strings(std::string_view code, std::string_view file, std::string_view xml) const
    {
        Write("uni/Localisation/" + std::string(code) + "/" + std::string(file), xml);
    }

private:
    static void WriteAt(const std::filesystem::path& path, std::string_view text)
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << text;
    }

    std::filesystem::path m_base;
};

} // namespace UniTests
