// The decode budget: decodes that together would need more than the budget run one after the
// other, a decode larger than the whole budget still runs, and nothing waits for ever.
#include "picture/DecodeBudget.h"
#include "picture/JpegCodec.h"
#include "support/TestJpeg.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using testsupport::TestJpeg;

namespace {
// Sets a budget for one test and puts the one before back.
class BudgetForTest {
public:
    explicit BudgetForTest(std::int64_t bytes) : previous_(picture::SetDecodeMemoryBudget(bytes))
    {
        picture::TakeDecodeMemoryPeak();
    }
    ~BudgetForTest() { picture::SetDecodeMemoryBudget(previous_); }
    BudgetForTest(const BudgetForTest&) = delete;
    BudgetForTest& operator=(const BudgetForTest&) = delete;

private:
    std::int64_t previous_;
};

// Decodes the picture `rounds` times on each of eight threads; the decodes that failed.
int decodeOnEightThreads(const QByteArray& bytes, int rounds)
{
    std::atomic<int> failed{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < rounds; ++i)
                if (!picture::DecodeForBox(bytes, {64, 48}, false, nullptr))
                    ++failed;
        });
    for (std::thread& thread : threads)
        thread.join();
    return failed;
}
}  // namespace

TEST(DecodeBudget, ProgressiveDecodesCountTheWholePictureAndWaitForEachOther)
{
    // A progressive picture keeps the coefficients of the whole picture while it is decoded,
    // however small the picture it gives: 1024 x 768 needs over 2 MiB even at 1/8.
    const QByteArray progressive = TestJpeg::make(1024, 768, true).bytes();
    const BudgetForTest budget(std::int64_t(4) << 20);
    EXPECT_EQ(decodeOnEightThreads(progressive, 6), 0);
    const picture::DecodeMemoryPeak peak = picture::TakeDecodeMemoryPeak();
    EXPECT_EQ(peak.decodes, 1);
    EXPECT_GT(peak.bytes, std::int64_t(2) << 20);
    EXPECT_LE(peak.bytes, std::int64_t(4) << 20);
}

TEST(DecodeBudget, ADecodeLargerThanTheWholeBudgetRunsAlone)
{
    const QByteArray picture = TestJpeg::make(400, 300).bytes();
    const BudgetForTest budget(1);
    EXPECT_EQ(decodeOnEightThreads(picture, 4), 0);
    EXPECT_EQ(picture::TakeDecodeMemoryPeak().decodes, 1);
}

TEST(DecodeBudget, ADecodeCountsThePictureAtTheScaleItIsDecodedAt)
{
    // A baseline picture needs no coefficients of the whole picture: at 1/8 it holds little more
    // than the small picture, so large pictures shrunk for thumbnails do not wait for each other.
    const QByteArray picture = TestJpeg::make(2000, 1500).bytes();
    const std::int64_t fullSize = std::int64_t(2000) * 1500 * 3;
    const BudgetForTest budget(std::int64_t(1) << 30);
    ASSERT_TRUE(picture::DecodeJpeg(picture, 8, nullptr));
    const picture::DecodeMemoryPeak scaled = picture::TakeDecodeMemoryPeak();
    EXPECT_EQ(scaled.decodes, 1);
    EXPECT_GE(scaled.bytes, std::int64_t(250) * 188 * 3);
    EXPECT_LT(scaled.bytes, fullSize / 4);
    ASSERT_TRUE(picture::DecodeJpeg(picture, 1, nullptr));
    EXPECT_GE(picture::TakeDecodeMemoryPeak().bytes, fullSize);
}
