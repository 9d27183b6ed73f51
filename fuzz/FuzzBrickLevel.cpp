// Feeds each input to the brick game's level readers: as a level asset, a cell catalogue and a
// configuration (JSON texts), and as a stored level, both as the text itself and as the Base64 of
// the raw bytes. Whatever a reader accepts must hold together: covered slots point at owners of
// their cell, and a stored level that reads writes a text that reads back to the same text.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "brick/game/cells/CellCatalog.h"
#include "brick/game/config/ConfigureAsset.h"
#include "brick/game/level/Level.h"
#include "brick/game/level/LevelAsset.h"
#include "fuzz/FuzzSupport.h"
#include "platform/serial/Base64.h"

namespace
{
using FuzzSupport::Check;
using Mirtle::Ovindo::Tarsk::Level;
using Mirtle::Ovindo::Tarsk::LevelAsset;
using Mirtle::Ovindo::Tarsk::LevelData;

void ReadAsset(std::string_view text)
{
    std::string error;
    const std::shared_ptr<LevelData> data = LevelAsset::Read(text, error);
    if (!data)
    {
        Check(!error.empty());
        return;
    }
    for (int row = 0; row < data->MaxRow(); ++row)
    {
        Check((*data)[row].Count() == LevelData::MAX_COLUMN);
        for (int column = 0; column < LevelData::MAX_COLUMN; ++column)
        {
            const LevelData::Slot& slot = (*data)[row][column];
            if (slot.m_type < 0)
            {
                const LevelData::Slot* owner = data->FindSlot({column, row});
                Check(owner && owner->m_type == -slot.m_type);
            }
        }
    }
    const Level level(*data);
    Check(level.MaxRow() <= data->MaxRow());
}

void ReadStored(std::string_view text)
{
    const std::shared_ptr<Level> level = Level::Decode(text);
    if (!level)
    {
        return;
    }
    bool ok = false;
    const std::string written = Level::Encode(*level, &ok);
    Check(ok);
    const std::shared_ptr<Level> again = Level::Decode(written);
    Check(again && Level::Encode(*again) == written);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAsset(text);
    std::string error;
    (void)Talvor::CellCatalog::Read(text, error);
    Talvor::ConfigureValues values;
    (void)Talvor::ConfigureAsset::Read(text, values, error);
    ReadStored(text);
    ReadStored(Platform::Serial::Base64Encode(std::span<const std::uint8_t>(data, size)));
    return 0;
}
