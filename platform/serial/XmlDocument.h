#pragma once
// An XML document parsed from text. Nothing outside the text is ever loaded: no external
// entities, no DTD processing (a document type declaration is skipped), only the predefined and
// numeric character references are expanded.

#include <memory>
#include <string_view>

#include "platform/serial/Result.h"
#include "platform/serial/XmlElement.h"

namespace pugi
{
class xml_document;
}

namespace Platform::Serial
{

class XmlDocument
{
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;

    // The error names the parser's complaint and the byte offset.
    static Result<XmlDocument> Parse(std::string_view text);

    // The document element; empty for a document that was not parsed.
    XmlElement Root() const;

private:
    std::unique_ptr<pugi::xml_document> m_document;
};

} // namespace Platform::Serial
