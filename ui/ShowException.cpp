// The error box shown for an exception that leaves an event handler.
#include "ShowException.h"

#include "InOutError.h"
#include "ShownMessage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

QString ApplicationTitle(const QString &programPath)
{
    QString name = QFileInfo(programPath).fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}

void ShowException(QWidget *parent, const std::exception &error)
{
    const auto *io = dynamic_cast<const EInOutError *>(&error);
    const QString message = io ? io->Message : QString::fromUtf8(error.what());
    QMessageBox box(QMessageBox::Critical,
                    ApplicationTitle(QCoreApplication::applicationFilePath()),
                    ShownMessage(message), QMessageBox::Ok, parent);
    box.exec();
}
