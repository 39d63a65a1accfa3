#pragma once
// The real window with every calculator registered, shown on the offscreen
// platform, for tests that drive the program through its widgets.

#include <gtest/gtest.h>

#include <memory>

#include "app/app.h"
#include "calc/all_calculators.h"
#include "qt/qt_main_window.h"
#include "window/screen_table.h"

class QtWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    clearCalculators();
    registerAllCalculators();
    window = std::make_unique<QtMainWindow>(app);
    window->show();
  }
  void TearDown() override {
    window.reset();
    clearCalculators();
  }
  MainWindow& w() { return window->model(); }

  App app;
  std::unique_ptr<QtMainWindow> window;
};
