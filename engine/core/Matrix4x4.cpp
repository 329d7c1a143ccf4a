/*
 * Implements the matrix in terms of its flat column-major array, with no state beyond the
 * operands. inverse and determinant both start from Adjugate and finish with the same expansion
 * along column 0. The transform builders stack up: LookAt calls TRS, which calls Rotate and then
 * edits the result in place. Ortho and Perspective fill single entries instead, relying on the
 * default constructor or identity for the rest. Results are built in a fresh matrix, so an operand
 * can also be the target of the assignment.
 */
#include "engine/core/Matrix4x4.h"

#include "engine/core/Mathf.h"

#include <cassert>
#include <cmath>

namespace engine {

namespace {

// Cofactors of a 4x4 matrix laid out as 16 floats (the adjugate, so that inverse = adjugate / determinant).
void Adjugate(const float* m, float* inv) {
    // Each entry is a signed 3x3 determinant of what remains of m without one row and one column.
    // inv must be a different array from m, because later entries still read all of the input. For
    // the diagonal matrix 2, 4, 5, 1 this entry is 4 * 5 * 1 = 20.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] + m[8] * m[1] * m[6] -
              m[8] * m[2] * m[5];
}

} // namespace

Matrix4x4::Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3) {
    SetColumn(0, column0);
    SetColumn(1, column1);
    SetColumn(2, column2);
    SetColumn(3, column3);
}

// With row == column the index column * 4 + row becomes a multiple of 5, hence 0, 5, 10 and 15.
Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 result;
    result.m[0] = result.m[5] = result.m[10] = result.m[15] = 1.0f;
    return result;
}

// The four floats of a column are adjacent, while GetRow has to step by 4. The range is checked by
// assert alone, so with NDEBUG the caller must guarantee it.
Vector4 Matrix4x4::GetColumn(int index) const {
    assert(index >= 0 && index < 4);
    const float* c = m + index * 4;
    return {c[0], c[1], c[2], c[3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
    assert(index >= 0 && index < 4);
    return {m[index], m[4 + index], m[8 + index], m[12 + index]};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    assert(index >= 0 && index < 4);
    float* c = m + index * 4;
    c[0] = column.x;
    c[1] = column.y;
    c[2] = column.z;
    c[3] = column.w;
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    assert(index >= 0 && index < 4);
    m[index] = row.x;
    m[4 + index] = row.y;
    m[8 + index] = row.z;
    m[12 + index] = row.w;
}

Matrix4x4 Matrix4x4::inverse() const {
    Matrix4x4 result;
    Adjugate(m, result.m);
    // Column 0 of the source times row 0 of the adjugate. For the diagonal matrix 2, 4, 5, 1 that
    // is 2 * 20 = 40, and the first entry of the inverse ends up as 20 / 40 = 0.5.
    float det = m[0] * result.m[0] + m[1] * result.m[4] + m[2] * result.m[8] + m[3] * result.m[12];
    // Must come before the division. Only an exact zero counts as singular; a nearly singular
    // matrix passes and gives very large entries.
    if (det == 0.0f) {
        return zero();
    }
    float inverseDet = 1.0f / det;
    for (float& value : result.m) {
        value *= inverseDet;
    }
    return result;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            result(column, row) = (*this)(row, column);
        }
    }
    return result;
}

// Computes all 16 cofactors although four are used, so it costs nearly as much as inverse. Code
// that needs both should not call it merely to test for a singular matrix.
float Matrix4x4::determinant() const {
    float adjugate[16];
    Adjugate(m, adjugate);
    return m[0] * adjugate[0] + m[1] * adjugate[4] + m[2] * adjugate[8] + m[3] * adjugate[12];
}

// Compares exactly, unlike operator==, which goes through the Vector4 comparison. A matrix
// carrying rounding error can therefore equal identity() and still fail here.
bool Matrix4x4::isIdentity() const {
    Matrix4x4 unit = identity();
    for (int i = 0; i < 16; ++i) {
        if (m[i] != unit.m[i]) {
            return false;
        }
    }
    return true;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    Vector4 result = *this * Vector4(point.x, point.y, point.z, 1.0f);
    // w must not be 0. With a Perspective matrix w is -z, so a point at z = -5 is divided by 5.
    float inverseW = 1.0f / result.w;
    return {result.x * inverseW, result.y * inverseW, result.z * inverseW};
}

