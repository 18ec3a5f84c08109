// Fetching the system's random numbers a block at a time.
#include "SystemRandom.h"

#include <QRandomGenerator>

#include <algorithm>

TSystemRandom::TSystemRandom(std::size_t expected)
    : FWanted(std::clamp<std::size_t>(expected, 1, Block))
{
}

void TSystemRandom::refill()
{
    QRandomGenerator::system()->fillRange(FBlock.data(), qsizetype(FWanted));
    FFilled = FWanted;
    FNext = 0;
    // Beyond what was expected (a pick may need a second number now and then): whole blocks.
    FWanted = Block;
}
