#pragma once
// The runtime system that steps the 2D and 3D worlds in the frame's physics phase and clears them
// on a test reset. Registered once, on the first use of anything physical.

namespace Platform::Detail
{

void EnsurePhysicsSystem();
// Lets world objects with colliders take pointer events (registered by EnsurePhysicsSystem).
void EnsurePointerRaycaster();

} // namespace Platform::Detail
