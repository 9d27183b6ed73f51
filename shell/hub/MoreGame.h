#pragma once
// A button that offers more games: opens the maker's developer page in the store (a setting).

#include "platform/core/Component.h"

class MoreGame : public Platform::Behaviour
{
public:
    void RemoveAds();
};
