#include "support/FileSizeLimit.h"

#include <csignal>
#include <gtest/gtest.h>

namespace testsupport {

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    // Past the limit the kernel also sends SIGXFSZ, which would end the test process.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &previous_), 0);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
}

}  // namespace testsupport
