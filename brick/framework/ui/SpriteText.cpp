/*
 * Builds a row of digit renderers once, then reuses it for each number by swapping sprites and
 * switching places on or off. OnCreated has to run before SetNumber, since it records the base
 * position and fills the list of places. SetNumber peels digits off from the units, placing them
 * leftwards while summing their widths, hides the places left over and moves the whole object by
 * an amount taken from that sum.
 */
#include "brick/framework/ui/SpriteText.h"

#include <string>

#include "brick/framework/Log.h"
#include "platform/core/SceneObject.h"

namespace Qel::UI
{

namespace
{
constexpr std::string_view NEGATIVE_WARNING = "SpriteText cannot show a negative number: ";
constexpr std::string_view SELF_COPY_ERROR =
    "SpriteText's reference renderer holds the text itself; no places copied: ";
constexpr std::string_view MISSING_SPRITE_WARNING = "SpriteText has no sprite for the digit ";
// Pixels of spacing added to a digit's width.
constexpr float DIGIT_PADDING = 10.0f;
// Local units per pixel of half a padded width: the digit's own offset and its advance.
constexpr float DIGIT_OFFSET = 0.005f;
constexpr float DIGIT_ADVANCE = 0.01f;
} // namespace

void SpriteText::OnCreated()
{
    // Kept as the fixed origin for later shifts: SetNumber adds to this and not to the current
    // position, so repeated calls do not accumulate.
    m_basePosition = GetTransform().LocalPosition();
    m_renderers.clear();
    Platform::SpriteRenderer* reference = m_refRenderer.Get();
    if (!reference)
    {
        return;
    }
    // The reference must go in first, because index k stands for the digit of 10^k.
    m_renderers.emplace_back(reference);
    const Platform::Transform& refTransform = reference->GetTransform();
    // A copy of an object holding this component would copy the component, and so on.
    if (&refTransform == &GetTransform() || GetTransform().IsChildOf(&refTransform))
    {
        // The text then keeps its single place and shows just the units digit.
        Log::Error(std::string(SELF_COPY_ERROR) + GetName());
        SetColor(reference->GetColor());
        return;
    }
    // Starts at 1 because the reference is place 0: a m_maxPlace of 4 makes place_1 to place_3,
    // and 1 or less makes no copies.
    for (int i = 1; i < m_maxPlace; ++i)
    {
        Platform::SceneObject* copy =
            Platform::SceneObject::Instantiate(reference->GetSceneObject(), refTransform.Parent());
        copy->SetName(std::string(PLACE_NAME_PREFIX) + std::to_string(i));
        copy->GetTransform().SetLocalScale(refTransform.LocalScale());
        m_renderers.emplace_back(copy->GetComponent<Platform::SpriteRenderer>());
    }
    // The reference's colour replaces the designer's m_color here, so GetColor agrees with what is
    // drawn.
    SetColor(reference->GetColor());
}

void SpriteText::SetColor(Platform::Color color)
{
    m_color = color;
    for (const auto& place : m_renderers)
    {
        if (place)
        {
            place->SetColor(color);
        }
    }
}

int SpriteText::GetPlaceCount(int number)
{
    // Widened before negating, because the lowest int has no positive counterpart in int. For -120
    // the loop sees 120, 12 and 1 and returns 3.
    long long rest = number < 0 ? -static_cast<long long>(number) : number;
    int count = 0;
    while (rest > 0)
    {
        ++count;
        rest /= 10;
    }
    return count;
}

void SpriteText::HideFrom(std::size_t first)
{
    for (std::size_t k = first; k < m_renderers.size(); ++k)
    {
        if (Platform::SpriteRenderer* place = m_renderers[k].Get())
        {
            place->GetSceneObject().SetActive(false);
        }
    }
}

void SpriteText::SetNumber(int number)
{
    if (number < 0)
    {
        Log::Warning(std::string(NEGATIVE_WARNING) + std::to_string(number));
        number = 0;
    }
    if (number == 0)
    {
        // Place 0 is hidden too, so the reference's object stays inactive until a later number
        // switches it on.
        HideFrom(0);
        return;
    }
    float x = 0.0f;
    float s = 0.0f;
    std::size_t k = 0;
    // Ends at the last digit or the last place, whichever comes first: 12345 on four places shows
    // 2345.
    while (k < m_renderers.size())
    {
        const int digit = number % 10;
        Platform::SpriteRenderer* place = m_renderers[k].Get();
        const std::shared_ptr<const Platform::Sprite> sprite =
            static_cast<std::size_t>(digit) < m_refSprites.size()
                ? m_refSprites[static_cast<std::size_t>(digit)]
                : nullptr;
        if (!sprite)
        {
            Log::Warning(std::string(MISSING_SPRITE_WARNING) + std::to_string(digit));
        }
        // Half the padded width in pixels. For a 30-pixel sprite a is 20: the units digit sits at
        // x -0.1, s grows by 0.2, and the next digit of that width lands at -0.4. A missing sprite
        // counts as width 0, giving 5.
        const float a = ((sprite ? sprite->TextureRect().width : 0.0f) + DIGIT_PADDING) * 0.5f;
        x -= DIGIT_OFFSET * a;
        if (place)
        {
            place->GetSceneObject().SetActive(true);
            place->SetSprite(sprite);
            place->GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
        }
        s += DIGIT_ADVANCE * a;
        x -= DIGIT_ADVANCE * a;
        ++k;
        // Tested before dividing, so inner and trailing zeros are drawn but no leading ones.
        if (number < 10)
        {
            break;
        }
        number /= 10;
    }
    // Switches off places that a longer number shown earlier may have left on.
    HideFrom(k);
    const float y = GetTransform().LocalScale().y;
    Platform::Vector3 position = m_basePosition + Platform::Vector3(s * 0.5f * y, 0.0f, 0.0f);
    if (k % 2 == 0)
    {
        // An even count gets half an average digit advance more. Two 30-pixel digits at scale 1
        // have s 0.4, so the shift is 0.2 plus 0.1.
        position += Platform::Vector3(s * 0.5f / static_cast<float>(k) * y, 0.0f, 0.0f);
    }
    GetTransform().SetLocalPosition(position);
}

void SpriteText::UpdateRenderOrder(int /*baseOrder*/)
{
    if (m_renderers.empty() || !m_renderers.front())
    {
        return;
    }
    // Place 0 is the source, so a new order has to be set on it before this call.
    const int order = m_renderers.front()->SortingOrder();
    for (const auto& place : m_renderers)
    {
        if (place)
        {
            place->SetSortingOrder(order);
        }
    }
}

} // namespace Qel::UI
