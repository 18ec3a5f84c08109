// Random numbers from the operating system's cryptographic source, fetched a block at a time.
#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <limits>

// Fills `size` bytes at `buffer` from the system's cryptographic random source: getrandom on
// Linux, BCryptGenRandom on Windows (one file for each platform). Throws std::system_error where
// the system gives none.
void SystemRandomBytes(void *buffer, std::size_t size);

// A uniform random bit generator for <random>'s distributions, every number of which comes from
// the system's cryptographic source (SystemRandomBytes). Its numbers are of 32 bits: a pick from
// fewer than 2^32 names takes one (a longer list, several), half the bytes that 64 would cost.
// There is no seed and no state of its own that the numbers it handed out could give away. One
// call to the system fills a block of numbers; the first block holds only as many as the caller
// expects to need, so that a short draw costs a short read.
//
// The system is asked directly rather than through QRandomGenerator::system(), which prefers the
// processor's RDRAND instruction where there is one, several times slower than getrandom
// (BM_QtSystemRandom against BM_SystemRandom, doc/performance.md).
class TSystemRandom {
public:
    using result_type = quint32;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

    explicit TSystemRandom(std::size_t expected);

    result_type operator()()
    {
        if (FNext == FFilled)
            refill();
        return FBlock[FNext++];
    }

private:
    void refill();

    static constexpr std::size_t Block = 1024;
    std::array<result_type, Block> FBlock;
    std::size_t FWanted;
    std::size_t FFilled = 0;
    std::size_t FNext = 0;
};
