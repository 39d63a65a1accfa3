// Torva's Financial Package: start-up and the event loop.

#include <QApplication>

#include "app/app.h"
#include "help/about.h"
#include "qt/qt_main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Torva's Financial Package");
  QApplication::setApplicationVersion(kVersion);

  // The application object registers every calculator as it builds its menus.
  App app;
  QtMainWindow window(app);
  window.show();
  return QApplication::exec();
}
