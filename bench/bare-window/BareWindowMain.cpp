// A bare window of the design's four widgets, at their places, with their captions, and nothing
// else: no names file, no draw, no fonts chosen, no translations, no icon. bench/wine-start times
// namedraw.exe's start against this one's.
#include "Design.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Form1"));
    auto *names = new QPlainTextEdit(&window);
    names->setGeometry(MNamesRect);
    auto *next = new QPushButton(QStringLiteral("-->"), &window);
    next->setGeometry(Button1Rect);
    auto *drawn = new QPlainTextEdit(&window);
    drawn->setGeometry(MResultRect);
    auto *again = new QPushButton(QStringLiteral("重来"), &window);
    again->setGeometry(Button2Rect);
    window.move(DesignPosition);
    window.resize(DesignClientSize);
    window.show();
    return application.exec();
}
