// Writing a file for a test.
#pragma once

#include <QFile>
#include <QtDebug>

// Writes `content` to `path`; false, with the reason in the test's log, where it cannot.
[[nodiscard]] inline bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        qWarning("cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}
