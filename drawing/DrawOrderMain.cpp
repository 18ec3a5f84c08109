// draw-order FILE [ROUNDS]: loads FILE into a names box, draws, reveals every name and prints
// the result box's lines in UTF-8, each round closed by a line holding only 0x1E.
#include "Drawing.h"
#include "InOutError.h"
#include "MemoryLineBox.h"
#include "ShownMessage.h"

#include <QStringEncoder>

#include <cstdio>
#include <cstdlib>

namespace {

// Buffers UTF-8 output and writes it in large blocks.
class TUtf8Output {
public:
    explicit TUtf8Output(std::FILE *file) : FFile(file) {}
    ~TUtf8Output() { flush(); }
    TUtf8Output(const TUtf8Output &) = delete;
    TUtf8Output &operator=(const TUtf8Output &) = delete;

    void writeLine(QStringView text)
    {
        // The encoder's upper bound for the line, plus one byte for the line feed: with that much
        // room free, the unchecked writes below cannot run past the buffer.
        const qsizetype need = FEncoder.requiredSpace(text.size()) + 1;
        if (FUsed + need > FBuffer.size()) {
            flush();
            // After the flush the buffer is empty, so a line larger than all of it needs room only
            // for itself.
            if (need > FBuffer.size())
                FBuffer.resize(need);
        }
        char *const start = FBuffer.data() + FUsed;
        char *end = FEncoder.appendToBuffer(start, text);
        *end++ = '\n';
        FUsed += end - start;
    }

    void flush()
    {
        // A short write is remembered in FFailed and the buffered bytes are dropped; later lines
        // are still taken, and the caller learns of it from failed().
        if (FUsed > 0 && std::fwrite(FBuffer.constData(), 1, size_t(FUsed), FFile) != size_t(FUsed))
            FFailed = true;
        FUsed = 0;
        if (std::fflush(FFile) != 0)
            FFailed = true;
    }

    bool failed() const { return FFailed; }

private:
    std::FILE *FFile;
    QStringEncoder FEncoder{QStringConverter::Utf8};
    QByteArray FBuffer{1 << 20, Qt::Uninitialized};
    qsizetype FUsed = 0;
    bool FFailed = false;
};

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
        // Refuses text without digits, text after the number ("3x" stops at the x) and counts
        // below 1.
        if (end == argv[2] || *end != '\0' || rounds < 1)
            return usage();
    }

    TMemoryLineBox names;
    TMemoryLineBox result;
    TDrawing drawing(names, result);
    try {
        drawing.LoadNames(QString::fromLocal8Bit(argv[1]));
    } catch (const EInOutError &error) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(ShownMessage(error.Message)));
        return 1;
    }

    TUtf8Output out(stdout);
    for (long round = 0; round < rounds; ++round) {
        if (round == 0)
            drawing.Shuffle();
        else
            drawing.Button2Click();
        // Order() lists only the names not yet revealed, so it is empty once the last one is out.
        while (!drawing.Order().isEmpty())
            drawing.Button1Click();
        for (const QString &line : result.lines())
            out.writeLine(line);
        out.writeLine(u"\x1e");
    }
    // Flushed here and not left to the destructor, which runs after the exit code is chosen and
    // could no longer change it.
    out.flush();
    return out.failed() ? 1 : 0;
}
