// Generated name lists for benchmarks: Chinese and Latin names, CRLF line ends.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <random>
#include <stdexcept>

// The two kinds of generated list. Mixed: two thirds Chinese names of two or three characters,
// one third Latin first and last names, each with a number below 1,000. Chinese: three quarters
// Chinese names of three characters, one quarter Latin names, each with a number of up to seven
// digits, so that nearly every name is distinct and the text is longer.
enum class TNamesKind { Mixed, Chinese };

// The kind a benchmark argument stands for: 0 mixed, anything else Chinese.
inline TNamesKind NamesKindOf(long long argument)
{
    return argument == 0 ? TNamesKind::Mixed : TNamesKind::Chinese;
}

// `count` names of the given kind, CRLF line ends. Same count and kind, same file.
inline QByteArray GenerateNamesFile(qsizetype count, TNamesKind kind = TNamesKind::Mixed)
{
    if (count == 0)
        return {};
    static const char *const Family[] = {"王", "李", "张", "刘", "陈",
                                         "杨", "黄", "赵", "吴", "周"};
    static const char *const Given[] = {"伟", "芳", "娜", "秀英", "敏",
                                        "静", "丽", "强", "磊",   "军"};
    static const char *const GivenChar[] = {"伟", "芳", "娜", "秀", "英", "敏", "静", "丽",
                                            "强", "磊", "军", "洋", "勇", "艳", "杰", "涛"};
    static const char *const First[] = {"Anna", "Ben",   "Chloe", "David",
                                        "Emma", "Felix", "Grace", "Hugo"};
    static const char *const Last[] = {"Smith", "Müller", "Garcia", "Rossi",
                                       "Novak", "Kim",    "Silva",  "Dubois"};
    const bool chinese = kind == TNamesKind::Chinese;
    std::mt19937 random(20261215);
    QByteArray out;
    out.reserve(count * (chinese ? 19 : 16));
    // One Latin name in every `latin`.
    const std::uint32_t latin = chinese ? 4 : 3;
    for (qsizetype i = 0; i < count; ++i) {
        const std::uint32_t r = random();
        const std::uint32_t rest = r / latin;
        if (r % latin == 0) {
            out += First[rest % 8];
            out += ' ';
            out += Last[rest / 8 % 8];
        } else if (chinese) {
            out += Family[rest % 10];
            out += GivenChar[rest / 10 % 16];
            out += GivenChar[rest / 160 % 16];
        } else {
            out += Family[rest % 10];
            out += Given[rest / 10 % 10];
        }
        out += QByteArray::number(chinese ? random() % 10000000 : i % 1000);
        out += "\r\n";
    }
    return out;
}

// A names file of `count` generated names in a temporary folder, kept while the benchmark runs.
class TNamesFile {
public:
    explicit TNamesFile(qsizetype count, TNamesKind kind = TNamesKind::Mixed,
                        const QString &name = QStringLiteral("names.txt"))
        : FPath(FDir.filePath(name))
    {
        QFile file(FPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(GenerateNamesFile(count, kind)) < 0)
            throw std::runtime_error("cannot write the names file " + FPath.toStdString());
    }
    const QString &path() const { return FPath; }

private:
    QTemporaryDir FDir;
    QString FPath;
};
