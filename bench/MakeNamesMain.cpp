// make-names COUNT [mixed|chinese]: writes a generated names file to standard output.
#include "NamesFixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    // A missing count and one that does not start with a number both become 0, which the check
    // below answers with the usage message and exit code 2.
    const long long count = argc >= 2 ? std::atoll(argv[1]) : 0;
    const char *const kind = argc == 3 ? argv[2] : "mixed";
    const bool known = std::strcmp(kind, "mixed") == 0 || std::strcmp(kind, "chinese") == 0;
    if (count <= 0 || argc > 3 || !known) {
        std::fputs("usage: make-names COUNT [mixed|chinese]\n", stderr);
        return 2;
    }
    // Only the two known words get this far, so the first letter tells them apart.
    const QByteArray names = GenerateNamesFile(
        qsizetype(count), kind[0] == 'c' ? TNamesKind::Chinese : TNamesKind::Mixed);
    return std::fwrite(names.constData(), 1, size_t(names.size()), stdout) == size_t(names.size())
               ? 0
               : 1;
}
