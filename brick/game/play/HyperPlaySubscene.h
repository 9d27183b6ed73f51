#pragma once
// "100BallPlay": one volley on a random level of the catalogue, from a random launch point,
// without scrolling; the board reports its result after the first turn.

#include <string_view>

#include "brick/game/play/PlaySubscene.h"

namespace Talvor
{

class HyperPlaySubscene : public PlaySubscene
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.HyperPlaySubscene";
    static constexpr std::string_view NAME = "100BallPlay";

    HyperPlaySubscene() = default;
    HyperPlaySubscene(const HyperPlaySubscene& other) = default;

    void OnActive(const Qel::UI::Arguments& args) override;

protected:
    // Ignores the number: a uniformly drawn level of the catalogue.
    bool LoadLevel(int level) override;
    Level::Row* BuildRowData(int row) override;
    void VerifyRowData(Level::Row& /*row*/) override {}
    void ShowResult(bool isClear) override;
};

} // namespace Talvor
