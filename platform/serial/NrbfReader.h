#pragma once
// Reads one binary object stream ([MS-NRBF]) back into the object model, strictly: only classes
// on the allow-list, with exactly the listed members, are built; every length and count is checked
// against the bytes left before anything is allocated for it; unknown records, missing or cyclic
// references and values of the wrong type are errors. Bytes after the end record are not read.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/serial/AllowList.h"
#include "platform/serial/ClassObject.h"
#include "platform/serial/Result.h"

namespace Platform::Serial
{

struct ReadLimits
{
    // Records written in place inside one another, and references followed from the root.
    int maxDepth{64};
    // Member values and array elements of one stream together: a run of nulls takes a few bytes
    // but stands for many elements.
    std::size_t maxValues{std::size_t{1} << 20};
};

// The root object of the stream, or the reason it could not be read (with the byte offset where
// the stream went wrong). Never throws.
Result<ClassObjectPtr> ReadNrbf(std::span<const std::uint8_t> bytes, const AllowList& allowed,
                                const ReadLimits& limits = {});

} // namespace Platform::Serial
