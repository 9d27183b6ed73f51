// Feeds each input to the stream reader as raw bytes and, when it is valid Base64, as stored
// text. Whatever the reader accepts must survive a write and a second read unchanged, and
// whatever the decoder accepts must encode back to the same text.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "platform/core/Log.h"
#include "platform/serial/Base64.h"
#include "platform/serial/NrbfReader.h"
#include "platform/serial/NrbfWriter.h"
#include "platform/tests/serial/SampleRecords.h"

namespace
{
using namespace Platform::Serial;

using FuzzSupport::Check;

void ReadStream(std::span<const std::uint8_t> bytes, const AllowList& allowed)
{
    const Result<ClassObjectPtr> read = ReadNrbf(bytes, allowed);
    if (!read)
    {
        Check(!read.Error().empty());
        return;
    }
    const Result<NrbfBuffer> written = WriteNrbf(read.Get());
    Check(written.Ok());
    const Result<ClassObjectPtr> again = ReadNrbf(written.Get().bytes, allowed);
    Check(again.Ok() && Equivalent(Value(again.Get()), Value(read.Get())));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const AllowList ALLOWED = []
    {
        Platform::Log::SetEnabled(false);
        return Platform::Serial::Samples::AllClasses();
    }();
    const std::span<const std::uint8_t> bytes(data, size);
    ReadStream(bytes, ALLOWED);

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Result<std::vector<std::uint8_t>> decoded = Base64Decode(text);
    if (decoded)
    {
        Check(Base64Encode(decoded.Get()) == text);
        ReadStream(decoded.Get(), ALLOWED);
    }
    return 0;
}
