#pragma once
// The busy window's running wave of lamps as plain state: which lamp moves next and, per lamp,
// its frame (0 brightest .. 9 darkest) and direction. Kept across thumbnailer runs. Cannot fail.
#include <array>

namespace windows {

struct LedAnimationState {
    static constexpr int kLamps = 10;
    static constexpr int kLastFrame = 9;

    int LedColumn = 1;                  // 1..10, the lamp moved next
    std::array<int, kLamps> LedDirection;  // [i-1] for lamp i: +1 or -1
    std::array<int, kLamps> LedFrame;      // [i-1] for lamp i: 0..9

    LedAnimationState();
    // Moves lamp LedColumn one frame on (turning at 0 and 9), then goes to the next lamp.
    void step();
    bool operator==(const LedAnimationState&) const = default;
};

}  // namespace windows
