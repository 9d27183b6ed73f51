#pragma once
// A read-only view of one element of an XmlDocument; valid while the document lives. A view of a
// missing element is empty: every query on it gives nothing.

#include <string>
#include <string_view>
#include <vector>

namespace pugi
{
struct xml_node_struct;
}

namespace Platform::Serial
{

class XmlElement
{
public:
    XmlElement() = default;

    bool IsValid() const { return m_node != nullptr; }
    explicit operator bool() const { return IsValid(); }

    std::string_view Name() const;

    bool HasAttribute(std::string_view name) const;
    // The empty text when there is no such attribute.
    std::string_view Attribute(std::string_view name) const;
    // False, leaving out as it was, when the attribute is missing or not wholly a number.
    bool GetIntAttribute(std::string_view name, int& out) const;
    bool GetFloatAttribute(std::string_view name, float& out) const;

    // The text of the element's first text or CDATA child.
    std::string_view Text() const;
    // Every text and CDATA piece inside the element, nested elements included, in document order.
    std::string InnerText() const;
    // The markup between the element's start and end tags, written back from the parsed tree
    // (line ends as the parser normalised them).
    std::string InnerXml() const;

    // The first child element, by name or any.
    XmlElement Child(std::string_view name) const;
    XmlElement FirstChild() const;
    // The next sibling element, by name or any.
    XmlElement NextSibling() const;
    XmlElement NextSibling(std::string_view name) const;
    // Child elements in document order, all or those with the name.
    std::vector<XmlElement> Children() const;
    std::vector<XmlElement> Children(std::string_view name) const;

private:
    friend class XmlDocument;
    explicit XmlElement(pugi::xml_node_struct* node) : m_node(node) {}

    pugi::xml_node_struct* m_node{nullptr};
};

} // namespace Platform::Serial
