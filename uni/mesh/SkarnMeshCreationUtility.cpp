/*
 * Maps an axis to fixed directions, either the facing alone or a full frame whose third vector is
 * that same facing. All six frames have the same handedness, so one vertex order serves every
 * axis; negating a single vector would turn that axis's faces inside out.
 */
#include "uni/mesh/SkarnMeshCreationUtility.h"

using Platform::Vector3;

namespace Skarn
{

Vector3 SkarnMeshCreationUtility::GetMeshCreationAxisVector(EMeshCreationAxis axis)
{
    switch (axis)
    {
    case EMeshCreationAxis::Up:
        return Vector3::Up();
    case EMeshCreationAxis::Down:
        return Vector3::Down();
    case EMeshCreationAxis::Forward:
        return Vector3::Forward();
    case EMeshCreationAxis::Back:
        return Vector3::Back();
    case EMeshCreationAxis::Right:
        return Vector3::Right();
    case EMeshCreationAxis::Left:
        return Vector3::Left();
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return Vector3::Up();
}

std::array<Vector3, 3> SkarnMeshCreationUtility::GetMeshCreationAxisVectors(EMeshCreationAxis axis)
{
    switch (axis)
    {
    case EMeshCreationAxis::Up:
        break;
    case EMeshCreationAxis::Down:
        return {Vector3::Left(), Vector3::Forward(), Vector3::Down()};
    case EMeshCreationAxis::Forward:
        return {Vector3::Left(), Vector3::Up(), Vector3::Forward()};
    case EMeshCreationAxis::Back:
        return {Vector3::Right(), Vector3::Up(), Vector3::Back()};
    case EMeshCreationAxis::Right:
        return {Vector3::Forward(), Vector3::Up(), Vector3::Right()};
    case EMeshCreationAxis::Left:
        return {Vector3::Back(), Vector3::Up(), Vector3::Left()};
    }
    // Up leaves the switch by its break, so it shares this return with unknown values.
    return {Vector3::Right(), Vector3::Forward(), Vector3::Up()};
}

} // namespace Skarn
