#pragma once
// The Qt window: a fixed 640 by 480 drawing area under the menu bar, with the
// nineteen controls as real widgets. Every handler runs on the plain model
// (MainWindow); afterwards the model is mirrored onto the widgets, and the
// user's edits are written back to the model before the handlers see them.

#include <QMainWindow>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "qt/qt_draw_context.h"
#include "qt/qt_print_page.h"
#include "window/host.h"
#include "window/main_window.h"

class App;
class QAction;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class TableScrollBar;
class QGroupBox;
class Canvas;
class FieldEdit;

class QtMainWindow : public QMainWindow, public Host {
 public:
  explicit QtMainWindow(App& app);
  ~QtMainWindow() override;

  MainWindow& model() { return model_; }

  // Runs a handler on the model, then mirrors the model onto the widgets.
  void handle(const std::function<void()>& handler);
  // Mirrors the model onto the widgets.
  void sync();

  // Widgets, for tests.
  Canvas* canvas() { return canvas_; }
  QPushButton* okayButton() { return okay_; }
  FieldEdit* editBox() { return edit_; }
  QRadioButton* choiceButton(int i) { return radios_[static_cast<std::size_t>(i)]; }
  QPushButton* colorButton(int i) { return colors_[static_cast<std::size_t>(i)]; }
  QScrollBar* scrollBar();
  QAction* menuAction(const std::string& itemName);

  // Presses the main button if it is shown and enabled (the Return key).
  void pressDefaultButton();

  // Host.
  void refresh() override;
  void refreshRect(Int64 x, Int64 y, Int64 w, Int64 h) override;
  DrawContext& measureContext() override;
  Int64 screenWidth() override;
  Int64 screenHeight() override;
  std::vector<std::string> installedFonts() override;
  Int64 nowSeconds() override;
  double rnd() override;
  void openHomePage() override;
  PrintOutcome printPage(Int64 width, Int64 height, const std::function<void(DrawContext&)>& paint) override;
  void showMessage(const std::string& text) override;

  // Where printing goes: the printer dialog, or (tests) a PDF file.
  void setPrintToFile(const PdfTarget& target) { printFile_ = target; }
  // Where messages go instead of a message box (tests, which must not wait
  // for a box to be closed); none: a message box.
  void setMessageSink(std::function<void(const std::string&)> sink) { messageSink_ = std::move(sink); }
  // The last page printed.
  const PrintedPage& lastPrintedPage() const { return printed_; }

 private:
  void buildMenus();
  void createWidgets();
  void applyMenuEnabling();

  App& app_;
  MainWindow model_;
  Canvas* canvas_ = nullptr;
  QPushButton* okay_ = nullptr;
  TableScrollBar* scroll_ = nullptr;
  FieldEdit* edit_ = nullptr;
  std::array<QRadioButton*, 9> radios_{};
  std::array<QPushButton*, 4> colors_{};
  std::array<QGroupBox*, 3> groups_{};
  std::map<std::string, QAction*> actions_;
  QtMeasureContext measure_;
  std::mt19937_64 random_;
  PdfTarget printFile_;
  std::function<void(const std::string&)> messageSink_;
  PrintedPage printed_;
  bool syncing_ = false;
  Int64 selectAllSeen_ = 0;  // the field's selectAllCount at the last sync
};
