// The lab's layer over the frame painter's picture: drawn after it, drawn
// again where the painter paints over it, and painted away when it changes or
// goes, at 1x and 2x, so the picture is never left with a stale layer.
#include "hosts/common/lab_layer.h"

#include <gtest/gtest.h>

#include <vector>

#include "hosts/common/lab_overlay.h"
#include "pc/graph.h"
#include "test_support.h"

namespace {

// A flight as the lab keeps it: the level plane, then a falling bomb.
pc::LabFlight Flight(int frames) {
  pc::LabFlight f;
  f.start = {.height = 5000, .speed = 250, .angle_deg = 45, .gravity = 9.81, .s = 3000,
             .exact_s = 3295.4, .frame_s = 0.17, .frame_wait_s = 0.02, .col0 = 339, .row0 = 459,
             .px_per_m = 0.05, .cruise = 8000, .pull_out = 4500, .level_start_x = -6780,
             .dive_start_x = -3000, .plane_picture = {-7, -11, 36, 38}, .level_picture = {0, -11, 36, 38},
             .bomb_picture = {0, 0, 21, 21}, .card = {550, 0, 90, 44}, .prompt = {100, 224, 540, 16},
             .target = {474, 417, 41, 42}};
  for (int i = 1; i <= frames; ++i) {
    const double t = 0.17 * i;
    f.rows.push_back({t, {pc::LabBody::kPlaneLevel, -6000 + 250 * t, 8000, 250, 0}});
    f.rows.push_back({t, {pc::LabBody::kBomb, 176.8 * t, 5000 - 176.8 * t - 4.9 * t * t, 176.8,
                          -176.8 - 9.81 * t}});
    f.t = t;
  }
  return f;
}

struct Scene {
  explicit Scene(int scale) : w(640 * scale), h(480 * scale), pixels(size_t(w) * h) {
    int driver = pc::VGA, mode = pc::VGAHI;
    pc::initgraph(driver, mode, "");
    pc::setfillstyle(pc::SOLID_FILL, 3);
    pc::bar(0, 0, 639, 479);
  }
  pc::PaintTarget target() { return {pixels.data(), w, w, h}; }
  pc::FrameRect frame() const { return {0, 0, w, h}; }
  // One present: the layer around the painter, as the hosts do it.
  void Present(pc::LabLayer& layer) {
    layer.BeforePaint(painter);
    std::vector<pc::DirtyRect> dirty = painter.Paint(pc.m, {}, target(), frame());
    layer.AfterPaint(target(), frame(), {}, dirty);
  }
  // The picture a fresh painter gives, with the flight's layer drawn whole on it.
  std::vector<uint32_t> Fresh(const pc::LabFlight* f) {
    std::vector<uint32_t> out(pixels.size());
    pc::FramePainter fresh;
    fresh.Paint(pc.m, {}, {out.data(), w, w, h}, frame());
    if (f) pc::DrawLabOverlay(*f, {out.data(), w, w, h}, frame());
    return out;
  }
  testing_support::TestPc pc;
  int w, h;
  std::vector<uint32_t> pixels;
  pc::FramePainter painter;
};

TEST(LabLayer, FollowsTheFlightAndLeavesNoTrace) {
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    Scene s(scale);
    pc::LabLayer layer;
    s.Present(layer);
    const pc::LabFlight early = Flight(20), later = Flight(60);
    layer.Set(&early, 1);
    s.Present(layer);
    EXPECT_EQ(s.pixels, s.Fresh(&early));
    EXPECT_NE(s.pixels, s.Fresh(nullptr));
    // The picture changes under the layer: it is drawn again over it.
    pc::setfillstyle(pc::SOLID_FILL, 14);
    pc::bar(0, 300, 639, 460);
    s.Present(layer);
    EXPECT_EQ(s.pixels, s.Fresh(&early));
    // A later revision: the old marks and readout go, the new ones come.
    layer.Set(&later, 2);
    s.Present(layer);
    EXPECT_EQ(s.pixels, s.Fresh(&later));
    // Frame by frame: only the marks and readout characters that changed are
    // drawn, and the picture is as if drawn whole.
    for (int frames = 61; frames <= 64; ++frames) {
      const pc::LabFlight next = Flight(frames);
      layer.Set(&next, uint64_t(frames));
      s.Present(layer);
      EXPECT_EQ(s.pixels, s.Fresh(&next)) << frames;
    }
    // Switched off: the picture alone.
    layer.Set(nullptr, 99);
    s.Present(layer);
    EXPECT_EQ(s.pixels, s.Fresh(nullptr));
  }
}

}  // namespace
