#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

// The world is left-handed: +x is screen right, +z screen up, +y the height towards the viewer. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Matrix = glm::mat4;

inline constexpr float PI = std::numbers::pi_v<float>;
inline const Vec3 RIGHT{1, 0, 0};
inline const Vec3 UP{0, 1, 0};
inline const Vec3 FORWARD{0, 0, 1};

inline float Clamp01(float _value) { return std::clamp(_value, 0.0f, 1.0f); }

// `_t` is clamped to [0, 1]; glm::mix is the form that is not.
template <class T>
T Lerp(const T& _from, const T& _to, float _t) {
  return _from + (_to - _from) * Clamp01(_t);
}

// Where `_value` lies between the two, clamped to [0, 1]; 0 when they are equal.
inline float InverseLerp(float _from, float _to, float _value) {
  return _from == _to ? 0 : Clamp01((_value - _from) / (_to - _from));
}

// Halves round to even.
inline int RoundToInt(double _value) { return static_cast<int>(std::lrint(_value)); }

template <class Vector>
float SqrLength(const Vector& _vector) {
  return glm::dot(_vector, _vector);
}

template <class Vector>
float SqrDistance(const Vector& _a, const Vector& _b) {
  return SqrLength(_a - _b);
}

// Zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& _vector) {
  const float length = glm::length(_vector);
  return length > 1e-5f ? _vector / length : Vector(0);
}

template <class Vector>
Vector ClampLength(const Vector& _vector, float _maxLength) {
  return SqrLength(_vector) > _maxLength * _maxLength ? Normalized(_vector) * _maxLength : _vector;
}

// Never overshoots.
template <class T>
T MoveTowards(const T& _from, const T& _to, float _maxDistance) {
  const float distance = glm::distance(_from, _to);
  return distance <= _maxDistance || distance == 0 ? _to : _from + (_to - _from) * (_maxDistance / distance);
}

// Between the world and its ground plane (x, z).
inline Vec2 ToGround(const Vec3& _world) { return {_world.x, _world.z}; }
inline Vec3 FromGround(const Vec2& _ground) { return {_ground.x, 0, _ground.y}; }

// A positive turn about UP is clockwise on screen.
Quat AngleAxis(float _degrees, const Vec3& _axis);

// Turns about z, then x, then y.
Quat Euler(const Vec3& _degrees);
inline Quat Euler(float _x, float _y, float _z) { return Euler({_x, _y, _z}); }

// Each angle in [0, 360).
Vec3 ToEuler(const Quat& _rotation);

// Turns local +z along `_forward`. No turn for a zero vector.
Quat LookRotation(const Vec3& _forward, const Vec3& _up = UP);

// In [0, 180]; 0 when either vector is zero.
float AngleBetween(const Vec3& _a, const Vec3& _b);

// An upright rectangle with y up.
struct Rect {
  Vec2 min;
  Vec2 size;

  Vec2 Max() const { return min + size; }
  Vec2 Center() const { return min + size / 2.0f; }
  bool Contains(const Vec2& _point) const {
    return _point.x >= min.x && _point.y >= min.y && _point.x < Max().x && _point.y < Max().y;
  }
  bool Overlaps(const Rect& _other) const {
    return min.x < _other.Max().x && min.y < _other.Max().y && _other.min.x < Max().x && _other.min.y < Max().y;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
