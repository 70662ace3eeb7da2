// Puts the machine's screen into the SDL window by damage: straight into the
// window's own surface where drawing happens on the CPU anyway, through a
// streaming texture where a GPU draws.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hosts/common/blink.h"
#include "hosts/common/frame_painter.h"
#include "hosts/common/lab_layer.h"

namespace pc {

class Machine;

class SdlPresenter {
 public:
  SdlPresenter() = default;
  SdlPresenter(const SdlPresenter&) = delete;
  SdlPresenter& operator=(const SdlPresenter&) = delete;
  ~SdlPresenter() { Close(); }

  // Chooses how to draw into the window; false, with *why, when nothing works.
  bool Open(SDL_Window* window, std::string* why);
  void Close();

  // The window changed size or the drawing device was reset: paint all anew.
  void Invalidate();
  // The window system lost the picture (an expose): push it all again.
  void Expose() { push_all_ = true; }
  // Shows the machine's screen at the blink phase, converting and pushing
  // only what changed. False when nothing had to change.
  bool Present(const Machine& m, BlinkPhase phase);

  const FramePainter& painter() const { return painter_; }
  // The lab's overlay, drawn over the picture at the window's resolution (in
  // the texture's 640x480 where a GPU scales the picture).
  LabLayer& lab_layer() { return lab_layer_; }
  // A GPU renderer draws (else the window surface is written directly).
  bool accelerated() const { return renderer_ != nullptr; }
  // How the window is drawn: "surface", or "texture" and the renderer's name.
  std::string path() const;

 private:
  bool OpenSurface();
  bool OpenRenderer(Uint32 flags);
  bool PresentSurface(const Machine& m, BlinkPhase phase);
  bool PresentRenderer(const Machine& m, BlinkPhase phase);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;  // 640x480, the screen at 1x
  std::vector<uint32_t> staging_;   // the texture's pixels
  FramePainter painter_;
  LabLayer lab_layer_;
  std::vector<DirtyRect> dirty_;
  bool push_all_ = true;
  std::vector<SDL_Rect> rects_;
};

}  // namespace pc
