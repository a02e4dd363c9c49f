/*
 * Steps the busy window's wave of lamps: each call moves one lamp a frame along its direction,
 * turning at either end, then passes to the next lamp.
 */
#include "windows/LedAnimation.h"

namespace windows {

LedAnimationState::LedAnimationState()
{
    for (int i = 0; i < kLamps; ++i) {
        LedDirection[i] = 1;
        // Lamp i+1 starts at frame i, so the ten lamps begin staggered and the wave shows from the
        // first steps.
        LedFrame[i] = i;
    }
}

void LedAnimationState::step()
{
    const int c = LedColumn - 1;
    LedFrame[c] += LedDirection[c];
    if (LedFrame[c] > kLastFrame) {
        LedFrame[c] = kLastFrame;
        LedDirection[c] = -LedDirection[c];
    } else if (LedFrame[c] < 0) {
        LedFrame[c] = 0;
        LedDirection[c] = -LedDirection[c];
    }
    // The column wraps from 10 back to 1: 10 % 10 + 1 = 1, while 3 % 10 + 1 = 4.
    LedColumn = LedColumn % kLamps + 1;
}

}  // namespace windows
