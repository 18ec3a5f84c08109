// namedraw-screenshot OUT.png [REVEALS] [ZOOMS]: starts the window in the working folder, reveals
// REVEALS names (default 3), zooms the result box in ZOOMS steps (default none), saves a picture
// of the window and prints the name of the style it is drawn in.
#include "Unit1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QStyle>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc < 2 || argc > 4) {
        std::fputs("usage: namedraw-screenshot OUT.png [REVEALS] [ZOOMS]\n", stderr);
        return 2;
    }
    const int reveals = argc >= 3 ? std::atoi(argv[2]) : 3;
    const int zooms = argc == 4 ? std::atoi(argv[3]) : 0;
    TForm1 window(TDrawing::NamesFileName);
    window.show();
    for (int i = 0; i < reveals; ++i)
        window.Button1->click();
    for (int i = 0; i < zooms; ++i) {
        QKeyEvent zoomIn(QEvent::KeyPress, Qt::Key_Plus, Qt::ControlModifier, u"+"_s);
        QApplication::sendEvent(window.MResult, &zoomIn);
    }
    QApplication::processEvents();
    std::printf("%s\n", qPrintable(application.style()->name()));
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
