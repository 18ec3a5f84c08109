// draw-order FILE [ROUNDS]: loads FILE into a names box, draws, and reveals every name, which
// goes out in UTF-8 as it is revealed; each round is closed by a line holding only 0x1E.
// draw-order --facts: prints what the drawing core holds (printFacts), for the checks and the
// documents to ask the code rather than read its source.
#include "CodePageText.h"
#include "Drawing.h"
#include "Facts.h"
#include "InOutError.h"
#include "LegacyCodePage.h"
#include "LineBox.h"
#include "MemoryLineBox.h"
#include "ShownMessage.h"

#include <QtGlobal>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

using namespace Qt::StringLiterals;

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
    std::fputs("usage: draw-order FILE [ROUNDS]\n       draw-order --facts\n", stderr);
    return 2;
}

// A fact a line, its fields separated by tabs:
//   qt VERSION, icu VERSION   the Qt and the ICU it runs on
//   code-page CP CONVERTER    each code page read with a table of its own (LegacyCodePages), and
//                             ICU's name of that table
//   locale KEY CP             each key of the table of locales and the code page it gives
//   locale-default CP         the code page of a locale the table lacks (C, POSIX, any other)
//   message CAUSE TEXT        each message of a names file that cannot be read, as shown: CAUSE
//                             is the error number of a cause with a message of its own, N for any
//                             other number (which the text names as N), memory for running out
int printFacts()
{
    PrintFact({u"qt"_s, QString::fromLatin1(qVersion())});
    PrintFact({u"icu"_s, IcuVersion()});
    for (const int codePage : LegacyCodePages())
        PrintFact({u"code-page"_s, QString::number(codePage),
                   QString::fromLatin1(CodePageConverter(codePage))});
    for (const TLocaleCodePage &entry : LocaleCodePageTable())
        PrintFact(
            {u"locale"_s, QString::fromLatin1(entry.Locale), QString::number(entry.CodePage)});
    PrintFact({u"locale-default"_s, QString::number(CodePageOfLocale("C"))});
    for (const int cause : EInOutError::OwnMessages)
        PrintFact({u"message"_s, QString::number(cause), ShownMessage(EInOutError::ofCode(cause))});
    PrintFact(
        {u"message"_s, u"N"_s, ShownMessage(EInOutError(0, EInOutError::otherMessage(u"N"_s)))});
    PrintFact({u"message"_s, u"memory"_s, ShownMessage(std::bad_alloc())});
    return FactsWritten();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--facts") == 0)
        return printFacts();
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
