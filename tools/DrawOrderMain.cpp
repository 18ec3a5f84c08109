// draw-order FILE [ROUNDS]: loads FILE into a names box, draws, reveals every name and prints
// the result box's lines in UTF-8, each round closed by a line holding only 0x1E.
#include "Drawing.h"
#include "MemoryLineBox.h"
#include "ShownMessage.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// Writes a line of UTF-8 text; stdout is fully buffered, so that lines go out a large block at a
// time.
void writeLine(QUtf8StringView text)
{
    std::fwrite(text.data(), 1, size_t(text.size()), stdout);
    std::fputc('\n', stdout);
}

int usage()
{
    std::fputs("usage: draw-order FILE [ROUNDS]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3)
        return usage();
    long rounds = 1;
    if (argc == 3) {
        char *end = nullptr;
        rounds = std::strtol(argv[2], &end, 10);
        if (end == argv[2] || *end != '\0' || rounds < 1)
            return usage();
    }

    TMemoryLineBox names;
    TMemoryLineBox result;
    TDrawing drawing(names, result);
    try {
        drawing.LoadNames(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(ShownMessage(error)));
        return 1;
    }

    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    for (long round = 0; round < rounds; ++round) {
        if (round == 0)
            drawing.Shuffle();
        else
            drawing.Button2Click();
        while (drawing.Remaining() > 0)
            drawing.Button1Click();
        // The names lie in drawn order, all over memory: asking for a name's text a few names
        // ahead lets those reads overlap instead of waiting for one after the other.
        constexpr qsizetype Ahead = 16;
        const TStringList &lines = result.lineRefs();
        for (qsizetype i = 0, n = lines.size(); i < n; ++i) {
            if (i + Ahead < n)
                lines.prefetchName(i + Ahead);
            writeLine(lines.utf8(i));
        }
        writeLine("\x1e");
    }
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
