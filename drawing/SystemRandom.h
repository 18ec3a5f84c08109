// Random numbers from the operating system's cryptographic source, fetched a block at a time.
#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <limits>

// A uniform random bit generator for <random>'s distributions, every number of which comes from
// the system's cryptographic source (QRandomGenerator::system(): getrandom on Linux,
// BCryptGenRandom on Windows). There is no seed and no state of its own that the numbers it
// handed out could give away. One call to the system fills a block of numbers; the first block
// holds only as many as the caller expects to need, so that a short draw costs a short read.
class TSystemRandom {
public:
    using result_type = quint64;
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

    static constexpr std::size_t Block = 512;
    std::array<result_type, Block> FBlock;
    std::size_t FWanted;
    std::size_t FFilled = 0;
    std::size_t FNext = 0;
};
