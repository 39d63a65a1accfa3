#pragma once
// A scripted platform for headless tests: it counts repaints, measures text
// with the recording context's fixed metrics, and has a fixed screen, font
// list, clock and random sequence (0.5 for ever, a script of values, or a
// seeded generator).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "render/recording_context.h"
#include "window/host.h"

struct RectRequest {
  Int64 x, y, w, h;
};

class FakeHost : public Host {
 public:
  void refresh() override { ++refreshes; }
  void refreshRect(Int64 x, Int64 y, Int64 w, Int64 h) override { rects.push_back({x, y, w, h}); }
  DrawContext& measureContext() override { return measure; }
  Int64 screenWidth() override { return screenW; }
  Int64 screenHeight() override { return screenH; }
  std::vector<std::string> installedFonts() override { return fonts; }
  Int64 nowSeconds() override { return seconds; }
  double rnd() override {
    ++rndCalls;
    if (rndScript.empty() && rndGenerator) return static_cast<double>((*rndGenerator)() >> 11) * 0x1.0p-53;
    if (rndScript.empty()) return 0.5;
    const double v = rndScript[rndNext % rndScript.size()];
    ++rndNext;
    return v;
  }
  // The values rnd returns from now on, in order and over again.
  void scriptRnd(std::vector<double> values) {
    rndScript = std::move(values);
    rndNext = 0;
  }
  // Unscripted, rnd draws from a generator seeded with `seed`: the same
  // numbers for the same seed on every build (53 bits of each draw, scaled
  // by hand rather than by a library distribution).
  void seedRnd(std::uint64_t seed) { rndGenerator.emplace(seed); }
  void openHomePage() override { ++homePageOpens; }
  // Prints onto `page` unless `cancelPrint` is set.
  void printPage(Int64 width, Int64 height, const std::function<void(DrawContext&)>& paint) override {
    ++printDialogs;
    pageArea = {0, 0, width, height};
    if (cancelPrint) return;
    page.clear();
    paint(page);
  }

  RecordingContext measure;
  Int64 screenW = 1024, screenH = 768;
  std::vector<std::string> fonts{"DejaVu Sans", "Arial"};
  Int64 seconds = 0;
  int refreshes = 0;
  std::vector<RectRequest> rects;
  int rndCalls = 0;
  std::vector<double> rndScript;
  std::size_t rndNext = 0;
  std::optional<std::mt19937_64> rndGenerator;
  int homePageOpens = 0;
  int printDialogs = 0;
  bool cancelPrint = false;
  RectRequest pageArea{0, 0, 0, 0};  // the drawing area the last print fitted to its page
  RecordingContext page;
};
