/*
 * Renders numbers and text into strings, from composite patterns such as "{0:n0}" or from a single
 * format string. Format copies the pattern through, cuts out each braced item and hands its spec
 * to FormatArg::Render. Render turns a number into a Decimal, that is decimal digits and an
 * exponent, and FormatDecimal picks a standard letter format or a custom pattern for it. Later
 * rounding, scaling and grouping work on those digits, so no binary arithmetic adds noise. The
 * digit cutters truncate, so RoundTo has to run before them.
 */
#include "platform/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Platform
{

namespace
{
// value = 0.d1 d2 d3 ... x 10^exponent; digits without leading zeros (empty for zero).
struct Decimal
{
    bool negative{false};
    std::string digits;
    int exponent{0};
};

Decimal FromInteger(std::int64_t value)
{
    Decimal d;
    d.negative = value < 0;
    // Adding one before negating keeps the lowest 64-bit value from overflowing: -5 becomes -(-4)
    // = 4, then 4 + 1 = 5.
    std::uint64_t magnitude =
        d.negative ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
    d.digits = std::to_string(magnitude);
    // Zero must have empty digits, because the other helpers recognise zero by that.
    if (d.digits == "0")
    {
        d.digits.clear();
    }
    // With the point after the last digit, the exponent is the digit count: 1200 gives "1200" and
    // 4, trailing zeros kept.
    d.exponent = static_cast<int>(d.digits.size());
    return d;
}

// Collects the mantissa digits without the point and remembers how many stood before it.
// "-1.2345e+03" gives digits "12345", pointAfter 1 and exp10 3, so exponent 4: -0.12345 x 10^4 =
// -1234.5.
Decimal FromScientific(const char* text)
{
    // text like "-1.2345e+03"
    Decimal d;
    const char* p = text;
    if (*p == '-')
    {
        d.negative = true;
        ++p;
    }
    std::string mantissa;
    int pointAfter = 0;
    bool seenPoint = false;
    for (; *p && *p != 'e' && *p != 'E'; ++p)
    {
        if (*p == '.')
        {
            seenPoint = true;
            continue;
        }
        mantissa.push_back(*p);
        if (!seenPoint)
        {
            ++pointAfter;
        }
    }
    int exp10 = 0;
    if (*p == 'e' || *p == 'E')
    {
        exp10 = std::atoi(p + 1);
    }
    // Strip leading zeros (adjusting the exponent) and trailing zeros.
    std::size_t lead = 0;
    while (lead < mantissa.size() && mantissa[lead] == '0')
    {
        ++lead;
    }
    // A zero keeps its negative flag here, as for -0.0, so the printing code tests the digits
    // before it writes a minus.
    if (lead == mantissa.size())
    {
        d.digits.clear();
        d.exponent = 0;
        return d;
    }
    d.digits = mantissa.substr(lead);
    // Each stripped leading zero moves the point one place: "0.05" has pointAfter 1 and lead 2, so
    // the exponent is -1 and the value 0.5 x 10^-1.
    d.exponent = pointAfter - static_cast<int>(lead) + exp10;
    while (!d.digits.empty() && d.digits.back() == '0')
    {
        d.digits.pop_back();
    }
    return d;
}

Decimal FromDouble(double value, bool single)
{
    // to_chars writes no terminator, so one byte is held back for the zero that FromScientific
    // stops at.
    char buffer[64];
    if (single)
    {
        // Shortest text that reads back to the same float, as single-precision numbers print.
        auto result = std::to_chars(buffer, buffer + sizeof(buffer) - 1, static_cast<float>(value),
                                    std::chars_format::scientific);
        *result.ptr = '\0';
    }
    else
    {
        // Fifteen significant digits keep binary noise (1.005 -> 1.00499999...) out of the text.
        std::snprintf(buffer, sizeof(buffer), "%.14e", value);
    }
    return FromScientific(buffer);
}

// Rounds half away from zero to `decimals` places after the point.
void RoundTo(Decimal& d, int decimals)
{
    // The number of leading digits that survive. 1.005 to two places has digits "1005" and
    // exponent 1, so keep is 3; the next digit '5' rounds "100" up to "101", which is 1.01.
    const int keep = d.exponent + decimals;
    // The first digit lies more than one place beyond the last kept one, so the result is zero:
    // 0.004 to one place has keep -1. With keep 0 the first digit still decides, so 0.05 becomes
    // 0.1.
    if (keep < 0)
    {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    if (static_cast<int>(d.digits.size()) <= keep)
    {
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up)
    {
        // Carries through a run of nines. 9.99 to one place becomes "00", then a leading '1' and a
        // higher exponent make it 10.
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
        {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0)
        {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
        else
        {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
    {
        d.digits.pop_back();
    }
    if (d.digits.empty())
    {
        d.exponent = 0;
    }
}

// Empty for a value below 1, so callers that want a "0" add it. Places past the stored digits are
// zeros: digits "12" with exponent 4 give "1200".
std::string IntegerPart(const Decimal& d)
{
    std::string out;
    for (int i = 0; i < d.exponent; ++i)
    {
        out.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0');
    }
    return out;
}

std::string FractionPart(const Decimal& d, int decimals)
{
    std::string out;
    for (int i = 0; i < decimals; ++i)
    {
        const int index = d.exponent + i;
        out.push_back(index >= 0 && index < static_cast<int>(d.digits.size())
                          ? d.digits[static_cast<std::size_t>(index)]
                          : '0');
    }
    return out;
}

std::string Group(const std::string& integer)
{
    std::string out;
    const int n = static_cast<int>(integer.size());
    for (int i = 0; i < n; ++i)
    {
        // A comma goes in where the digits still to come are a multiple of three: in "1234567"
        // before the '2' (six left) and the '5' (three left).
        if (i > 0 && (n - i) % 3 == 0)
        {
            out.push_back(',');
        }
        out.push_back(integer[static_cast<std::size_t>(i)]);
    }
    return out;
}

std::string Fixed(Decimal d, int decimals, bool grouped)
{
    RoundTo(d, decimals);
    std::string integer = IntegerPart(d);
    if (integer.empty())
    {
        integer = "0";
    }
    std::string out;
    // The sign is decided after rounding, so -0.001 to two places prints "0.00" without a minus.
    if (d.negative && !d.digits.empty())
    {
        out.push_back('-');
    }
    out += grouped ? Group(integer) : integer;
    if (decimals > 0)
    {
        out.push_back('.');
        out += FractionPart(d, decimals);
    }
    return out;
}

// Multiplies by 100 per time by moving the exponent, which is exact. Zero stays at exponent 0;
// otherwise IntegerPart would print "00" for it.
Decimal Scale100(Decimal d, int times)
{
    if (!d.digits.empty())
    {
        d.exponent += 2 * times;
    }
    return d;
}

// Accepts a letter with up to two digits, such as "n0" or "D3". On false the caller reads the spec
// as a custom pattern. A precision of -1 means that none was given, which lets each format choose
// its own default.
bool ParseStandard(std::string_view spec, char& letter, int& precision)
{
    if (spec.empty() || !std::isalpha(static_cast<unsigned char>(spec[0])))
    {
        return false;
    }
    if (spec.size() > 3)
    {
        return false;
    }
    precision = -1;
    if (spec.size() > 1)
    {
        int value = 0;
        for (std::size_t i = 1; i < spec.size(); ++i)
        {
            if (!std::isdigit(static_cast<unsigned char>(spec[i])))
            {
                return false;
            }
            value = value * 10 + (spec[i] - '0');
        }
        precision = value;
    }
    // The letter is upper-cased for the switch, so code that cares about case (E and X) looks at
    // the spec itself.
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
    return true;
}

std::string Exponential(Decimal d, int precision, bool upper)
{
    std::string out;
    if (d.digits.empty())
    {
        out = "0";
        if (precision > 0)
        {
            out += "." + std::string(static_cast<std::size_t>(precision), '0');
        }
        out += upper ? "E+000" : "e+000";
        return out;
    }
    const int exp10 = d.exponent - 1;
    // The mantissa is rounded on its own, with one digit before the point: 1234.5 at precision 2
    // becomes 1.23 with exponent 3, printed "1.23E+003".
    Decimal m = d;
    m.exponent = 1;
    RoundTo(m, precision);
    // Rounding may carry into a new digit: 9.996 at precision 2 becomes 10.00, so the shown
    // exponent grows by one and the mantissa goes back to 1.00.
    int shownExp = exp10 + (m.exponent - 1);
    m.exponent = 1;
    if (d.negative)
    {
        out.push_back('-');
    }
    out += IntegerPart(m);
    if (precision > 0)
    {
        out += "." + FractionPart(m, precision);
    }
    out += upper ? "E" : "e";
    out += shownExp < 0 ? "-" : "+";
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%03d", std::abs(shownExp));
    out += buffer;
    return out;
}

std::string General(const Decimal& d)
{
    if (d.digits.empty())
    {
        return "0";
    }
    const int exp10 = d.exponent - 1;
    // Plain digits are used from 0.00001 up to below 10^15; outside that range the exponent form
    // is used, such as "1.5E+20".
    if (exp10 < -5 || exp10 >= 15)
    {
        std::string out = d.negative ? "-" : "";
        out.push_back(d.digits[0]);
        if (d.digits.size() > 1)
        {
            out += "." + d.digits.substr(1);
        }
        char buffer[16];
        std::snprintf(buffer, sizeof(buffer), "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
        return out + buffer;
    }
    // Just enough places to show the stored digits: 1234.5 has five digits and exponent 4, so one
    // place.
    const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.exponent);
    return Fixed(d, decimals, false);
}

std::string Custom(Decimal d, std::string_view pattern)
{
    // Sections: positive;negative;zero.
    std::string_view sections[3];
    int sectionCount = 0;
    std::size_t start = 0;
    // Running one step past the end closes the last section without a special case.
    for (std::size_t i = 0; i <= pattern.size() && sectionCount < 3; ++i)
    {
        if (i == pattern.size() || pattern[i] == ';')
        {
            sections[sectionCount++] = pattern.substr(start, i - start);
            start = i + 1;
        }
    }
    std::string_view section = sections[0];
    bool explicitNegative = false;
    // A nonzero negative value uses the second section, which must supply its own sign: -5 with
    // "0;(0)" prints "(5)".
    if (d.negative && sectionCount >= 2 && !d.digits.empty())
    {
        section = sections[1];
        explicitNegative = true;
    }

    int intZeros = 0;
    int intPlaces = 0;
    int fracZeros = 0;
    int fracPlaces = 0;
    int percents = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    bool grouping = false;
    std::string prefix;
    std::string suffix;
    bool inQuote = false;
    char quote = 0;
    for (std::size_t i = 0; i < section.size(); ++i)
    {
        const char c = section[i];
        // Literal text before the first placeholder or point goes in front of the number, later
        // text behind it.
        std::string& literal = seenDigit ? suffix : prefix;
        if (inQuote)
        {
            if (c == quote)
            {
                inQuote = false;
            }
            else
            {
                literal.push_back(c);
            }
            continue;
        }
        switch (c)
        {
        case '\'':
        case '"':
            inQuote = true;
            quote = c;
            break;
        case '\\':
            if (i + 1 < section.size())
            {
                literal.push_back(section[++i]);
            }
            break;
        case '0':
        case '#':
            seenDigit = true;
            if (seenPoint)
            {
                ++fracPlaces;
                if (c == '0')
                {
                    // Holds the place of the last '0', so "0.0#" shows at least one decimal and at
                    // most two.
                    fracZeros = fracPlaces;
                }
            }
            else
            {
                ++intPlaces;
                // Once a '0' is seen, each later place counts as required too: "#,##0" needs one
                // digit, "0##" three.
                if (c == '0' || intZeros > 0)
                {
                    ++intZeros;
                }
            }
            break;
        case '.':
            seenPoint = true;
            seenDigit = true;
            break;
        case ',':
            // A comma asks for grouping only after a placeholder and before the point; elsewhere
            // it is dropped.
            if (seenDigit && !seenPoint)
            {
                grouping = true;
            }
            break;
        case '%':
            ++percents;
            literal.push_back('%');
            break;
        default:
            literal.push_back(c);
            break;
        }
    }
    // A section without placeholders is pure text, and the number is not shown.
    if (!seenDigit)
    {
        return prefix;
    }
    // Percent scaling comes before rounding, so that the places apply to the shown number: 0.1256
    // with "0.0%" gives 12.6%, not 13.0%.
    d = Scale100(d, percents);
    RoundTo(d, fracPlaces);
    std::string integer = IntegerPart(d);
    // Pads 7 to "07" for "00". With no required places the part may stay empty, so 0.5 with "#.##"
    // prints ".5".
    while (static_cast<int>(integer.size()) < intZeros)
    {
        integer.insert(integer.begin(), '0');
    }
    std::string fraction = FractionPart(d, fracPlaces);
    while (static_cast<int>(fraction.size()) > fracZeros && !fraction.empty() && fraction.back() == '0')
    {
        fraction.pop_back();
    }
    // Tested after rounding, so 0.01 with "0.0;-0.0;zero" prints "zero". The section passed on
    // contains no ';', so the recursion goes one level deep.
    if (sectionCount >= 3 && d.digits.empty())
    {
        return Custom(Decimal{}, sections[2].empty() ? sections[0] : sections[2]);
    }
    std::string out;
    // The minus goes before the prefix: -5 with "$0" prints "-$5".
    if (d.negative && !d.digits.empty() && !explicitNegative)
    {
        out.push_back('-');
    }
    out += prefix;
    out += grouping ? Group(integer) : integer;
    if (!fraction.empty())
    {
        out.push_back('.');
        out += fraction;
    }
    out += suffix;
    return out;
}

// Negative values show their 64-bit two's complement, so -1 gives sixteen F digits. Precision is a
// minimum width, filled with zeros.
std::string Hex(std::int64_t value, int precision, bool upper)
{
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), upper ? "%llX" : "%llx",
                  static_cast<unsigned long long>(static_cast<std::uint64_t>(value)));
    std::string out = buffer;
    while (static_cast<int>(out.size()) < precision)
    {
        out.insert(out.begin(), '0');
    }
    return out;
}

std::string FormatDecimal(const Decimal& d, std::string_view spec, bool isInteger, std::int64_t integerValue)
{
    char letter = 0;
    int precision = -1;
    if (spec.empty())
    {
        return General(d);
    }
    if (!ParseStandard(spec, letter, precision))
    {
        return Custom(d, spec);
    }
    switch (letter)
    {
    case 'N':
        return Fixed(d, precision < 0 ? 2 : precision, true);
    case 'F':
        return Fixed(d, precision < 0 ? 2 : precision, false);
    case 'P':
        return Fixed(Scale100(d, 1), precision < 0 ? 2 : precision, true) + "%";
    case 'C':
    {
        std::string text = Fixed(d, precision < 0 ? 2 : precision, true);
        // Moves the minus in front of the currency sign: -5 prints "-$5.00".
        if (!text.empty() && text[0] == '-')
        {
            return "-$" + text.substr(1);
        }
        return "$" + text;
    }
    // Precision is the minimum digit count here, without the sign: -7 with "D3" prints "-007".
    case 'D':
    {
        Decimal rounded = d;
        RoundTo(rounded, 0);
        std::string integer = IntegerPart(rounded);
        if (integer.empty())
        {
            integer = "0";
        }
        while (static_cast<int>(integer.size()) < precision)
        {
            integer.insert(integer.begin(), '0');
        }
        return (rounded.negative && !rounded.digits.empty() ? "-" : "") + integer;
    }
    case 'E':
        return Exponential(d, precision < 0 ? 6 : precision, spec[0] == 'E');
    case 'X':
        if (isInteger)
        {
            return Hex(integerValue, precision, spec[0] == 'X');
        }
        return General(d);
    case 'G':
    case 'R':
        return General(d);
    // Other letters are read as a custom pattern, in which they are literal text.
    default:
        return Custom(d, spec);
    }
}
} // namespace

std::string FormatArg::Render(std::string_view spec) const
{
    // Text ignores the spec and is returned unchanged.
    if (const auto* text = std::get_if<std::string>(&m_value))
    {
        return *text;
    }
    if (const auto* integer = std::get_if<std::int64_t>(&m_value))
    {
        return FormatDecimal(FromInteger(*integer), spec, true, *integer);
    }
    const double value = std::get<double>(m_value);
    // NaN and the infinities must be caught before FromDouble, because FromScientific would take
    // their letters for digits.
    if (std::isnan(value))
    {
        return "NaN";
    }
    if (std::isinf(value))
    {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return FormatDecimal(FromDouble(value, m_single), spec, false, 0);
}

std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args)
{
    // Room for the pattern only: a short result stays in the string itself, with no allocation.
    std::string out;
    out.reserve(pattern.size());
    const FormatArg* argv = args.begin();
    const std::size_t argc = args.size();
    for (std::size_t i = 0; i < pattern.size(); ++i)
    {
        const char c = pattern[i];
        // A doubled brace and a lone closing brace both print one '}'.
        if (c == '}')
        {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}')
            {
                ++i;
            }
            out.push_back('}');
            continue;
        }
        if (c != '{')
        {
            out.push_back(c);
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{')
        {
            out.push_back('{');
            ++i;
            continue;
        }
        // The item ends at the first closing brace, so a spec cannot contain one.
        const std::size_t close = pattern.find('}', i);
        if (close == std::string_view::npos)
        {
            out.append(pattern.substr(i));
            break;
        }
        const std::string_view item = pattern.substr(i + 1, close - i - 1);
        std::size_t p = 0;
        std::size_t index = 0;
        bool haveIndex = false;
        while (p < item.size() && std::isdigit(static_cast<unsigned char>(item[p])))
        {
            index = index * 10 + static_cast<std::size_t>(item[p] - '0');
            haveIndex = true;
            ++p;
        }
        int alignment = 0;
        // An index without a matching argument makes the item malformed, which also keeps the argv
        // access below in range.
        bool ok = haveIndex && index < argc;
        if (ok && p < item.size() && item[p] == ',')
        {
            ++p;
            bool negative = false;
            if (p < item.size() && item[p] == '-')
            {
                negative = true;
                ++p;
            }
            int value = 0;
            bool digits = false;
            while (p < item.size() && std::isdigit(static_cast<unsigned char>(item[p])))
            {
                value = value * 10 + (item[p] - '0');
                digits = true;
                ++p;
            }
            ok = digits;
            // A negative alignment pads on the right: 42 with "{0,5}" gets three spaces before it,
            // with "{0,-5}" three after it. Longer text is not cut.
            alignment = negative ? -value : value;
        }
        std::string_view spec;
        if (ok && p < item.size())
        {
            if (item[p] == ':')
            {
                spec = item.substr(p + 1);
            }
            else
            {
                ok = false;
            }
        }
        if (!ok)
        {
            // Keep the malformed item visible rather than guessing.
            out.append(pattern.substr(i, close - i + 1));
            i = close;
            continue;
        }
        std::string text = argv[index].Render(spec);
        const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
        if (text.size() < width)
        {
            const std::string pad(width - text.size(), ' ');
            text = alignment > 0 ? pad + text : text + pad;
        }
        out += text;
        // Continues from the closing brace; the loop's own step moves past it.
        i = close;
    }
    return out;
}

std::string FormatNumber(double value, std::string_view spec)
{
    return FormatArg(value).Render(spec);
}

std::string FormatInteger(std::int64_t value, std::string_view spec)
{
    return FormatArg(static_cast<long long>(value)).Render(spec);
}

std::string FloatToString(float value)
{
    return FormatArg(value).Render("");
}

} // namespace Platform
