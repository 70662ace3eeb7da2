// The graphics device's modes and state: initialisation on the host's display,
// graphics and text modes, colours, fill style, the current point and pixels.
#include "pc/graph.h"
#include "pc/graph_raster.h"
#include "pc/machine.h"

namespace pc {

// ---- Mode and state ----

void initgraph(int& driver, int& mode, std::string_view /*path*/) {
  Machine& m = machine();
  if (!m.display_open && !m.host().OpenDisplay()) {
    m.graph.result = grNotDetected;
    return;
  }
  m.display_open = true;
  m.graph.initialised = true;
  driver = VGA;
  setgraphmode(mode);
  m.graph.result = grOk;
}

int graphresult() {
  GraphState& g = machine().graph;
  const int r = g.result;
  g.result = grOk;
  return r;
}

void closegraph() {
  Machine& m = machine();
  m.SetTextMode();
  m.graph.initialised = false;
}

void setgraphmode(int /*mode*/) {
  Machine& m = machine();
  m.SetGraphicsMode();
  GraphState& g = m.graph;
  g.color = 15;
  g.fill_pattern = SOLID_FILL;
  g.fill_color = 15;
  g.cp_x = g.cp_y = 0;
  g.font = DEFAULT_FONT;
  g.direction = HORIZ_DIR;
  g.char_size = 1;
}

void restorecrtmode() { machine().SetTextMode(); }

int getmaxx() { return kMaxX; }
int getmaxy() { return kMaxY; }

void setcolor(int color) { machine().graph.color = color & 15; }
int getcolor() { return machine().graph.color; }

void setfillstyle(int pattern, int color) {
  GraphState& g = machine().graph;
  g.fill_pattern = pattern;
  g.fill_color = color & 15;
}

// ---- The current point and pixels ----

void moveto(int x, int y) {
  GraphState& g = machine().graph;
  g.cp_x = x;
  g.cp_y = y;
}

int getx() { return machine().graph.cp_x; }
int gety() { return machine().graph.cp_y; }

void putpixel(int x, int y, int color) { machine().SetPixel(x, y, color & 15); }
int getpixel(int x, int y) { return machine().Pixel(x, y); }

}  // namespace pc
