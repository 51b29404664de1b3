#include "platform/render/WorldBatch.h"

#include <algorithm>
#include <array>

namespace vt {

float DepthFog::Amount(float depth) const {
  if (!enabled || end <= start) return 0.0f;
  return std::clamp((depth - start) / (end - start), 0.0f, 1.0f);
}

void WorldBatch::AddTriangle(const WorldVertex& a, const WorldVertex& b, const WorldVertex& c,
                             ImageId image, BlendMode blend, int layer) {
  triangles_.push_back({{a, b, c}, image, blend, layer});
}

void WorldBatch::AddQuad(const WorldVertex& a, const WorldVertex& b, const WorldVertex& c,
                         const WorldVertex& d, ImageId image, BlendMode blend, int layer) {
  AddTriangle(a, b, c, image, blend, layer);
  AddTriangle(a, c, d, image, blend, layer);
}

void WorldBatch::AddBillboard(const Camera& camera, Vec3 centre, float size, Color color,
                              ImageId image, BlendMode blend, int layer) {
  Vec3 right = camera.Right() * (size * 0.5f);
  Vec3 up = camera.Up() * (size * 0.5f);
  AddQuad({centre - right + up, color, {0, 0}}, {centre + right + up, color, {1, 0}},
          {centre + right - up, color, {1, 1}}, {centre - right - up, color, {0, 1}}, image,
          blend, layer);
}

namespace {

struct ViewVertex {
  Vec3 view;
  Color color;
  Vec2 uv;
};

ViewVertex Mix(const ViewVertex& a, const ViewVertex& b, float t) {
  return {a.view + (b.view - a.view) * t, Lerp(a.color, b.color, t), a.uv + (b.uv - a.uv) * t};
}

// Sutherland-Hodgman against the plane z = near; a triangle becomes 0, 3 or 4 corners.
int ClipNear(const std::array<ViewVertex, 3>& in, float nearZ, std::array<ViewVertex, 4>& out) {
  int n = 0;
  for (int i = 0; i < 3; ++i) {
    const ViewVertex& cur = in[static_cast<std::size_t>(i)];
    const ViewVertex& next = in[static_cast<std::size_t>((i + 1) % 3)];
    bool curIn = cur.view.z >= nearZ, nextIn = next.view.z >= nearZ;
    if (curIn) out[static_cast<std::size_t>(n++)] = cur;
    if (curIn != nextIn) {
      float t = (nearZ - cur.view.z) / (next.view.z - cur.view.z);
      out[static_cast<std::size_t>(n++)] = Mix(cur, next, t);
    }
  }
  return n;
}

}  // namespace

std::size_t WorldBatch::Flush(Renderer& renderer, const Camera& camera) {
  projected_.clear();
  std::size_t order = 0;
  // The camera's basis once per flush, not once per vertex.
  const Vec3 right = camera.Right(), up = camera.Up(), forward = camera.Forward();
  auto toView = [&](Vec3 world) {
    Vec3 d = world - camera.position;
    return Vec3{Dot(d, right), Dot(d, up), Dot(d, forward)};
  };
  for (const Triangle& tri : triangles_) {
    std::array<ViewVertex, 3> view;
    for (std::size_t i = 0; i < 3; ++i) {
      view[i] = {toView(tri.v[i].position), tri.v[i].color, tri.v[i].uv};
    }
    std::array<ViewVertex, 4> clipped;
    int corners = ClipNear(view, camera.nearPlane, clipped);
    if (corners < 3) continue;
    if (view[0].view.z > camera.farPlane && view[1].view.z > camera.farPlane &&
        view[2].view.z > camera.farPlane) {
      continue;
    }
    std::array<Vertex2D, 4> screen;
    for (std::size_t i = 0; i < static_cast<std::size_t>(corners); ++i) {
      ScreenPoint p = camera.ViewToScreen(clipped[i].view);
      Color c = clipped[i].color;
      float fog = fog_.Amount(p.depth);
      if (fog > 0) {
        if (tri.blend == BlendMode::Additive) {
          c = WithAlpha(c, 1.0f - fog);
        } else {
          Color target = fog_.color;
          target.a = c.a;
          c = Lerp(c, target, fog);
        }
      }
      screen[i] = {{p.x, p.y}, c, clipped[i].uv};
    }
    for (int i = 1; i + 1 < corners; ++i) {
      auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(i + 1);
      float depth = (clipped[0].view.z + clipped[a].view.z + clipped[b].view.z) / 3.0f;
      projected_.push_back(
          {{screen[0], screen[a], screen[b]}, depth, tri.layer, order++, tri.image, tri.blend});
    }
  }
  triangles_.clear();

  std::sort(projected_.begin(), projected_.end(), [](const Projected& a, const Projected& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.order < b.order;
  });

  // Neighbours with the same image and blend go out as one call.
  run_.clear();
  ImageId runImage{};
  BlendMode runBlend = BlendMode::Alpha;
  for (const Projected& p : projected_) {
    if (!run_.empty() && (!(p.image == runImage) || p.blend != runBlend)) {
      renderer.DrawTriangles(run_, runImage, runBlend);
      run_.clear();
    }
    runImage = p.image;
    runBlend = p.blend;
    run_.insert(run_.end(), std::begin(p.v), std::end(p.v));
  }
  if (!run_.empty()) renderer.DrawTriangles(run_, runImage, runBlend);
  return projected_.size();
}

}  // namespace vt
