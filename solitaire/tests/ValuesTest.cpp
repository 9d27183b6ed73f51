// The solitaire's components, copied through a template with their designer values set away from
// their defaults: each values struct must arrive whole.

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/testing/ValuesCopyCheck.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "solitaire/game/MapController.h"
#include "solitaire/game/Menus.h"
#include "solitaire/game/PlayGameController.h"
#include "solitaire/game/Popups.h"
#include "solitaire/scenes/CardArt.h"
#include "solitaire/view/AudioController.h"
#include "solitaire/view/Card.h"
#include "solitaire/view/DrawCard.h"
#include "solitaire/view/SoluteGameControl.h"
#include "solitaire/view/Table.h"

namespace
{
using Platform::SceneObject;
using Platform::Testing::ExpectCopyKeepsValues;
namespace UI = Platform::UI;
} // namespace

// Each call pairs a component with its values struct and passes a lambda that fills the
// component's fields. A field proves something only when the lambda gives it a value other than
// its default, since a lost default looks the same as a kept one. A new field in a values struct
// therefore needs a line in its lambda too. These are plain tests without the table fixture, so
// the lambdas draw only on their arguments and on art or clips made on the spot.
TEST(SolitaireValues, ViewsKeepEveryValueInACopy)
{
    ExpectCopyKeepsValues<Card, CardViewValues>("Card",
                                                [](Card& c, SceneObject& outside)
                                                {
                                                    c.m_SpriteCard = CardArt::Faces();
                                                    c.CardBacks = CardArt::Backs();
                                                    // The back index differs from zero here, as it does
                                                    // for the draw pile (1) and the table (3), so an
                                                    // index reset to zero on the way would show.
                                                    c.IndexCardBack = 2;
                                                    c.m_Border = &outside;
                                                    // A typed reference needs a real component of that
                                                    // type, so one is added to the object passed in;
                                                    // plain object references take that object itself.
                                                    c.m_Corner = outside.AddComponent<Platform::TextMesh>();
                                                    // Both labels refer to the one text mesh added
                                                    // above, so the copy has to keep two references to
                                                    // the same component.
                                                    c.m_Pip = c.m_Corner;
                                                });
    ExpectCopyKeepsValues<DrawCard, DrawCardValues>(
        "DrawCard",
        [](DrawCard& d, SceneObject& outside)
        {
            // The two entries come from different art calls, and their order is part of the value.
            d.m_Background = {CardArt::EmptyPile(), CardArt::Exhausted()};
            d.CardBacks = CardArt::Backs();
            d.CardBackIndex = 1;
            d.m_Border = &outside;
        });
    ExpectCopyKeepsValues<Table, TableValues>("Table",
                                              [](Table& t, SceneObject& outside)
                                              {
                                                  t.CardPrefab = &outside;
                                                  t.m_CardDraw = outside.AddComponent<DrawCard>();
                                                  t.m_BG = &outside;
                                                  t.cardBackIndex = 3;
                                              });
    ExpectCopyKeepsValues<SoluteGameControl, SoluteGameControlValues>(
        "SoluteGameControl",
        [](SoluteGameControl& g, SceneObject& outside)
        {
            g.m_SpriteCard = CardArt::Face();
            g.m_PrefabCard = &outside;
            g.m_Camera = outside.AddComponent<Platform::Camera>();
            // A list of one entry is enough here: a copy that dropped the list would come back
            // with a different length.
            g.BGs = {CardArt::Face()};
        });
    ExpectCopyKeepsValues<AudioController, AudioControllerValues>(
        "AudioController",
        [](AudioController& a, SceneObject& outside)
        {
            a.m_Control = outside.AddComponent<Platform::AudioSource>();
            // Setting an entry past the first checks that the array is carried element by element;
            // a copy that took only entry 0 would lose this clip.
            a.Clip[3] = Platform::AudioClip::Create("lose", 1.0f);
        });
}

TEST(SolitaireValues, PanelsKeepEveryValueInACopy)
{
    // The canvas group, button and text all sit on the same object, yet each field holds the
    // component its own call returned, so the references stay distinct by type.
    ExpectCopyKeepsValues<PlayGameController, PlayGameControllerValues>(
        "PlayGameController",
        [](PlayGameController& p, SceneObject& outside)
        {
            p.PlayGame = outside.AddComponent<UI::CanvasGroup>();
            p.m_Undo = outside.AddComponent<UI::Button>();
            p.MoveText = outside.AddComponent<UI::Text>();
            p.LosePopUp = &outside;
        });
    ExpectCopyKeepsValues<MapController, MapControllerValues>("MapController",
                                                              [](MapController& m, SceneObject& outside)
                                                              {
                                                                  m.Map =
                                                                      outside.AddComponent<UI::CanvasGroup>();
                                                                  // The same object appears twice on purpose of
                                                                  // length: the copy must keep two entries, not merge
                                                                  // the duplicates into one.
                                                                  m.MiniMap = {&outside, &outside};
                                                                  m.TimeTween = 0.5f;
                                                                  m.OffSet = 9;
                                                              });
    ExpectCopyKeepsValues<MapBoxController, MapBoxControllerValues>(
        "MapBoxController",
        [](MapBoxController& m, SceneObject& outside)
        {
            m.Template = &outside;
            m.Columns = 5;
            // The two numbers differ, so a copy that swapped them or repeated the first would not
            // match.
            m.LevelStep = {10.0f, 20.0f};
        });
    // The values struct does not carry the component's name here, which is why both types are
    // spelled out in each call.
    ExpectCopyKeepsValues<CardPackController, PickerControllerValues>(
        "CardPackController",
        [](CardPackController& p, SceneObject& outside)
        {
            p.Sprites = CardArt::Backs();
            p.TemplateItem = &outside;
            p.Columns = 2;
        });
    ExpectCopyKeepsValues<PopupController, PopupControllerValues>("PopupController",
                                                                  [](PopupController& p, SceneObject& outside)
                                                                  {
                                                                      p.Stars = &outside;
                                                                      // Star and Top are each set at one place past the
                                                                      // first, 1 and 2, so both the entry and its index
                                                                      // have to survive the copy.
                                                                      p.Star[1] = &outside;
                                                                      p.Top[2] =
                                                                          outside.AddComponent<UI::Text>();
                                                                  });
}
