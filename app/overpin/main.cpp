#include <QApplication>

#include "application.h"
#include "main_window.h"

int main(int argc, char* argv[]) {
  // Qt gets the program's name and nothing more: the program reads no command
  // line, and Qt's own options (-qwindowtitle, -style, ...) would change it.
  char fallbackName[] = "overpin";
  char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
  int qtArgc = 1;
  QApplication application(qtArgc, qtArgv);
  overpin::SetUpApplication(application);
  overpin::TForm1 Form1;
  Form1.show();
  return QApplication::exec();
}
