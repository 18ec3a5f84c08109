// make-names COUNT: writes the benchmarks' generated names file to standard output.
#include "NamesFixture.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    const long long count = argc == 2 ? std::atoll(argv[1]) : 0;
    if (count <= 0) {
        std::fputs("usage: make-names COUNT\n", stderr);
        return 2;
    }
    const QByteArray names = GenerateNamesFile(qsizetype(count));
    return std::fwrite(names.constData(), 1, size_t(names.size()), stdout) == size_t(names.size())
               ? 0
               : 1;
}
