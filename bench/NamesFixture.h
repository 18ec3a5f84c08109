// Generated name lists for benchmarks: mixed Chinese and Latin names, CRLF line ends.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <random>

// `count` names, each a Chinese family and given name or a Latin first and last name, with a
// number that keeps most of them distinct. Same count, same file.
inline QByteArray GenerateNamesFile(qsizetype count)
{
    if (count == 0)
        return {};
    static const char *const Family[] = {"王", "李", "张", "刘", "陈",
                                         "杨", "黄", "赵", "吴", "周"};
    static const char *const Given[] = {"伟", "芳", "娜", "秀英", "敏",
                                        "静", "丽", "强", "磊",   "军"};
    static const char *const First[] = {"Anna", "Ben",   "Chloe", "David",
                                        "Emma", "Felix", "Grace", "Hugo"};
    static const char *const Last[] = {"Smith", "Müller", "Garcia", "Rossi",
                                       "Novak", "Kim",    "Silva",  "Dubois"};
    std::mt19937 random(20261215);
    QByteArray out;
    out.reserve(count * 16);
    for (qsizetype i = 0; i < count; ++i) {
        const std::uint32_t r = random();
        if (r % 3 != 0) {
            out += Family[r / 3 % 10];
            out += Given[r / 30 % 10];
        } else {
            out += First[r / 3 % 8];
            out += ' ';
            out += Last[r / 24 % 8];
        }
        out += QByteArray::number(i % 1000);
        out += "\r\n";
    }
    return out;
}

// A names file of `count` generated names in a temporary folder, kept while the benchmark runs.
class TNamesFile {
public:
    explicit TNamesFile(qsizetype count, const QString &name = QStringLiteral("names.txt"))
        : FPath(FDir.filePath(name))
    {
        QFile file(FPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(GenerateNamesFile(count)) < 0)
            qFatal("cannot write %s", qPrintable(FPath));
    }
    const QString &path() const { return FPath; }
    QString folder() const { return FDir.path(); }

private:
    QTemporaryDir FDir;
    QString FPath;
};
