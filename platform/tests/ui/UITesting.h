#pragma once
// A canvas on the screen and a few helpers to put controls on it and touch them.

#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputFeeder.h"
#include "platform/input/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI::Testing
{

// A 1080x1920 overlay canvas scaled with the screen (match on width), at the screen's size.
inline Canvas* MakeCanvas(const char* name = "Canvas", int sortingOrder = 0)
{
    SceneObject* object = CreateUIObject(name);
    auto* scaler = object->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

// A centred element with an image of the given size at an anchored position.
inline SceneObject* MakeImage(const char* name, Transform& parent, Vector2 position, Vector2 size)
{
    SceneObject* object = CreateUIObject(name, &parent);
    RectTransform& rect = RectOf(*object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    object->AddComponent<Image>();
    return object;
}

inline Button* MakeButton(const char* name, Transform& parent, Vector2 position, Vector2 size, int* clicks)
{
    SceneObject* object = MakeImage(name, parent, position, size);
    auto* button = object->AddComponent<Button>();
    if (clicks)
    {
        button->onClick.Add([clicks] { ++*clicks; });
    }
    return button;
}

// Screen pixels of a canvas point given from the centre of the default 1080x1920 screen.
inline Vector2 Centre(Vector2 offset = {})
{
    return Vector2(540, 960) + offset;
}

// Finger 0 down and up at a point, and the frames for both.
inline void Tap(Vector2 screen)
{
    InputFeeder::Tap(0, screen);
    Runner::Step(2);
}

} // namespace Platform::UI::Testing
