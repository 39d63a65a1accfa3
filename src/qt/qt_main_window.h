#pragma once
// The Qt window: a fixed 640 by 480 drawing area under the menu bar, with the
// controls as real widgets. Every handler runs on the plain model
// (MainWindow); afterwards the model is mirrored onto the widgets, and the
// user's edits are written back to the model before the handlers see them.

#include <QMainWindow>
#include <array>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "qt/qt_draw_context.h"
#include "qt/qt_print_page.h"
#include "qt/qt_widgets.h"
#include "window/host.h"
#include "window/main_window.h"

class App;
class QAction;
class QButtonGroup;

class QtMainWindow : public QMainWindow, public Host {
 public:
  explicit QtMainWindow(App& app);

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
  // The pick zones of the current screen, in order; the others are hidden.
  QAbstractButton* pickZone(int k);
  QScrollBar* scrollBar() { return scroll_; }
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
  // Mirrors the pick zones, the radio sets, the names and the focus.
  void syncPickZones();
  void syncRadioSets();
  void syncNames();
  void syncFocus();
  // The control the focus stands on in Qt, written into the model before a
  // key is handled there.
  void noteFocus();

  App& app_;
  MainWindow model_;
  Canvas* canvas_ = nullptr;
  ChainButton* okay_ = nullptr;
  TableScrollBar* scroll_ = nullptr;
  FieldEdit* edit_ = nullptr;
  std::array<ChoiceRadio*, 9> radios_{};
  std::array<QButtonGroup*, 9> radioSets_{};  // one per set, kept by the set's lowest button
  std::array<ChainButton*, 4> colors_{};
  std::vector<PickZoneButton*> zones_;
  QButtonGroup* zoneSet_ = nullptr;
  std::map<std::string, QAction*> actions_;
  QtMeasureContext measure_;
  std::mt19937_64 random_;
  PdfTarget printFile_;
  std::function<void(const std::string&)> messageSink_;
  PrintedPage printed_;
  bool syncing_ = false;
  Int64 selectAllSeen_ = 0;  // the field's selectAllCount at the last sync
};
