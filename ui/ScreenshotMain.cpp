// namedraw-screenshot OUT.png [REVEALS]: starts the window in the working folder, reveals
// REVEALS names (default 3) and saves a picture of it.
#include "Unit1.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fputs("usage: namedraw-screenshot OUT.png [REVEALS]\n", stderr);
        return 2;
    }
    const int reveals = argc == 3 ? std::atoi(argv[2]) : 3;
    TForm1 window(TDrawing::NamesFileName);
    window.show();
    for (int i = 0; i < reveals; ++i)
        window.Button1->click();
    QApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
