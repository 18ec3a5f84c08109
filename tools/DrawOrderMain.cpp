// draw-order FILE [ROUNDS]: loads FILE into a names box, draws, and reveals every name, which
// goes out in UTF-8 as it is revealed; each round is closed by a line holding only 0x1E.
#include "Drawing.h"
#include "LineBox.h"
#include "MemoryLineBox.h"
#include "ShownMessage.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace {

// The result box of a run without a window: each line appended is printed, and nothing is kept.
// Printed lines stay printed, so clearing does nothing; a round ends with a line of its own.
//
// The lines are gathered and written out a large block at a time: one write a block costs far
// less than one a line. A fully buffered stdout (setvbuf) still takes a locked fwrite call or two
// a line, which made a run on a million names measurably slower (doc/performance.md).
class TPrintedLines final : public TLineOutput {
public:
    explicit TPrintedLines(std::FILE *file) : FFile(file) {}
    TPrintedLines(const TPrintedLines &) = delete;
    TPrintedLines &operator=(const TPrintedLines &) = delete;

    void append(QUtf8StringView text) override
    {
        const auto size = size_t(text.size());
        if (FUsed + size + 1 > FBlock.size()) {
            writePending();
            // A line longer than a block goes out on its own.
            if (size + 1 > FBlock.size()) {
                write(text.data(), size);
                write("\n", 1);
                return;
            }
        }
        std::memcpy(FBlock.data() + FUsed, text.data(), size);
        FBlock[FUsed + size] = '\n';
        FUsed += size + 1;
    }
    void clear() override {}

    // Writes what is gathered; false if anything could not be written.
    bool flush()
    {
        writePending();
        if (std::fflush(FFile) != 0)
            FFailed = true;
        return !FFailed;
    }

private:
    void writePending()
    {
        write(FBlock.data(), FUsed);
        FUsed = 0;
    }
    void write(const char *data, size_t size)
    {
        if (std::fwrite(data, 1, size, FFile) != size)
            FFailed = true;
    }

    std::FILE *FFile;
    std::array<char, 1 << 16> FBlock;
    size_t FUsed = 0;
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
        if (end == argv[2] || *end != '\0' || rounds < 1)
            return usage();
    }

    TMemoryLineBox names;
    TPrintedLines out(stdout);
    TDrawing drawing(names, out);
    try {
        drawing.LoadNames(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(ShownMessage(error)));
        return 1;
    }

    for (long round = 0; round < rounds; ++round) {
        drawing.Shuffle();
        while (drawing.Reveal()) {
        }
        out.append(QUtf8StringView("\x1e"));
    }
    return out.flush() ? 0 : 1;
}
