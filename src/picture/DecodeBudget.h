#pragma once
// The memory all picture decodes of the process may hold at once. Before a decode allocates, it
// reserves what it will need (the decoder's own buffers and the picture it makes) and gives it
// back when it ends; a decode that does not fit waits until enough is given back, so several
// large pictures decoded side by side cannot take the machine's memory. A decode larger than the
// whole budget runs when no other decode holds memory. Waiting decodes go in the order they came,
// so a large one is not starved by a stream of small ones.
#include <cstdint>

namespace picture {

// The budget: a quarter of the machine's memory, at least 256 MiB.
std::int64_t DefaultDecodeMemoryBudget();

// Sets the budget (0: the default again) and returns the one that held before.
std::int64_t SetDecodeMemoryBudget(std::int64_t bytes);

// Waits until `bytes` fit into the budget, then holds them.
void ReserveDecodeMemory(std::int64_t bytes);
void ReleaseDecodeMemory(std::int64_t bytes);

// The most that decodes held at once since the last call, and how many decodes held it.
struct DecodeMemoryPeak {
    std::int64_t bytes = 0;
    int decodes = 0;
};
DecodeMemoryPeak TakeDecodeMemoryPeak();

}  // namespace picture
