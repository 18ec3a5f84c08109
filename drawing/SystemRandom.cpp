// Fetching the system's random numbers a block at a time.
#include "SystemRandom.h"

#include <algorithm>

TSystemRandom::TSystemRandom(std::size_t expected)
    : FWanted(std::clamp<std::size_t>(expected, 1, Block))
{
}

void TSystemRandom::refill()
{
    SystemRandomBytes(FBlock.data(), FWanted * sizeof(result_type));
    FFilled = FWanted;
    FNext = 0;
    // Beyond what was expected (a pick may need a second number now and then): whole blocks.
    FWanted = Block;
}
