// Reading a file to its end in as few reads as its size allows, whatever the platform's calls.
#pragma once

#include <QByteArray>

// The bytes that `readSome(buffer, room)` gives until it returns 0, where each call reads at most
// `room` bytes into `buffer` and returns how many it read (throwing on failure). `expectedSize`,
// the file's size where it is known (0 otherwise), is reserved up front with one byte more to see
// the end; anything else grows as it is read.
template <typename ReadSome> QByteArray ReadToEnd(qsizetype expectedSize, ReadSome readSome)
{
    constexpr qsizetype Chunk = 64 * 1024;
    constexpr qsizetype MostPerRead = qsizetype(1) << 30;
    QByteArray bytes;
    if (expectedSize > 0)
        bytes.reserve(expectedSize + 1);
    for (;;) {
        if (bytes.capacity() == bytes.size())
            bytes.reserve(qMax(bytes.capacity() * 2, bytes.size() + Chunk));
        const qsizetype had = bytes.size();
        const qsizetype room = qMin(bytes.capacity() - had, MostPerRead);
        bytes.resize(had + room);
        const qsizetype got = readSome(bytes.data() + had, room);
        bytes.resize(had + got);
        if (got == 0)
            return bytes;
    }
}
