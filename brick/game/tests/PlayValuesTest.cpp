// The play subscenes and the play screens, copied through a template with their designer values
// moved away from the defaults: each values struct must arrive whole.

#include <gtest/gtest.h>

#include "brick/framework/ui/widgets/ProgressivePoint.h"
#include "brick/framework/ui/widgets/ProgressiveSlider.h"
#include "brick/game/play/ClassicPlaySubscene.h"
#include "brick/game/play/HyperPlaySubscene.h"
#include "brick/game/play/StagePlaySubscene.h"
#include "brick/game/screens/ItemInstanceInfo.h"
#include "brick/game/screens/UIContinue.h"
#include "brick/game/screens/UIInventory.h"
#include "brick/game/screens/UIPlay.h"
#include "brick/game/screens/UIShop.h"
#include "brick/game/screens/UIStartPlay.h"
#include "platform/testing/ValuesCopyCheck.h"

namespace
{
using Platform::Testing::ExpectCopyKeepsValues;
using namespace Talvor;

// Runs one template copy check per class, with each call naming the class, the values structs to
// compare and the template name as text. A struct left out of a call is not compared there, so a
// class that gains another values struct needs it added to its type list. The calls are
// independent lines in a single test, which makes the name string the way to tell the classes
// apart.
TEST(PlayValues, PlaySubscenesAndScreensKeepTheirValuesInACopy)
{
    ExpectCopyKeepsValues<StagePlaySubscene, SubsceneValues, PlaySubsceneValues>("StagePlaySubscene");
    ExpectCopyKeepsValues<ClassicPlaySubscene, SubsceneValues, PlaySubsceneValues>("ClassicPlaySubscene");
    ExpectCopyKeepsValues<HyperPlaySubscene, SubsceneValues, PlaySubsceneValues>("HyperPlaySubscene");
    ExpectCopyKeepsValues<ItemInfo, ItemInfoValues>("ItemInfo");
    // Two structs are listed because the item values and the instance's own are separate types;
    // ItemInfo above is checked with the first alone.
    ExpectCopyKeepsValues<ItemInstanceInfo, ItemInfoValues, ItemInstanceInfoValues>("ItemInstanceInfo");
    ExpectCopyKeepsValues<UIStartPlay, UIStartPlayValues>("UIStartPlay");
    ExpectCopyKeepsValues<UIContinue, UIContinueValues>("UIContinue");
    ExpectCopyKeepsValues<UIShop, UIShopValues>("UIShop");
    ExpectCopyKeepsValues<UIInventory, UIInventoryValues>("UIInventory");
    ExpectCopyKeepsValues<UIPlay, UIPlayValues>("UIPlay");
}

} // namespace
