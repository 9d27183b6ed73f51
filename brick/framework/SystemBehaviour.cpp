/*
 * Applies the kept-when-root lifetime to a service; SystemBehaviour calls it for the claimed
 * instance.
 */
#include "brick/framework/SystemBehaviour.h"

#include "platform/core/SingleInstance.h"

namespace Qel::Generic::Detail
{

void KeepRootAcrossLoads(Platform::Component& service)
{
    Platform::ApplyInstanceLifetime(service, Platform::InstanceLifetime::KeptWhenRoot);
}

} // namespace Qel::Generic::Detail
