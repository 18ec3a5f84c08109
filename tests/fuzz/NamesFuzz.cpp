// Fuzz target for the names file reader: arbitrary bytes through decoding and the line rules, in
// every legacy code page. Besides crashes, leaks and undefined behaviour it stops on any broken
// promise of the reader.
#include "CodePageText.h"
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

// The names of a file that is neither UTF-16 nor UTF-8, as read before there were code pages
// besides 936: the whole text as GB18030, then the line rules.
QStringList gb18030Names(std::string_view bytes)
{
    bytes = bytes.substr(0, bytes.find('\x1A'));
    QString text = Gb18030Text(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        text.append(u'\n');
    text.remove(u'\r');
    QStringList names = text.split(u'\n');
    names.removeLast();
    return names;
}

// Every promise of the reader for one file read in one code page.
void checkNames(std::string_view bytes, int codePage)
{
    const QByteArray file(bytes.data(), qsizetype(bytes.size()));
    const QStringList names = NamesFromBytes(file, codePage).toStringList();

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
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const auto byte = [&](std::size_t at) { return unsigned(std::uint8_t(bytes[at])); };
            const unsigned unit =
                bytes[0] == '\xFF' ? byte(i) | byte(i + 1) << 8 : byte(i) << 8 | byte(i + 1);
            if (unit == 0x1A) {
                end = qsizetype(i);
                break;
            }
        }
    } else if (const auto at = bytes.find('\x1A'); at != std::string_view::npos) {
        end = qsizetype(at);
    }
    if (end >= 0 && NamesFromBytes(file.first(end), codePage).toStringList() != names)
        fail("bytes after the end of the text changed the names");
    if (utf16)
        return;

    // Line ends are single bytes in UTF-8 and in every code page: whatever the bytes between them,
    // the names are exactly as many as the lines.
    const bool signedUtf8 = startsWith(bytes, "\xEF\xBB\xBF");
    const std::string_view body = signedUtf8 ? bytes.substr(3) : bytes;
    const std::vector<std::string> lines = referenceLines(body);
    if (qsizetype(lines.size()) != names.size())
        fail("a line was dropped, split or merged");
    bool ascii = true;
    for (const char c : bytes)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    for (std::size_t i = 0; ascii && i < lines.size(); ++i)
        if (names[qsizetype(i)] != QLatin1StringView(lines[i].data(), qsizetype(lines[i].size())))
            fail("an ASCII name differs from its line");

    // Code page 936 reads the whole text as GB18030 and then splits it into lines.
    const std::string_view text = body.substr(0, body.find('\x1A'));
    const bool utf8 = QByteArrayView(text.data(), qsizetype(text.size())).isValidUtf8();
    if (codePage == 936 && !signedUtf8 && !utf8 && gb18030Names(bytes) != names)
        fail("code page 936 reads other names than the whole text as GB18030");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    static const QList<int> codePages = LegacyCodePages();
    for (const int codePage : codePages)
        checkNames(bytes, codePage);
    return 0;
}
