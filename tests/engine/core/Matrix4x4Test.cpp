/*
 * Checks the 4x4 transform matrix: its memory layout, composition, inverse and the projection and
 * look-at builders. Matrices act on column vectors, so in a product the rightmost factor applies
 * first and translation sits in the last column. Most tests compare a matrix result with the same
 * value reached another way, such as through a quaternion or by hand. The comparisons allow a
 * small tolerance, except where values are merely stored or moved.
 */
#include "engine/core/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// Compares the flat array, so element i in a failure message is row i % 4, column i / 4.
void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-4f) {
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "element " << i;
    }
}

// Element (row, column) is stored at m[column * 4 + row], so the translation fills m[12] to m[14]
// and t(0, 3) is m[12].
TEST(Matrix4x4Test, StorageIsColumnMajor) {
    Matrix4x4 t = Matrix4x4::Translate({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_TRUE(t.GetColumn(3) == Vector4(1.0f, 2.0f, 3.0f, 1.0f));
    EXPECT_TRUE(t.GetRow(0) == Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
}

TEST(Matrix4x4Test, TrsAppliesScaleThenRotationThenTranslation) {
    Vector3 position(1.0f, 2.0f, 3.0f);
    Quaternion rotation = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    Vector3 scale(2.0f, 3.0f, 4.0f);
    Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
    Vector3 point(5.0f, -6.0f, 7.0f);
    ExpectNear(trs.MultiplyPoint3x4(point), rotation * Vector3::Scale(point, scale) + position);
    ExpectNear(trs.MultiplyPoint(point), trs.MultiplyPoint3x4(point));
    // MultiplyVector leaves out the translation, as suits directions.
    ExpectNear(trs.MultiplyVector(point), rotation * Vector3::Scale(point, scale));
    ExpectNear(trs, Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale));
}

TEST(Matrix4x4Test, InverseUndoesTrs) {
    Matrix4x4 trs = Matrix4x4::TRS({4.0f, -2.0f, 9.0f}, Quaternion::Euler(33.0f, -71.0f, 12.0f), {0.5f, 2.0f, 3.0f});
    Matrix4x4 inverse = trs.inverse();
    ExpectNear(trs * inverse, Matrix4x4::identity());
    ExpectNear(inverse * trs, Matrix4x4::identity());
    Vector3 point(1.5f, 2.5f, -3.5f);
    ExpectNear(inverse.MultiplyPoint(trs.MultiplyPoint(point)), point);
    // Rotation and translation leave the determinant alone, so it is the product of the scales, 3.
    EXPECT_NEAR(trs.determinant(), 0.5f * 2.0f * 3.0f, 1e-4f);
    // A scale of 0 on one axis cannot be undone; the result is the zero matrix instead of
    // infinities.
    EXPECT_TRUE(Matrix4x4::Scale({1.0f, 0.0f, 1.0f}).inverse() == Matrix4x4::zero());
}

TEST(Matrix4x4Test, TransposeSwapsRowsAndColumns) {
    Matrix4x4 a = Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::Euler(5.0f, 6.0f, 7.0f), Vector3::one());
    Matrix4x4 t = a.transpose();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(t(row, column), a(column, row));
        }
    }
    // A pure rotation's inverse is its transpose.
    Matrix4x4 r = Matrix4x4::Rotate(Quaternion::Euler(40.0f, 50.0f, 60.0f));
    ExpectNear(r.inverse(), r.transpose());
}

TEST(Matrix4x4Test, SetColumnAndSetRow) {
    Matrix4x4 m;
    m.SetColumn(1, {1.0f, 2.0f, 3.0f, 4.0f});
    EXPECT_EQ(m(2, 1), 3.0f);
    m.SetRow(3, {5.0f, 6.0f, 7.0f, 8.0f});
    // Row 3 and column 1 cross here, so the 4 written by SetColumn has been replaced by 6.
    EXPECT_EQ(m(3, 1), 6.0f);
    EXPECT_EQ(m.m[3 * 4 + 3], 8.0f);
}

// The camera looks down -Z, and depth runs from -1 at the near plane to 1 at the far plane, as in
// OpenGL. The far check is looser because the matrix entries are rounded floats and the ratio of
// far to near is large.
TEST(Matrix4x4Test, PerspectiveMapsNearAndFarToClipDepth) {
    Matrix4x4 p = Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, 0.3f, 1000.0f);
    EXPECT_NEAR(p.MultiplyPoint({0.0f, 0.0f, -0.3f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(p.MultiplyPoint({0.0f, 0.0f, -1000.0f}).z, 1.0f, 1e-3f);
    // The top edge of the frustum at distance d is at d * tan(fov / 2).
    float top = 10.0f * std::tan(30.0f * 3.14159265f / 180.0f);
    EXPECT_NEAR(p.MultiplyPoint({0.0f, top, -10.0f}).y, 1.0f, 1e-4f);
}

TEST(Matrix4x4Test, OrthoMapsTheBoxToTheUnitCube) {
    Matrix4x4 o = Matrix4x4::Ortho(-4.0f, 4.0f, -3.0f, 3.0f, 0.1f, 100.0f);
    ExpectNear(o.MultiplyPoint({4.0f, 3.0f, -0.1f}), {1.0f, 1.0f, -1.0f});
    ExpectNear(o.MultiplyPoint({-4.0f, -3.0f, -100.0f}), {-1.0f, -1.0f, 1.0f});
}

// The matrix turns local axes into world axes, so forward becomes the direction to the target. A
// view matrix would do the reverse.
TEST(Matrix4x4Test, LookAtFacesTheTarget) {
    Matrix4x4 m = Matrix4x4::LookAt({0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, Vector3::up());
    ExpectNear(m.MultiplyVector(Vector3::forward()), Vector3::right());
}

} // namespace
