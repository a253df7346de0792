#pragma once

#include <cstdint>

namespace engine {

class ContentNode;

// A set of layers, written as a list of their names.
struct LayerMask {
  std::uint32_t bits = 0;

  static LayerMask FromContent(const ContentNode& _node);

  bool Contains(int _layer) const { return (bits >> _layer & 1) != 0; }
  void Set(int _layer, bool _isMember) { bits = _isMember ? bits | 1u << _layer : bits & ~(1u << _layer); }
};

}  // namespace engine
