// A bare window of the design's four widgets, at their places, with their captions, and nothing
// else: no names file, no draw, no fonts chosen, no translations, no icon. bench/wine-start times
// namedraw.exe's start against this one's.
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
    names->setGeometry(8, 8, 169, 273);
    auto *next = new QPushButton(QStringLiteral("-->"), &window);
    next->setGeometry(184, 8, 57, 225);
    auto *drawn = new QPlainTextEdit(&window);
    drawn->setGeometry(248, 8, 185, 273);
    auto *again = new QPushButton(QStringLiteral("重来"), &window);
    again->setGeometry(184, 240, 57, 41);
    window.move(277, 128);
    window.resize(443, 289);
    window.show();
    return application.exec();
}
