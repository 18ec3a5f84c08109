// The one format of the facts that draw-order --facts and namedraw-facts print.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

// One fact a line in UTF-8: its kind, then its fields, separated by tabs. A field that holds a tab
// or a line break would read as more than one, or as two facts: the tool stops there, naming it.
inline void PrintFact(const QStringList &fields)
{
    for (const QString &field : fields) {
        if (field.contains(u'\t') || field.contains(u'\n') || field.contains(u'\r')) {
            std::fprintf(stderr, "a fact holds a tab or a line break: %s\n",
                         qUtf8Printable(fields.join(u' ')));
            std::exit(1);
        }
    }
    const QByteArray line = fields.join(u'\t').toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
}

// The exit status of a facts printer once it has printed: 1, with a message, where standard
// output could not take them all.
inline int FactsWritten()
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    std::fputs("the facts could not be written\n", stderr);
    return 1;
}
