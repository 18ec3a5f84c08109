// Writing a file for a test, failing the test where it cannot.
#pragma once

#include <QFile>
#include <QTest>

inline void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(content), content.size());
}
