// Fuzz target for the names file reader: arbitrary bytes through decoding and the line rules.
// Besides crashes, leaks and undefined behaviour it stops on any broken promise of the reader.
#include "NamesText.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void fail(const char *what)
{
    std::fprintf(stderr, "names-fuzz: %s\n", what);
    std::abort();
}

// The line rules read plainly, byte by byte: what a file of single-byte characters must give.
std::vector<std::string> referenceLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (const char c : bytes) {
        if (c == '\x1A')
            break;
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
            open = false;
            continue;
        }
        open = true;
        if (c != '\r')
            line += c;
    }
    if (open)
        lines.push_back(line);
    return lines;
}

bool startsWith(std::string_view bytes, std::string_view prefix)
{
    return bytes.substr(0, prefix.size()) == prefix;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const QByteArray file(bytes.data(), qsizetype(bytes.size()));
    const QStringList names = NamesFromBytes(file).toStringList();

    for (const QString &name : names) {
        if (name.contains(u'\n') || name.contains(u'\r'))
            fail("a name holds a line end");
        if (name.contains(QChar(0x1A)))
            fail("a name holds the end-of-text character");
        if (!name.isValidUtf16())
            fail("a name holds an unpaired surrogate");
    }

    const bool utf16 = startsWith(bytes, "\xFF\xFE") || startsWith(bytes, "\xFE\xFF");
    // What follows the end of the text has no say: cut it off, and nothing may change.
    qsizetype end = -1;
    if (utf16) {
        for (std::size_t i = 2; i + 1 < size; i += 2) {
            const bool littleEndian = data[0] == 0xFF;
            const unsigned unit =
                littleEndian ? data[i] | data[i + 1] << 8 : data[i] << 8 | data[i + 1];
            if (unit == 0x1A) {
                end = qsizetype(i);
                break;
            }
        }
    } else if (const auto at = bytes.find('\x1A'); at != std::string_view::npos) {
        end = qsizetype(at);
    }
    if (end >= 0 && NamesFromBytes(file.first(end)).toStringList() != names)
        fail("bytes after the end of the text changed the names");

    if (!utf16) {
        // Line ends are single bytes in UTF-8 and GB18030: whatever the bytes between them, the
        // names are exactly as many as the lines.
        const std::string_view body = startsWith(bytes, "\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
        const std::vector<std::string> lines = referenceLines(body);
        if (qsizetype(lines.size()) != names.size())
            fail("a line was dropped, split or merged");
        bool ascii = true;
        for (const char c : bytes)
            ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        for (std::size_t i = 0; ascii && i < lines.size(); ++i)
            if (names[qsizetype(i)] !=
                QLatin1StringView(lines[i].data(), qsizetype(lines[i].size())))
                fail("an ASCII name differs from its line");
    }
    return 0;
}