// Ignores row 3, so it agrees with MultiplyPoint only while that row is 0, 0, 0, 1, as TRS leaves
// it.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const {
    return {m[0] * point.x + m[4] * point.y + m[8] * point.z + m[12],
            m[1] * point.x + m[5] * point.y + m[9] * point.z + m[13],
            m[2] * point.x + m[6] * point.y + m[10] * point.z + m[14]};
}

// Equivalent to w = 0, which drops column 3. Scale still changes the length, so a unit vector need
// not stay one.
Vector3 Matrix4x4::MultiplyVector(const Vector3& vector) const {
    return {m[0] * vector.x + m[4] * vector.y + m[8] * vector.z, m[1] * vector.x + m[5] * vector.y + m[9] * vector.z,
            m[2] * vector.x + m[6] * vector.y + m[10] * vector.z};
}

// Multiplying the columns of the rotation by the scale gives Rotation * Scale without a full
// matrix product. Position is written last and so is neither scaled nor rotated. With position
// (10, 0, 0), 90 degrees about y and scale (2, 1, 1), the point (1, 0, 0) becomes (2, 0, 0), then
// (0, 0, -2), then (10, 0, -2).
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 result = Rotate(rotation);
    for (int row = 0; row < 3; ++row) {
        result(row, 0) *= scale.x;
        result(row, 1) *= scale.y;
        result(row, 2) *= scale.z;
    }
    result.m[12] = position.x;
    result.m[13] = position.y;
    result.m[14] = position.z;
    return result;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& vector) {
    Matrix4x4 result = identity();
    result.m[12] = vector.x;
    result.m[13] = vector.y;
    result.m[14] = vector.z;
    return result;
}

// Expects a unit quaternion and does not normalise; another length yields a matrix that also
// distorts. The terms must stay in step with operator*(Quaternion, Vector3), which expands the
// same matrix.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    float x = q.x * 2.0f;
    float y = q.y * 2.0f;
    float z = q.z * 2.0f;
    float xx = q.x * x, yy = q.y * y, zz = q.z * z;
    float xy = q.x * y, xz = q.x * z, yz = q.y * z;
    float wx = q.w * x, wy = q.w * y, wz = q.w * z;
    Matrix4x4 result;
    result.SetColumn(0, {1.0f - (yy + zz), xy + wz, xz - wy, 0.0f});
    result.SetColumn(1, {xy - wz, 1.0f - (xx + zz), yz + wx, 0.0f});
    result.SetColumn(2, {xz + wy, yz - wx, 1.0f - (xx + yy), 0.0f});
    result.SetColumn(3, {0.0f, 0.0f, 0.0f, 1.0f});
    return result;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& vector) {
    Matrix4x4 result;
    result.m[0] = vector.x;
    result.m[5] = vector.y;
    result.m[10] = vector.z;
    result.m[15] = 1.0f;
    return result;
}

// Local +z points at the target. This places an object and is not a view matrix: a view needs the
// inverse, with z turned round for projections that look down -z.
Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

// Maps the box to [-1, 1] on each axis, with z = -zNear going to -1 and z = -zFar to 1. For left 0
// and right 800 the x scale is 0.0025 and the offset -1, so x = 800 lands on 1. The two bounds of
// a pair must differ.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 result = identity();
    result(0, 0) = 2.0f / (right - left);
    result(1, 1) = 2.0f / (top - bottom);
    result(2, 2) = -2.0f / (zFar - zNear);
    result(0, 3) = -(right + left) / (right - left);
    result(1, 3) = -(top + bottom) / (top - bottom);
    result(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return result;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    // Cotangent of half the vertical angle: 90 degrees gives 1, so at z = -1 the view reaches y =
    // 1.
    float focal = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 result;
    result(0, 0) = focal / aspect;
    result(1, 1) = focal;
    // These two entries put the near plane at -1 and the far plane at 1 after the divide by w.
    // With zNear 1 and zFar 3 they are -2 and -3: z = -1 gives -1 / 1, z = -3 gives 3 / 3.
    result(2, 2) = (zFar + zNear) / (zNear - zFar);
    result(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
    // Copies -z into w, which makes distant points shrink. Entry (3, 3) has to stay 0 for that.
    result(3, 2) = -1.0f;
    return result;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += a(row, k) * b(k, column);
            }
            result(row, column) = sum;
        }
    }
    return result;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
            a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
            a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
            a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int column = 0; column < 4; ++column) {
        if (a.GetColumn(column) != b.GetColumn(column)) {
            return false;
        }
    }
    return true;
}

} // namespace engine
