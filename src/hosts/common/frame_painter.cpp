// Damage by comparison with a copy of what was painted: text cells (with the
// font's glyphs, the palette registers they use, blinking and the cursor) and
// graphics rows (with the palette registers each row uses). Changed spans are
// converted at the frame's scale and their lines copied down to the frame rows
// that show them.
#include "hosts/common/frame_painter.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "pc/machine.h"

namespace pc {
namespace {

// Repaints a scaled picture of the emulated screen, doing as little work as the changes allow.
// Paint first decides whether everything must be redone, then brings the colour tables up to date
// and hands over to the text or graphics path. Both paths compare the machine's memory with
// private copies, convert what differs, and let SpreadRow place each source row in the frame
// through the position maps. The copies, the cursor state and the stamp describe the last paint,
// so each is replaced only once the comparison that needs its old value is done.
constexpr int kTextHeight = kTextRows * kCellLines;  // 400 pixel rows
constexpr int kVisiblePlaneBytes = kScreenH * kPlaneBytesPerRow;
// Room for a source row at scale 2, the widest conversion made; frames of other widths are
// converted at 1x and stretched afterwards.
constexpr int kScratchPitch = 2 * kScreenW;

// first[s] = the first of n frame positions whose source position
// ((2i + 1) * source) / (2n), the nearest sample, is s or more.
void MapPositions(int source, int n, std::vector<int>* first, std::vector<int>* source_of) {
  // Entries the loop doesn't reach stay n, which closes the last span. Source s covers frame
  // positions first[s] up to but not including first[s + 1], and the span is empty when shrinking
  // skips s. With source 4 and n 2 the samples are 1 and 3, so first becomes 0, 0, 1, 1, 2, and
  // sources 0 and 2 are not shown.
  first->assign(size_t(source) + 1, n);
  if (source_of) source_of->assign(size_t(n), 0);
  int next = 0;  // the first source position not yet given its first frame position
  for (int i = 0; i < n; ++i) {
    const int s = int((int64_t(2 * i + 1) * source) / (int64_t(2) * n));
    if (source_of) (*source_of)[size_t(i)] = s;
    for (; next <= s; ++next) (*first)[size_t(next)] = i;
  }
}

}  // namespace

FramePainter::FramePainter(PixelLayout layout)
    : layout_(layout),
      scratch_(size_t(kScratchPitch) * kCellLines),
      planes_(size_t(4) * kVisiblePlaneBytes) {}

void FramePainter::SetGeometry(int source_h) {
  // Only the width picks the scale. Rows go through row_start_ in every case, so a frame 1280 wide
  // may have any height.
  scale_ = frame_.w == kScreenW ? 1 : frame_.w == 2 * kScreenW ? 2 : 0;
  if (scale_) {
    col_start_.resize(kScreenW + 1);
    for (int x = 0; x <= kScreenW; ++x) col_start_[size_t(x)] = x * scale_;
  } else {
    MapPositions(kScreenW, frame_.w, &col_start_, &col_source_);
  }
  MapPositions(source_h, frame_.h, &row_start_, nullptr);
}

// Black around the frame; the frame itself is painted whole after this.
void FramePainter::ClearBorder() {
  std::vector<uint32_t> black(size_t(target_.w), Pack(0, layout_));
  const int right = frame_.x + frame_.w;
  for (int y = 0; y < target_.h; ++y) {
    uint32_t* row = target_.pixels + size_t(y) * size_t(target_.pitch);
    if (y < frame_.y || y >= frame_.y + frame_.h) {
      std::memcpy(row, black.data(), size_t(target_.w) * 4);
    } else {
      std::memcpy(row, black.data(), size_t(frame_.x) * 4);
      std::memcpy(row + right, black.data(), size_t(target_.w - right) * 4);
    }
  }
}

const std::vector<DirtyRect>& FramePainter::Paint(const Machine& m, BlinkPhase phase,
                                                  const PaintTarget& t, const FrameRect& frame) {
  dirty_.clear();
  if (!t.pixels || frame.w <= 0 || frame.h <= 0 || frame.x < 0 || frame.y < 0 ||
      frame.x + frame.w > t.w || frame.y + frame.h > t.h || t.pitch < t.w) {
    // A target that can't hold the frame is left untouched, and the next usable one gets a full
    // paint.
    valid_ = false;
    return dirty_;
  }
  // Another machine's rows carry stamps of their own.
  const bool full = !valid_ || m.mode != mode_ || !(t == target_) || !(frame == frame_) ||
                    &m.vga != vga_ || m.vga.stamp < seen_stamp_;
  // The target and frame must be stored first, because SetGeometry and ClearBorder read the
  // members and not the arguments.
  if (full) {
    target_ = t;
    frame_ = frame;
    mode_ = m.mode;
    SetGeometry(m.mode == VideoMode::Text ? kTextHeight : kScreenH);
    ClearBorder();
  }
  // One bit per palette register. A full paint sets them all, so the tables are also rebuilt after
  // SetLayout changed the pixel layout.
  uint16_t palette_changed = 0;
  for (int i = 0; i < kPaletteRegs; ++i)
    if (full || palette_[size_t(i)] != m.vga.palette[size_t(i)]) palette_changed |= uint16_t(1u << i);
  if (palette_changed) {
    palette_ = m.vga.palette;
    tables_.Build(palette_, layout_);
  }
  if (m.mode == VideoMode::Text)
    PaintText(m, phase, full, palette_changed);
  else
    PaintGraphics(m, full, palette_changed);
  // A full paint also wrote the border, so one rectangle for the whole target replaces the list
  // gathered so far.
  if (full) dirty_.assign(1, DirtyRect{0, 0, t.w, t.h});
  valid_ = true;
  vga_ = &m.vga;
  // Stored after painting, since PaintGraphics compares the row stamps with the value from the
  // previous paint.
  seen_stamp_ = m.vga.stamp;
  return dirty_;
}

void FramePainter::SpreadRow(const uint32_t* src, int y, int x0, int x1) {
  const int r0 = row_start_[size_t(y)], r1 = row_start_[size_t(y) + 1];
  const int f0 = col_start_[size_t(x0)], w = col_start_[size_t(x1)] - f0;
  // Scaling down can leave a source row or a span of columns with no place in the frame.
  if (r0 == r1 || w <= 0) return;
  const size_t pitch = size_t(target_.pitch);
  uint32_t* first = target_.pixels + size_t(frame_.y + r0) * pitch + size_t(frame_.x + f0);
  // They are equal when PaintGraphicsRow has already converted straight into the frame; then only
  // the copies below remain to be made.
  if (src != first) {
    if (scale_) {
      std::memcpy(first, src, size_t(w) * 4);
    } else {
      // src begins at source column x0 while the map holds whole-screen columns, so with x0 = 16 a
      // frame column showing source column 20 reads src[4].
      for (int i = 0; i < w; ++i) first[i] = src[col_source_[size_t(f0 + i)] - x0];
    }
  }
  for (int r = r0 + 1; r < r1; ++r) std::memcpy(first + size_t(r - r0) * pitch, first, size_t(w) * 4);
}

// ---- Text ----

void FramePainter::PaintText(const Machine& m, BlinkPhase phase, bool full, uint16_t palette_changed) {
  const TextState& t = m.text;
  // Marks the characters whose shape changed, so that cells showing them are repainted although
  // their bytes are the same. On a full paint the marks stay false, as every cell is painted
  // anyway.
  std::array<bool, 256> glyph_changed{};
  if (!full && std::memcmp(font_.data(), t.font.data(), font_.size()) != 0)
    for (int ch = 0; ch < 256; ++ch)
      glyph_changed[size_t(ch)] =
          std::memcmp(&font_[size_t(ch) * kCellLines], &t.font[size_t(ch) * kCellLines], kCellLines) != 0;
  font_ = t.font;

  const CursorShape shape = CursorOf(t);
  Cursor now;
  if (shape.visible) now = Cursor{true, t.cursor_col, t.cursor_row, shape.first_line, shape.last_line};
  const bool now_on = now.visible && phase.cursor_on;
  // Despite the name, this is also true when the cursor stays in place but changes shape or blinks
  // on or off.
  const bool cursor_moved = !(now == cursor_) || now_on != cursor_on_;
  const bool chars_flip = phase.chars_on != chars_on_;
  const Cursor old = cursor_;
  const bool old_on = cursor_on_;
  // PaintTextSpan draws the cursor from these members, so they must hold the new state before any
  // span is painted; the old state is kept to find the cell to restore.
  cursor_ = now;
  cursor_on_ = now_on;
  chars_on_ = phase.chars_on;

  any_blink_ = false;
  for (int row = 0; row < kTextRows; ++row) {
    int c0 = kTextCols, c1 = -1;
    for (int col = 0; col < kTextCols; ++col) {
      const size_t i = size_t(row * kTextCols + col) * 2;
      const uint8_t ch = t.vram[i], attr = t.vram[i + 1];
      any_blink_ = any_blink_ || (attr & 0x80);
      // The registers this cell's colours come from: attribute 0x1F has foreground 15 and
      // background 1, giving the mask 0x8002. Bit 7 is left out because it means blinking here.
      const uint16_t uses = uint16_t((1u << (attr & 15)) | (1u << ((attr >> 4) & 7)));
      if (full || ch != cells_[i] || attr != cells_[i + 1] || glyph_changed[ch] ||
          (palette_changed & uses) || (chars_flip && (attr & 0x80))) {
        // Each row gets a single span from its first to its last changed cell, so changes in
        // columns 3 and 70 repaint everything between them too.
        c0 = std::min(c0, col);
        c1 = col;
      }
    }
    if (c1 >= c0) PaintTextSpan(m, phase, row, c0, c1, 0, kCellLines - 1);
    // The cell the cursor left and the one it is drawn in now, where nothing
    // else changed them: only the cursor's scan lines differ.
    const bool left = cursor_moved && old_on && old.row == row && (old.col < c0 || old.col > c1);
    const bool drawn = cursor_moved && now_on && now.row == row && (now.col < c0 || now.col > c1);
    if (left && drawn && old.col == now.col) {
      PaintTextSpan(m, phase, row, now.col, now.col, std::min(old.first, now.first),
                    std::max(old.last, now.last));
    } else {
      if (left) PaintTextSpan(m, phase, row, old.col, old.col, old.first, old.last);
      if (drawn) PaintTextSpan(m, phase, row, now.col, now.col, now.first, now.last);
    }
  }
  // Must wait until the loop has compared every cell with the old copy.
  std::memcpy(cells_.data(), t.vram.data(), cells_.size());
}

void FramePainter::PaintTextSpan(const Machine& m, BlinkPhase phase, int row, int c0, int c1,
                                 int line0, int line1) {
  const TextState& t = m.text;
  const int s = scale_ ? scale_ : 1;
  // Scratch rows are indexed by scan line, and their first pixel belongs to column c0, not to
  // column 0 of the screen.
  TextCells(&t.vram[size_t(row * kTextCols + c0) * 2], c1 - c0 + 1, t.font.data(), line0, line1,
            tables_.color.data(), !phase.chars_on, s, &scratch_[size_t(line0) * kScratchPitch],
            kScratchPitch);
  // The cursor goes over the finished glyphs in the cell's own foreground colour, clipped to the
  // lines asked for. Repainting a span without it would wipe a cursor standing there.
  if (cursor_on_ && cursor_.row == row && cursor_.col >= c0 && cursor_.col <= c1) {
    const uint32_t fg = tables_.color[t.vram[size_t(row * kTextCols + cursor_.col) * 2 + 1] & 15];
    for (int line = std::max(line0, cursor_.first); line <= std::min(line1, cursor_.last); ++line)
      std::fill_n(&scratch_[size_t(line) * kScratchPitch + size_t(cursor_.col - c0) * 8 * s], 8 * s, fg);
  }
  for (int line = line0; line <= line1; ++line)
    SpreadRow(&scratch_[size_t(line) * kScratchPitch], row * kCellLines + line, c0 * 8, (c1 + 1) * 8);
  // The rectangle comes from the same maps as the pixels. At scale 2, column 10 alone starts at
  // source pixel 80, so x is 160 and the width 176 - 160 = 16.
  const int x = col_start_[size_t(c0) * 8], y = row_start_[size_t(row * kCellLines + line0)];
  const DirtyRect r{frame_.x + x, frame_.y + y, col_start_[size_t(c1 + 1) * 8] - x,
                    row_start_[size_t(row * kCellLines + line1 + 1)] - y};
  if (r.w > 0 && r.h > 0) dirty_.push_back(r);
}

// ---- Graphics ----

void FramePainter::Repaint(const DirtyRect& r) {
  if (!valid_) return;
  // Rows are only flagged in graphics mode; in text mode the whole picture is painted again.
  if (mode_ != VideoMode::Graphics) {
    valid_ = false;
    return;
  }
  for (int y = 0; y < kScreenH; ++y) {
    const int top = frame_.y + row_start_[size_t(y)], bottom = frame_.y + row_start_[size_t(y) + 1];
    // r is in target coordinates, hence the frame offset in top and bottom. Both ranges exclude
    // their end, so a row that merely touches the rectangle is not flagged.
    if (bottom > r.y && top < r.y + r.h) repaint_rows_[size_t(y)] = true;
  }
}

void FramePainter::PaintGraphics(const Machine& m, bool full, uint16_t palette_changed) {
  int run = -1;  // the first of the changed rows running up to y
  // Joins neighbouring changed rows into one rectangle; end is the first row after the run. Rows
  // 10 to 12 are closed with end 13, which at 1x gives y 10 and height 3.
  auto close_run = [&](int end) {
    if (run < 0) return;
    const int y = row_start_[size_t(run)], h = row_start_[size_t(end)] - y;
    if (h > 0) dirty_.push_back(DirtyRect{frame_.x, frame_.y + y, frame_.w, h});
    run = -1;
  };
  for (int y = 0; y < kScreenH; ++y) {
    const size_t off = size_t(y) * kPlaneBytesPerRow;
    bool changed = full || (row_colors_[size_t(y)] & palette_changed) ||
                   std::exchange(repaint_rows_[size_t(y)], false);
    // A row not written since the last paint still holds what was painted;
    // one written may hold the same bits again.
    const bool written = m.vga.row_stamp[size_t(y)] > seen_stamp_;
    for (int p = 0; p < 4 && (changed || written); ++p) {
      uint8_t* copy = &planes_[size_t(p) * kVisiblePlaneBytes + off];
      const uint8_t* now = &m.vga.planes[size_t(p)][off];
      // Once one plane differs, the later ones are copied without comparing. The earlier ones were
      // equal, so the whole copy matches the row again.
      if (changed || std::memcmp(copy, now, kPlaneBytesPerRow) != 0) {
        std::memcpy(copy, now, kPlaneBytesPerRow);
        changed = true;
      }
    }
    if (changed) {
      PaintGraphicsRow(m, y);
      if (run < 0) run = y;
    } else {
      close_run(y);
    }
  }
  close_run(kScreenH);
}

void FramePainter::PaintGraphicsRow(const Machine& m, int y) {
  const int r0 = row_start_[size_t(y)];
  // At scale 1 or 2 the row is converted directly into its first frame row. A row with no frame
  // rows must use the scratch buffer, since r0 may already lie past the frame's end; it is still
  // converted so that row_colors_ stays right for later palette changes.
  uint32_t* out = scratch_.data();
  if (scale_ && r0 < row_start_[size_t(y) + 1])
    out = target_.pixels + size_t(frame_.y + r0) * size_t(target_.pitch) + size_t(frame_.x);
  row_colors_[size_t(y)] = GraphicsRow(m.vga, y, tables_, scale_ ? scale_ : 1, out);
  SpreadRow(out, y, 0, kScreenW);
}

}  // namespace pc
