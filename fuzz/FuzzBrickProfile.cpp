// Feeds each input to the brick game's profile reader, as the stored text itself and as the Base64
// of the raw bytes. A profile the reader accepts must write a text that reads back to the same
// text, and the manager's load must end with a readable profile stored, whatever it was given.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "brick/game/profile/Player.h"
#include "brick/game/profile/PlayerManager.h"
#include "fuzz/FuzzSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/serial/Base64.h"

namespace
{
using FuzzSupport::Check;
using Talvor::Player;
using Talvor::PlayerManager;

void ReadStored(std::string_view text)
{
    const std::unique_ptr<Player> player = Player::Decode(text);
    if (!player)
    {
        return;
    }
    bool ok = false;
    const std::string written = Player::Encode(*player, &ok);
    Check(ok);
    const std::unique_ptr<Player> again = Player::Decode(written);
    Check(again && Player::Encode(*again) == written);
}

void LoadStored(std::string_view text)
{
    Platform::Prefs::SetString(PlayerManager::FILE_NAME, text);
    Check(PlayerManager::Load() && PlayerManager::IsValid());
    Check(Player::Decode(Platform::Prefs::GetString(PlayerManager::FILE_NAME)) != nullptr);
    PlayerManager::Initialize();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = []
    {
        Platform::Log::SetEnabled(false);
        Platform::Prefs::UseMemory();
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string encoded = Platform::Serial::Base64Encode(std::span<const std::uint8_t>(data, size));
    ReadStored(text);
    ReadStored(encoded);
    LoadStored(encoded);
    return 0;
}
