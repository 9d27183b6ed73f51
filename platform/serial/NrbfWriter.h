#pragma once
// Writes an object graph as one binary object stream ([MS-NRBF]) the way the reference writer
// lays it out: the header, each library before the first record that needs it, the objects
// breadth first from the root, each class written in full once and by id afterwards, strings in
// place where first met, value types in place with negative ids, and the end record.
//
// Object ids follow the reference writer's running counter: the root is 1, and every look-up of
// an object, string or library takes the next number, even one that finds an id given earlier
// (except a look-up of the same thing as the one just before); value types written in place take
// the next number negated.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/serial/ClassObject.h"
#include "platform/serial/Result.h"

namespace Platform::Serial
{

struct NrbfBuffer
{
    // The whole memory buffer the stream was written into: the stream, then zero bytes up to the
    // buffer's capacity. The capacity starts at 256 and grows to the larger of twice itself and
    // what a write needs, so it is 256, 512, 1024... unless one write was larger than that.
    std::vector<std::uint8_t> bytes;
    // Bytes of the stream itself, up to and including its end record.
    std::size_t length{0};
};

// Fails, with an error line in the log, when a value does not fit its member or element type,
// an array has arrays as elements, or a class member type names no library.
Result<NrbfBuffer> WriteNrbf(const ClassObjectPtr& root);

} // namespace Platform::Serial
