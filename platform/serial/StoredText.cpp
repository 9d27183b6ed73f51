/*
 * Chains the object stream codec with Base64 in both directions, handing on the message of the
 * first step that fails.
 */
#include "platform/serial/StoredText.h"

#include "platform/serial/Base64.h"
#include "platform/serial/NrbfWriter.h"

namespace Platform::Serial
{

Result<std::string> EncodeStoredText(const ClassObjectPtr& root)
{
    const Result<NrbfBuffer> written = WriteNrbf(root);
    if (!written)
    {
        // The two Result types differ, so only the message can be passed on.
        return Failure{written.Error()};
    }
    return Base64Encode(written.Get().bytes);
}

Result<ClassObjectPtr> DecodeStoredText(std::string_view text, const AllowList& allowed,
                                        const ReadLimits& limits)
{
    // Checked first so that an empty text gets its own message.
    if (text.empty())
    {
        return Failure{"the stored text is empty"};
    }
    const Result<std::vector<std::uint8_t>> bytes = Base64Decode(text);
    if (!bytes)
    {
        return Failure{bytes.Error()};
    }
    return ReadNrbf(bytes.Get(), allowed, limits);
}

} // namespace Platform::Serial
