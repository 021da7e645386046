#pragma once
#include <vector>

#include "engine/core/Math.h"

// A triangle mesh: vertices and an index list, three indices per triangle.
struct Mesh {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
};
