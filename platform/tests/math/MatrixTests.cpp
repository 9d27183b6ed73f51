/*
 * Checks the 4x4 matrix against results worked out another way: Pose applies scale, rotation and
 * translation straight to a point, and the matrix built from the same three parts must agree. The
 * POSES table feeds the inverse, composition and decomposition tests, while the projection tests
 * map known corners of the view volume onto the clip cube. Matrices are compared through
 * NearMatrix, points through Near, each within a tolerance suited to the size of the numbers.
 */
#include "platform/tests/math/MathTesting.h"

using namespace Platform;
using MathTesting::Near;
using MathTesting::SameRotation;

namespace
{

// One transform in two forms: Matrix() builds the matrix under test and Apply() gives the
// reference answer without any matrix.
struct Pose
{
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;

    Matrix4x4 Matrix() const { return Matrix4x4::TRS(position, rotation, scale); }
    // What a transform does to a local point: scale, then rotate, then move.
    Vector3 Apply(Vector3 point) const { return position + rotation * Vector3::Scale(scale, point); }
};

// Chosen to differ in kind: identity, rotation alone, uneven scale, a large offset with x close to
// a pole, and a mirrored x axis. The mirrored pose has a negative determinant, and the
// decomposition test leaves it out.
const Pose POSES[] = {
    {{0, 0, 0}, Quaternion::Identity(), {1, 1, 1}},
    {{1, 2, 3}, Quaternion::Euler(10, 20, 30), {1, 1, 1}},
    {{-5, 0.5f, 12}, Quaternion::Euler(0, 0, 90), {2, 3, 4}},
    {{100, -40, 7}, Quaternion::Euler(275, 33, 190), {0.5f, 0.25f, 8}},
    {{0, 0, -1}, Quaternion::Euler(45, 45, 45), {-1, 1, 1}},
};

::testing::AssertionResult NearMatrix(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance)
{
    // Storage is column-major, so a reported element i sits at row i % 4, column i / 4: element 13
    // is the y translation.
    for (int i = 0; i < 16; ++i)
    {
        if (std::fabs(actual.values[i] - expected.values[i]) > tolerance)
        {
            return ::testing::AssertionFailure()
                   << "element " << i << ": " << actual.values[i] << " vs " << expected.values[i];
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(Matrix4x4, StorageIsColumnMajorWithTranslationInTheLastColumn)
{
    const Matrix4x4 m = Matrix4x4::Translate({7, 8, 9});
    EXPECT_EQ(m.values[12], 7.0f);
    // The call operator takes row, then column: (1, 3) is values[3 * 4 + 1].
    EXPECT_EQ(m(1, 3), 8.0f);
    EXPECT_EQ(m.GetPosition(), Vector3(7, 8, 9));
    EXPECT_EQ(m.Transpose()(3, 2), 9.0f);
    EXPECT_TRUE(Matrix4x4::Identity().IsIdentity());
    // A default-constructed matrix is all zeros, not the identity.
    EXPECT_EQ(Matrix4x4().values[0], 0.0f);
}

TEST(Matrix4x4, TrsTimesInverseIsIdentity)
{
    for (const Pose& pose : POSES)
    {
        SCOPED_TRACE(::testing::PrintToString(pose.position));
        const Matrix4x4 m = pose.Matrix();
        // The translation column carries float rounding at the scale of the position (~1e2).
        EXPECT_TRUE(NearMatrix(m * m.Inverse(), Matrix4x4::Identity(), 1e-4f));
        EXPECT_TRUE(NearMatrix(m.Inverse() * m, Matrix4x4::Identity(), 1e-4f));
        // Rotation has determinant 1 and translation does not enter, so only the scales remain: 2
        // * 3 * 4 = 24 for the third pose, -1 for the mirrored one.
        EXPECT_NEAR(m.Determinant(), pose.scale.x * pose.scale.y * pose.scale.z, 1e-4f);
    }
}

TEST(Matrix4x4, InverseOfAProjectionAndOfASingularMatrix)
{
    // The bottom row of a projection is not 0 0 0 1, so an inverse that assumes an affine matrix
    // would fail here.
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 9.0f / 16.0f, 0.3f, 1000);
    EXPECT_TRUE(NearMatrix(projection * projection.Inverse(), Matrix4x4::Identity(), 1e-5f));
    // A zero scale on y flattens space and cannot be undone. The answer is the zero matrix, and
    // the tolerance of 0 allows no residue from a division by a tiny determinant.
    EXPECT_TRUE(NearMatrix(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero(), 0.0f));
}

TEST(Matrix4x4, MultiplyPointMatchesTransformComposition)
{
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -2, 3}};
    for (const Pose& parent : POSES)
    {
        for (const Pose& child : POSES)
        {
            // The right-hand matrix acts first, so the child goes on the right, matching
            // parent.Apply(child.Apply(p)) below.
            const Matrix4x4 world = parent.Matrix() * child.Matrix();
            for (const Vector3& p : points)
            {
                const Vector3 expected = parent.Apply(child.Apply(p));
                EXPECT_TRUE(Near(world.MultiplyPoint3x4(p), expected, 1e-3f));
                // These matrices are affine, so w stays 1 and the version with the perspective
                // divide must agree with the 3x4 one.
                EXPECT_TRUE(Near(world.MultiplyPoint(p), expected, 1e-3f));
                EXPECT_TRUE(Near(world.Inverse().MultiplyPoint3x4(expected), p, 1e-3f));
            }
            // Directions ignore the translation.
            const Vector3 direction = world.MultiplyVector(Vector3::Forward());
            EXPECT_TRUE(
                Near(direction, world.MultiplyPoint3x4(Vector3::Forward()) - world.GetPosition(), 1e-3f));
        }
    }
}

TEST(Matrix4x4, DecomposesATrs)
{
    for (const Pose& pose : POSES)
    {
        if (pose.scale.x < 0)
        {
            continue; // rotation and scale are only recoverable for positive scale
        }
        SCOPED_TRACE(::testing::PrintToString(pose.position));
        const Matrix4x4 m = pose.Matrix();
        EXPECT_TRUE(Near(m.GetPosition(), pose.position));
        EXPECT_TRUE(SameRotation(m.Rotation(), pose.rotation));
        EXPECT_TRUE(Near(m.LossyScale(), pose.scale, 1e-5f));
    }
}

TEST(Matrix4x4, OrthoMapsTheBoxOntoTheClipCube)
{
    const Matrix4x4 m = Matrix4x4::Ortho(-4, 6, -2, 3, 0.5f, 100);
    struct Case
    {
        Vector3 view;
        Vector3 clip;
    };
    // The camera looks along -z, so the near plane is z = -0.5 and maps to -1, and the far plane
    // maps to +1. The last row is the centre of the box: (-4 + 6) / 2 = 1, (-2 + 3) / 2 = 0.5,
    // (0.5 + 100) / 2 = 50.25.
    const Case cases[] = {
        {{-4, -2, -0.5f}, {-1, -1, -1}},
        {{6, 3, -100}, {1, 1, 1}},
        {{6, -2, -0.5f}, {1, -1, -1}},
        {{1, 0.5f, -50.25f}, {0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.view));
        EXPECT_TRUE(Near(m.MultiplyPoint(c.view), c.clip, 1e-5f));
    }
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumCornersOntoTheClipCube)
{
    const float fov = 60, aspect = 0.5f, zNear = 0.3f, zFar = 1000;
    const Matrix4x4 m = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    const float tanHalf = std::tan(fov * 0.5f * Mathf::DEG2RAD);
    for (const float depth : {zNear, zFar})
    {
        // The field of view is vertical and aspect is width over height: at depth 0.3 the top is
        // about 0.173 and the right edge half of that.
        const float top = depth * tanHalf, right = top * aspect;
        // Exact comparison is fine here because depth is a copy of zNear or zFar.
        const float expectedZ = depth == zNear ? -1.0f : 1.0f;
        for (const float sx : {-1.0f, 1.0f})
        {
            for (const float sy : {-1.0f, 1.0f})
            {
                SCOPED_TRACE(::testing::Message() << depth << " " << sx << " " << sy);
                // The corners reach the cube only after the division by w, so this needs
                // MultiplyPoint, not MultiplyPoint3x4.
                const Vector3 clip = m.MultiplyPoint({sx * right, sy * top, -depth});
                EXPECT_TRUE(Near(clip, Vector3(sx, sy, expectedZ), 1e-4f));
            }
        }
    }
    // The homogeneous w is the view depth.
    EXPECT_NEAR((m * Vector4(0, 0, -7, 1)).w, 7.0f, 1e-6f);
}
