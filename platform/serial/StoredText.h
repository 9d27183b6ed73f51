#pragma once
// The text form records are kept in: Base64 of the whole stream buffer, with the zero bytes after
// the stream up to the buffer's capacity included. Reading decodes the text and reads the stream
// from the start; the zero bytes are never looked at.

#include <string>
#include <string_view>

#include "platform/serial/AllowList.h"
#include "platform/serial/ClassObject.h"
#include "platform/serial/NrbfReader.h"
#include "platform/serial/Result.h"

namespace Platform::Serial
{

Result<std::string> EncodeStoredText(const ClassObjectPtr& root);

// Fails for an empty text, bad Base64 and every stream the reader rejects.
Result<ClassObjectPtr> DecodeStoredText(std::string_view text, const AllowList& allowed,
                                        const ReadLimits& limits = {});

} // namespace Platform::Serial
