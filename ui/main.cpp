// The program's entry: the application, its one window and the event loop.
#include "Translations.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const TTranslations translations{QLocale()};
    // The names file is looked up in the folder the program is started in.
    TForm1 window(TDrawing::NamesFileName);
    Form1 = &window;
    window.show();
    const int status = application.exec();
    Form1 = nullptr;
    return status;
}
