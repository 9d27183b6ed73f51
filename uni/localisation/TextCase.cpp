#include "uni/localisation/TextCase.h"

namespace UniLocalisation
{

namespace
{
// Latin-1 letters are the two-byte sequences 0xC3 0x80..0xBF; upper and lower case sit 0x20
// apart, except for the multiplication and division signs and the letters without a partner.
constexpr unsigned char LATIN1_LEAD = 0xC3;

// The byte that replaces `c` (after `previous`) in the wanted case.
unsigned char Mapped(unsigned char previous, unsigned char c, bool upper)
{
    if (c < 0x80)
    {
        if (upper && c >= 'a' && c <= 'z')
        {
            return static_cast<unsigned char>(c - 0x20);
        }
        if (!upper && c >= 'A' && c <= 'Z')
        {
            return static_cast<unsigned char>(c + 0x20);
        }
        return c;
    }
    if (previous != LATIN1_LEAD)
    {
        return c;
    }
    // U+00E0..U+00FE lower case (U+00F7 is the division sign), U+00C0..U+00DE upper case (U+00D7
    // is the multiplication sign).
    if (upper && c >= 0xA0 && c <= 0xBE && c != 0xB7)
    {
        return static_cast<unsigned char>(c - 0x20);
    }
    if (!upper && c >= 0x80 && c <= 0x9E && c != 0x97)
    {
        return static_cast<unsigned char>(c + 0x20);
    }
    return c;
}

template <class Visit> void ForEachMapped(std::string_view text, bool upper, Visit&& visit)
{
    unsigned char previous = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const auto c = static_cast<unsigned char>(text[i]);
        const unsigned char mapped = Mapped(previous, c, upper);
        // A continuation byte never starts a sequence; only a lead byte decides the next byte.
        previous = c;
        if (!visit(i, c, mapped))
        {
            return;
        }
    }
}

std::string Converted(std::string_view text, bool upper)
{
    std::string out(text);
    ApplyCase(out, upper ? ETextCase::UpperCase : ETextCase::LowerCase);
    return out;
}
} // namespace

std::string ToUpperCase(std::string_view text)
{
    return Converted(text, true);
}
std::string ToLowerCase(std::string_view text)
{
    return Converted(text, false);
}

bool ApplyCase(std::string& text, ETextCase textCase)
{
    if (textCase == ETextCase::Free)
    {
        return false;
    }
    bool changed = false;
    ForEachMapped(text, textCase == ETextCase::UpperCase,
                  [&](std::size_t i, unsigned char c, unsigned char mapped)
                  {
                      if (mapped != c)
                      {
                          text[i] = static_cast<char>(mapped);
                          changed = true;
                      }
                      return true;
                  });
    return changed;
}

bool IsInCase(std::string_view text, ETextCase textCase)
{
    if (textCase == ETextCase::Free)
    {
        return true;
    }
    bool same = true;
    ForEachMapped(text, textCase == ETextCase::UpperCase,
                  [&](std::size_t, unsigned char c, unsigned char mapped)
                  {
                      same = mapped == c;
                      return same;
                  });
    return same;
}

} // namespace UniLocalisation
