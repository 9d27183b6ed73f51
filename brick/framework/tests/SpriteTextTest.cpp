/*
 * Checks how a SpriteText turns an integer into digit sprites: which places show, where each
 * stands and how far the whole text shifts. The fixture builds a scaled root object with one
 * reference place and ten digit sprites, and the text is expected to make its remaining places
 * from that reference. Tests then call SetNumber and read back sprite names and local x positions
 * through the fixture's helpers. Expected positions depend on the sprite widths and the root's
 * position and scale, so changing those means recomputing the numbers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "brick/framework/ui/SpriteText.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace
{
using Platform::SceneObject;
using Platform::Vector3;
using Qel::UI::SpriteText;

// Positions are float products and sums, so they are compared within this margin, far below the
// smallest expected offset of 0.05.
constexpr float TOLERANCE = 1e-5f;
// Digit sprites 30 pixels wide (a = 20), except the "1", 10 wide (a = 10).
constexpr float WIDE = 30.0f;
constexpr float NARROW = 10.0f;

std::shared_ptr<const Platform::Sprite> Digit(int value)
{
    Platform::SpriteDef def;
    def.name = std::to_string(value);
    def.rect = Platform::Rect(0.0f, 0.0f, value == 1 ? NARROW : WIDE, 40.0f);
    return Platform::Sprite::Create(def);
}

class SpriteTextTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SceneObject* root = SceneObject::Create("Score");
        root->GetTransform().SetLocalPosition({1.0f, 2.0f, 0.0f});
        // Only the vertical scale is 2, so a text shift multiplied by the horizontal scale instead
        // would fail the position checks.
        root->GetTransform().SetLocalScale({1.0f, 2.0f, 1.0f});
        SceneObject* place = SceneObject::Create("place_0", &root->GetTransform());
        place->GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
        auto* renderer = place->AddComponentWith<Platform::SpriteRenderer>(
            [](Platform::SpriteRenderer& r)
            {
                r.SetColor(Platform::Color::Cyan());
                r.SetSortingOrder(7);
            });
        text = root->AddComponentWith<SpriteText>(
            [&](SpriteText& t)
            {
                t.m_refRenderer = renderer;
                // Pushed in order from 0 to 9, so a sprite's index is also the digit in its name.
                for (int i = 0; i < 10; ++i)
                {
                    t.m_refSprites.push_back(Digit(i));
                }
            });
    }
    // Names of the shown digits' sprites, units first.
    std::string Shown() const
    {
        // Hidden places are skipped and the units come first, so 123 reads as "321".
        std::string digits;
        for (const auto& place : text->Places())
        {
            if (place->GetSceneObject().IsActiveSelf())
            {
                digits += place->GetSprite()->Name();
            }
        }
        return digits;
    }
    float PlaceX(std::size_t k) const { return text->Places()[k]->GetTransform().LocalPosition().x; }
    float TextX() const { return text->GetTransform().LocalPosition().x; }

    SpriteText* text{nullptr};
};

TEST_F(SpriteTextTest, CreationCopiesTheReferenceIntoEveryPlace)
{
    // An assertion that ends the test here, because the lines below index up to place 3.
    ASSERT_EQ(text->Places().size(), 4u);
    const auto& places = text->Places();
    EXPECT_EQ(places[1]->GetName(), "place_1");
    EXPECT_EQ(places[3]->GetName(), "place_3");
    EXPECT_EQ(places[2]->GetTransform().Parent(), &text->GetTransform());
    EXPECT_EQ(places[2]->GetTransform().LocalScale(), Vector3(0.5f, 0.5f, 1.0f));
    EXPECT_EQ(text->GetColor(), Platform::Color::Cyan());

    text->SetColor(Platform::Color::Red());
    for (const auto& place : places)
    {
        EXPECT_EQ(place->GetColor(), Platform::Color::Red()) << place->GetName();
    }
    // Gives place 3 an order unlike place 0's 7, so the check below fails if the update leaves it
    // alone.
    places[3]->SetSortingOrder(1);
    text->UpdateRenderOrder(99);
    EXPECT_EQ(places[3]->SortingOrder(), 7) << "every place takes place 0's order";
}

TEST_F(SpriteTextTest, ASingleDigitStandsHalfItsStepLeftAndTheTextShiftsRight)
{
    text->SetNumber(7);
    EXPECT_EQ(Shown(), "7");
    EXPECT_NEAR(PlaceX(0), -0.005f * 20.0f, TOLERANCE);
    // Shift: half the total width (0.01 a), times the vertical scale 2.
    EXPECT_NEAR(TextX(), 1.0f + 0.005f * 20.0f * 2.0f, TOLERANCE);
}

TEST_F(SpriteTextTest, DigitsAdvanceByTheirOwnWidthsAndEvenCountsShiftFurther)
{
    struct Case
    {
        int number;
        const char* shown;
        // Local x of each shown place, units first, and of the text object.
        std::vector<float> places;
        // With s the total width, an odd count shifts by s / 2 and an even count n by a further s
        // / 2 / n, both doubled by the scale. For 123, s = 0.5 gives 1 + 0.25 * 2 = 1.5; for 23, s
        // = 0.4 gives 1 + (0.2 + 0.1) * 2 = 1.6.
        float textX;
    };
    // a = 20 for wide digits, 10 for "1": a digit stands 0.005 a left of the running offset, which
    // then moves 0.015 a further left; the total s adds 0.01 a per digit.
    const Case cases[] = {
        {23, "32", {-0.1f, -0.4f}, 1.0f + (0.4f * 0.5f + 0.4f * 0.5f / 2.0f) * 2.0f},
        {123, "321", {-0.1f, -0.4f, -0.65f}, 1.0f + 0.5f * 0.5f * 2.0f},
        {11, "11", {-0.05f, -0.2f}, 1.0f + (0.2f * 0.5f + 0.2f * 0.5f / 2.0f) * 2.0f},
        {12345, "5432", {-0.1f, -0.4f, -0.7f, -1.0f}, 1.0f + (0.8f * 0.5f + 0.8f * 0.5f / 4.0f) * 2.0f},
    };
    // One text object runs through the cases in turn, so 11 after 123 also needs the third place
    // hidden again. 12345 has more digits than the four places and loses its leading 1.
    for (const Case& c : cases)
    {
        text->SetNumber(c.number);
        EXPECT_EQ(Shown(), c.shown) << c.number;
        for (std::size_t k = 0; k < c.places.size(); ++k)
        {
            EXPECT_NEAR(PlaceX(k), c.places[k], TOLERANCE) << c.number << " place " << k;
        }
        EXPECT_NEAR(TextX(), c.textX, TOLERANCE) << c.number << ": taken from the base position every time";
    }
}

TEST_F(SpriteTextTest, ZeroHidesEveryPlaceAndLeavesTheTextWhereItIs)
{
    // Moves x from 1.0 to 1.6 first, so staying put can be told from returning to the base
    // position.
    text->SetNumber(45);
    const float shifted = TextX();
    text->SetNumber(0);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(TextX(), shifted);
}

TEST_F(SpriteTextTest, ANegativeNumberIsRefusedAndShowsNothing)
{
    Platform::LogCapture capture;
    text->SetNumber(-5);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(capture.Count("negative number: -5"), 1);
}

TEST(SpriteTextPlaces, CountsDecimalDigitsWithoutTheSign)
{
    struct Case
    {
        int number;
        int places;
    };
    // Zero counts no places, and the count is not capped at the four a text shows. INT_MIN has no
    // positive counterpart in int, so simply negating it would overflow.
    const Case cases[] = {{0, 0}, {7, 1}, {10, 2}, {9999, 4}, {-123, 3}, {INT_MAX, 10}, {INT_MIN, 10}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(SpriteText::GetPlaceCount(c.number), c.places) << c.number;
    }
}

} // namespace
