/*
 * Lets service tests work with real files: the tested code writes into the folder, File builds a
 * path inside it and ReadFile brings the bytes back. Create the folder before the tested code
 * first writes.
 */
#pragma once
// A folder of its own for one test, removed afterwards; also made the user data folder.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Application.h"

namespace ServicesTesting
{

class TempFolder
{
public:
    TempFolder()
    {
        const char* base = std::getenv("TMPDIR");
        // An unset or empty TMPDIR falls back to /tmp.
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/hub-services-XXXXXX";
        // mkdtemp replaces the X characters in place and creates the directory; if it fails,
        // m_path stays empty.
        if (mkdtemp(pattern.data()))
        {
            m_path = pattern;
        }
        Platform::Application::SetUserDataFolder(m_path);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        // With an error code, file system failures do not throw out of the destructor.
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Binary mode keeps the bytes unchanged. A file that cannot be opened reads as an empty string.
inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace ServicesTesting
