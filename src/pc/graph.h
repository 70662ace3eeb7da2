// The graphics device: VGA 640x480 in 16 colours, drawing into the planes with
// clipping at the screen's edges. Image blocks are documented in the README.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace pc {

constexpr int VGA = 9;
constexpr int VGAHI = 2;
constexpr int grOk = 0;
constexpr int grNotDetected = -2;
constexpr int SOLID_FILL = 1;
constexpr int INTERLEAVE_FILL = 9;
constexpr int COPY_PUT = 0;
constexpr int XOR_PUT = 1;
constexpr int OR_PUT = 2;
constexpr int AND_PUT = 3;
constexpr int NOT_PUT = 4;
constexpr int DEFAULT_FONT = 0;
constexpr int HORIZ_DIR = 0;

struct PointType {
  int16_t x = 0, y = 0;
};

void initgraph(int& driver, int& mode, std::string_view path);
int graphresult();
void closegraph();
void setgraphmode(int mode);
void restorecrtmode();
int getmaxx();
int getmaxy();

void setcolor(int color);
int getcolor();
void setfillstyle(int pattern, int color);
void bar(int x1, int y1, int x2, int y2);
void fillpoly(int numpoints, const PointType* points);
void fillellipse(int x, int y, int xradius, int yradius);
void line(int x1, int y1, int x2, int y2);
void moveto(int x, int y);
void lineto(int x, int y);
int getx();
int gety();
void putpixel(int x, int y, int color);
int getpixel(int x, int y);
void settextstyle(int font, int direction, int charsize);
void outtextxy(int x, int y, std::string_view cp866);

// Image blocks: width - 1 and height - 1 as little-endian words, then the rows
// from the top, two pixels a byte (high nibble left), each row a whole byte.
size_t imagesize(int x1, int y1, int x2, int y2);
// Stores the rectangle between the corners (either order) into `block`; stores
// nothing and returns false if the block would not fit.
bool getimage(int x1, int y1, int x2, int y2, std::span<uint8_t> block);
// Draws a block with its top-left corner at (x, y), whole or not at all (left
// of 0, above 0 or past column 639: nothing); cut at the bottom. A block shorter
// than its header claims draws nothing.
void putimage(int x, int y, std::span<const uint8_t> block, int op);

}  // namespace pc
