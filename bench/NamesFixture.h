// Generated name lists for benchmarks: mixed Chinese and Latin names, CRLF line ends.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <random>

// `count` names, each a Chinese family and given name or a Latin first and last name, with a
// number that keeps most of them distinct. Same count, same file.
inline QByteArray GenerateNamesFile(qsizetype count)
{
    static const char *const Family[] = {"王", "李", "张", "刘", "陈", "杨", "黄", "赵", "吴", "周"};
    static const char *const Given[] = {"伟", "芳", "娜", "秀英", "敏", "静", "丽", "强", "磊", "军"};
    static const char *const First[] = {"Anna", "Ben", "Chloe", "David", "Emma", "Felix", "Grace", "Hugo"};
    static const char *const Last[] = {"Smith", "Müller", "Garcia", "Rossi", "Novak", "Kim", "Silva", "Dubois"};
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
