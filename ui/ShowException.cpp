// The error box shown for an exception that leaves an event handler.
#include "ShowException.h"

#include "ShownMessage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

QString ApplicationTitle(const QString &programPath)
{
    // The base name ends before the first full stop of the file name.
    const QString name = QFileInfo(programPath).baseName();
    return name.left(1) + name.mid(1).toLower();
}

void ShowException(QWidget *parent, const std::exception &error)
{
    QMessageBox box(QMessageBox::Critical,
                    ApplicationTitle(QCoreApplication::applicationFilePath()), ShownMessage(error),
                    QMessageBox::Ok, parent);
    box.exec();
}
