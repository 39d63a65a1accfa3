#pragma once
// A whole program without a display: the application object, the window
// model on a scripted host, every calculator registered, the window opened.

#include <functional>

#include "app/app.h"
#include "app/window_events.h"
#include "calc/all_calculators.h"
#include "support/fake_host.h"
#include "window/main_window.h"

struct TestProgram {
  explicit TestProgram(bool open = true) : w(host) {
    app.attachWindow(w);
    registerAllCalculators();
    w.controls.createControls();
    if (open) Event_Open(w);
  }

  // Paints the screen as the window would, into a fresh recording: like each
  // paint of the window, on a drawing context in its first state, whatever
  // colour, font or size the paint before it left.
  RecordingContext& paint() {
    screen = RecordingContext();
    Event_Paint(w, screen);
    if (painted) painted(screen);
    return screen;
  }

  // When set, sees every paint of the screen as it was recorded.
  std::function<void(const RecordingContext&)> painted;

  FakeHost host;
  MainWindow w;
  App app;
  RecordingContext screen;
};
