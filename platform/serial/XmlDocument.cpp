/*
 * Parses UTF-8 text into a pugixml tree and reads it through small element views. The document
 * owns the tree on the heap, while a view is just a raw node pointer from which a pugi handle is
 * rebuilt for each query. Searches start at a child or sibling and step over text and other
 * non-element nodes, and a search that finds nothing yields a null pointer and so an empty view.
 * Calls can therefore be chained from the root without a check at each step.
 */
#include "platform/serial/XmlDocument.h"

#include <pugixml.hpp>

#include <exception>
#include <string>

#include "platform/serial/NumberText.h"

namespace Platform::Serial
{

namespace
{
pugi::xml_node Node(pugi::xml_node_struct* node)
{
    return pugi::xml_node(node);
}

bool IsElement(const pugi::xml_node& node)
{
    return node.type() == pugi::node_element;
}

bool Named(const pugi::xml_node& node, std::string_view name)
{
    return IsElement(node) && name == node.name();
}

// The whole view is compared, so the name need not be null-terminated. No match gives a null
// attribute, which tests false and has an empty value.
pugi::xml_attribute FindAttribute(pugi::xml_node_struct* node, std::string_view name)
{
    for (pugi::xml_attribute attribute : Node(node).attributes())
    {
        if (name == attribute.name())
        {
            return attribute;
        }
    }
    return {};
}

// The search includes the node passed in, so callers hand over the first child or the next
// sibling, not the current element. In <a/>text<b/>, starting from the node after a skips the text
// and finds b.
pugi::xml_node NextElement(pugi::xml_node node, std::string_view name, bool anyName)
{
    for (; node; node = node.next_sibling())
    {
        if (anyName ? IsElement(node) : Named(node, name))
        {
            return node;
        }
    }
    return {};
}

// The first element is taken without a check, so it must already match the name. An empty one
// gives an empty list.
std::vector<XmlElement> Collect(XmlElement first, std::string_view name, bool anyName)
{
    std::vector<XmlElement> children;
    for (XmlElement child = first; child; child = anyName ? child.NextSibling() : child.NextSibling(name))
    {
        children.push_back(child);
    }
    return children;
}
} // namespace

// --- XmlElement ---

std::string_view XmlElement::Name() const
{
    return m_node ? Node(m_node).name() : std::string_view();
}

bool XmlElement::HasAttribute(std::string_view name) const
{
    return m_node && FindAttribute(m_node, name);
}

std::string_view XmlElement::Attribute(std::string_view name) const
{
    return m_node ? FindAttribute(m_node, name).value() : std::string_view();
}

bool XmlElement::GetIntAttribute(std::string_view name, int& out) const
{
    // The presence check comes first so that a missing attribute is not parsed as empty text.
    return HasAttribute(name) && ParseInt(Attribute(name), out);
}

bool XmlElement::GetFloatAttribute(std::string_view name, float& out) const
{
    return HasAttribute(name) && ParseFloat(Attribute(name), out);
}

std::string_view XmlElement::Text() const
{
    return m_node ? Node(m_node).text().get() : std::string_view();
}

// For <a>x<b>y</b>z</a> this gives "xyz", where Text gives "x". The default parse options drop
// whitespace-only text, so blanks between two child elements do not appear here.
std::string XmlElement::InnerText() const
{
    std::string text;
    if (!m_node)
    {
        return text;
    }
    struct Collect : pugi::xml_tree_walker
    {
        std::string* out;
        bool for_each(pugi::xml_node& node) override
        {
            if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            {
                *out += node.value();
            }
            // Returning false would end the whole traversal, not just skip this node.
            return true;
        }
    } collect;
    collect.out = &text;
    Node(m_node).traverse(collect);
    return text;
}

// Comments do not come back, since the default parse options leave them out of the tree.
std::string XmlElement::InnerXml() const
{
    std::string markup;
    if (!m_node)
    {
        return markup;
    }
    struct Append : pugi::xml_writer
    {
        std::string* out;
        void write(const void* data, size_t size) override
        {
            out->append(static_cast<const char*>(data), size);
        }
    } append;
    append.out = &markup;
    // Printing the children one by one keeps the element's own tags out of the result.
    for (pugi::xml_node child = Node(m_node).first_child(); child; child = child.next_sibling())
    {
        // Raw format adds no indentation or line breaks, but special characters in text are
        // escaped again, so a parsed < is written as &lt;.
        child.print(append, "", pugi::format_raw);
    }
    return markup;
}

XmlElement XmlElement::Child(std::string_view name) const
{
    return m_node ? XmlElement(NextElement(Node(m_node).first_child(), name, false).internal_object())
                  : XmlElement();
}

XmlElement XmlElement::FirstChild() const
{
    return m_node ? XmlElement(NextElement(Node(m_node).first_child(), {}, true).internal_object())
                  : XmlElement();
}

XmlElement XmlElement::NextSibling() const
{
    return m_node ? XmlElement(NextElement(Node(m_node).next_sibling(), {}, true).internal_object())
                  : XmlElement();
}

XmlElement XmlElement::NextSibling(std::string_view name) const
{
    return m_node ? XmlElement(NextElement(Node(m_node).next_sibling(), name, false).internal_object())
                  : XmlElement();
}

std::vector<XmlElement> XmlElement::Children() const
{
    return Collect(FirstChild(), {}, true);
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const
{
    return Collect(Child(name), name, false);
}

// --- XmlDocument ---

XmlDocument::XmlDocument() = default;
// Defined here because deleting the pugi document needs its complete type, which the header only
// declares.
XmlDocument::~XmlDocument() = default;
// The tree stays where it is on the heap, so views taken before a move remain usable while the new
// owner lives.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
// The tree held before the assignment is freed, which leaves views into it dangling.
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

// The parser works on its own copy, so the text may be released once this returns.
Result<XmlDocument> XmlDocument::Parse(std::string_view text)
{
    try
    {
        XmlDocument document;
        document.m_document = std::make_unique<pugi::xml_document>();
        // The default options: no document type node is kept and no entity beyond the predefined
        // ones is known, so nothing the text declares is ever expanded or fetched.
        const pugi::xml_parse_result parsed = document.m_document->load_buffer(
            text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!parsed)
        {
            return Failure{std::string("XML: ") + parsed.description() + " (offset " +
                           std::to_string(parsed.offset) + ")"};
        }
        if (!document.m_document->document_element())
        {
            return Failure{"XML: no root element"};
        }
        return document;
    }
    catch (const std::exception& error)
    {
        // A failed allocation, such as std::bad_alloc from make_unique, becomes an ordinary
        // failure too.
        return Failure{std::string("XML: ") + error.what()};
    }
}

XmlElement XmlDocument::Root() const
{
    return m_document ? XmlElement(m_document->document_element().internal_object()) : XmlElement();
}

} // namespace Platform::Serial
