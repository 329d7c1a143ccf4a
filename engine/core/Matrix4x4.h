#pragma once
// A 4x4 float matrix, stored column-major: m[column * 4 + row], so (*this)(row, column) == m[column * 4 + row].
// Vectors are columns: M * v, and A * B applies B first. Projections follow the OpenGL clip convention of the
// common engines (camera looks down -z in view space, depth in [-1, 1]).
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

struct Matrix4x4 {
    float m[16] = {};

    constexpr Matrix4x4() = default;
    // From four columns.
    Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3);

    static Matrix4x4 zero() { return {}; }
    static Matrix4x4 identity();

    float& operator()(int row, int column) { return m[column * 4 + row]; }
    float operator()(int row, int column) const { return m[column * 4 + row]; }
    // Column-major index in [0, 16).
    float& operator[](int index) { return m[index]; }
    float operator[](int index) const { return m[index]; }

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);
    // The translation part (column 3).
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    // Zero matrix when singular, as in the common engines.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;

    // Transforms a point with the full matrix, dividing by the resulting w (projections).
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Transforms a point by the affine part only (no projective divide), faster.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Transforms a direction: rotation and scale, no translation.
    Vector3 MultiplyVector(const Vector3& vector) const;

    // Translation * Rotation * Scale: scale applies first, then rotation, then translation.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& vector);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& vector);
    // Object-to-world matrix of an object at `from` looking at `to` (TRS with unit scale).
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // Vertical field of view in degrees.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    static Matrix4x4 Inverse(const Matrix4x4& matrix) { return matrix.inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& matrix) { return matrix.transpose(); }
    static float Determinant(const Matrix4x4& matrix) { return matrix.determinant(); }

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& a, const Vector4& v);
    // Column by column with the Vector4 tolerance.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }
};

} // namespace engine
