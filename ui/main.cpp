// The program's entry: the application, its one window and the event loop.
#include "Translations.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const TTranslations translations{QLocale()};
    TForm1 window;
    Form1 = &window;
    window.show();
    const int status = application.exec();
    Form1 = nullptr;
    return status;
}
