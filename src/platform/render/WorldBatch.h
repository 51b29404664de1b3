#pragma once
// 3D drawing on top of the 2D renderer: world-space triangles are collected
// for one camera, clipped at its near plane, projected on the CPU, tinted by
// depth fog and drawn far to near (painter's order) by Flush. Layers come
// first: every triangle of a lower layer is drawn before any of a higher one,
// so long ground strips (lanes) never cover the nodes flying over them; within
// a layer, triangles sort by their mean depth and keep submission order on ties.
#include <cstddef>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace vt {

struct WorldVertex {
  Vec3 position;
  Color color;
  Vec2 uv;
};

// Depth cue: opaque colours move towards `color` between depths start and
// end; additive light fades to nothing instead, as glows do in haze.
struct DepthFog {
  bool enabled = false;
  Color color{0, 0, 0, 255};
  float start = 10.0f;
  float end = 100.0f;
  float Amount(float depth) const;
};

class WorldBatch {
 public:
  void SetFog(const DepthFog& fog) { fog_ = fog; }
  const DepthFog& Fog() const { return fog_; }

  void AddTriangle(const WorldVertex& a, const WorldVertex& b, const WorldVertex& c,
                   ImageId image = {}, BlendMode blend = BlendMode::Alpha, int layer = 0);
  // a, b, c, d in order around the quad; uv defaults map the image once.
  void AddQuad(const WorldVertex& a, const WorldVertex& b, const WorldVertex& c,
               const WorldVertex& d, ImageId image = {}, BlendMode blend = BlendMode::Alpha,
               int layer = 0);
  // A square of `size` world units facing the camera given to Flush.
  void AddBillboard(const Camera& camera, Vec3 centre, float size, Color color, ImageId image,
                    BlendMode blend = BlendMode::Additive, int layer = 0);

  std::size_t PendingTriangles() const { return triangles_.size(); }

  // Projects and draws everything added since the last Flush, then empties
  // the batch. Returns the number of triangles drawn after clipping.
  std::size_t Flush(Renderer& renderer, const Camera& camera);

 private:
  struct Triangle {
    WorldVertex v[3];
    ImageId image;
    BlendMode blend;
    int layer;
  };
  std::vector<Triangle> triangles_;
  DepthFog fog_;

  struct Projected {
    Vertex2D v[3];
    float depth;
    int layer;
    std::size_t order;
    ImageId image;
    BlendMode blend;
  };
  std::vector<Projected> projected_;
  std::vector<Vertex2D> run_;
};

}  // namespace vt
