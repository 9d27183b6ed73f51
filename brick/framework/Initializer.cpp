/*
 * Casts each listed component to IInitializable and calls its Initialize, so an entry that fails
 * the cast is skipped.
 */
#include "brick/framework/Initializer.h"

namespace Qel::Generic
{

void Initializer::Initialize()
{
    for (const Platform::Handle<Platform::Component>& element : m_initializableArray)
    {
        if (auto* initializable = dynamic_cast<IInitializable*>(element.Get()))
        {
            initializable->Initialize();
        }
    }
}

} // namespace Qel::Generic
