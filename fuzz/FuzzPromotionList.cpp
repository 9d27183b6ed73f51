// Feeds each input to the promotion list's reader as a downloaded list. Every record it keeps must
// pass the safety checks on its own and stay within the length limits, and every record is either
// kept or counted as skipped.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "shell/PromotionList.h"

using FuzzSupport::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PromotionList::Result result = PromotionList::Parse(text);
    Check(!result.parts.empty());
    Check(result.records.size() + static_cast<std::size_t>(result.skipped) == result.parts.size() - 1);
    for (const ClassMyAds& record : result.records)
    {
        Check(PromotionList::IsSafeKey(record._dbName));
        Check(PromotionList::IsPackageId(record._PackName));
        Check(PromotionList::IsOpenableLink(record._link));
        Check(PromotionList::IsIconUrl(record._LinkImage));
        Check(record._Name.size() <= PromotionList::MAX_NAME_LENGTH);
        Check(record._des.size() <= PromotionList::MAX_DESCRIPTION_LENGTH);
        Check(record._link.size() <= PromotionList::MAX_ADDRESS_LENGTH);
        Check(record._LinkImage.size() <= PromotionList::MAX_ADDRESS_LENGTH + 8);
        const std::string key = PromotionList::FlagKey(record._dbName);
        Check(key.starts_with(PromotionList::FLAG_KEY_PREFIX) && key.find('/') == std::string::npos);
    }
    return 0;
}
