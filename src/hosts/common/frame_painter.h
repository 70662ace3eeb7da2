// Keeps a window's picture of the emulated screen up to date by damage: it
// remembers what it last painted and converts only the cells and rows that
// differ (in graphics, of the rows written since: VgaState's row stamps).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "hosts/common/blink.h"
#include "hosts/common/pixel_rows.h"
#include "hosts/common/window_layout.h"
#include "pc/host.h"
#include "pc/text_state.h"
#include "pc/vga_state.h"

namespace pc {

class Machine;

// 32-bit pixels the painter writes: `pitch` pixels from one row to the next.
struct PaintTarget {
  uint32_t* pixels = nullptr;
  int pitch = 0, w = 0, h = 0;
  bool operator==(const PaintTarget&) const = default;
};

struct DirtyRect {
  int x = 0, y = 0, w = 0, h = 0;
};

class FramePainter {
 public:
  explicit FramePainter(PixelLayout layout = {});

  // Brings the target up to date with the machine's screen at a blink phase,
  // the picture scaled (nearest) into `frame`, black around it. Paints all of
  // it the first time, after Invalidate, and when the mode, the target or the
  // frame changed; else only what differs from the last paint. Returns the
  // rectangles of the target that changed.
  const std::vector<DirtyRect>& Paint(const Machine& m, BlinkPhase phase, const PaintTarget& t,
                                      const FrameRect& frame);
  // The target no longer holds what was painted.
  void Invalidate() { valid_ = false; }
  // Something else drew over this rectangle of the target (a host's layer):
  // the next Paint paints the picture there again.
  void Repaint(const DirtyRect& r);
  // The target's pixel layout; a new one repaints all.
  void SetLayout(const PixelLayout& layout) {
    if (!(layout == layout_)) valid_ = false;
    layout_ = layout;
  }

  const PixelLayout& layout() const { return layout_; }

  // What of the picture last painted blinks: characters, the cursor.
  bool blinking_chars() const { return valid_ && mode_ == VideoMode::Text && any_blink_; }
  bool blinking_cursor() const { return valid_ && mode_ == VideoMode::Text && cursor_.visible; }

 private:
  struct Cursor {
    bool visible = false;  // the shape shows at all
    int col = 0, row = 0, first = 0, last = 0;
    bool operator==(const Cursor&) const = default;
  };

  void SetGeometry(int source_h);
  void PaintText(const Machine& m, BlinkPhase phase, bool full, uint16_t palette_changed);
  // Scan lines line0..line1 of the cells c0..c1 of a text row.
  void PaintTextSpan(const Machine& m, BlinkPhase phase, int row, int c0, int c1, int line0,
                     int line1);
  void PaintGraphics(const Machine& m, bool full, uint16_t palette_changed);
  void PaintGraphicsRow(const Machine& m, int y);
  // Copies `src` (one source row at the frame's scale, or at 1x through the
  // column map) into the frame rows of source row `y`, from source column x0 to x1.
  void SpreadRow(const uint32_t* src, int y, int x0, int x1);
  void ClearBorder();

  PixelLayout layout_;
  bool valid_ = false;
  VideoMode mode_ = VideoMode::Text;
  PaintTarget target_;
  FrameRect frame_;
  int scale_ = 1;                 // 1 or 2: the frame is 640 * scale wide; 0: column map
  std::vector<int> col_start_;    // first frame column of each source column (641)
  std::vector<int> col_source_;   // source column of each frame column (scale 0)
  std::vector<int> row_start_;    // first frame row of each source row (height + 1)
  std::vector<uint32_t> scratch_;
  std::vector<DirtyRect> dirty_;

  std::array<uint8_t, kPaletteRegs> palette_{};
  ColorTables tables_;
  // The text screen painted.
  std::array<uint8_t, kTextCols * kTextRows * 2> cells_{};
  std::array<uint8_t, 256 * kCellLines> font_{};
  bool chars_on_ = true;
  Cursor cursor_;        // the cursor's place and shape
  bool cursor_on_ = false;  // and whether it was drawn
  bool any_blink_ = false;
  // The graphics screen painted: the planes' visible rows, the colours of each row.
  std::vector<uint8_t> planes_;
  std::array<uint16_t, kScreenH> row_colors_{};
  std::array<bool, kScreenH> repaint_rows_{};  // graphics rows drawn over by another
  const VgaState* vga_ = nullptr;  // the planes painted, and their stamp count then
  uint64_t seen_stamp_ = 0;
};

}  // namespace pc
