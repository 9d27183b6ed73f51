#pragma once
// The brick game's calls into the shell's ads facade and rate prompt. Each does nothing while the
// shell's service is absent (a test scene, a run without the shell).

namespace Talvor::Services
{

// Asks for a rewarded video; the grant reaches the game through the main scene.
void ShowRewardedVideo();
// One interstitial opportunity; the facade's gates decide whether one shows.
void OfferInterstitial();
// The shell's rate-us pop-up.
void ShowRatePrompt();

} // namespace Talvor::Services
