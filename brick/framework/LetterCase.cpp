/*
 * Folds case one char at a time through Lower for both copying and comparing.
 */
#include "brick/framework/LetterCase.h"

#include <algorithm>
#include <cctype>

namespace Qel::Detail
{

namespace
{
char Lower(char c)
{
    // The cast matters: std::tolower is undefined for negative values other than EOF.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}
} // namespace

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    // Differing lengths compare unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Lower(x) == Lower(y); });
}

} // namespace Qel::Detail
