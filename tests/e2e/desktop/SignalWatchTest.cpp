// Termination signals read from the pipe, and the earlier handlers given back.
#include "platform/desktop/SignalWatch.h"

#include <gtest/gtest.h>
#include <poll.h>

namespace platform::desktop {
namespace {

// Does nothing. It is installed only so that its address can later be recognised.
void ignoreSignal(int) {}

bool readable(int fd) {
    pollfd watched{fd, POLLIN, 0};
    // A zero timeout makes `poll` report at once instead of waiting for data.
    return poll(&watched, 1, 0) == 1;
}

class SignalWatchTest : public testing::TestWithParam<int> {};

// Two raises still yield a single true from `takeSignal`. After that the pipe is no longer
// readable, so repeated signals collapse into one pending notice.
TEST_P(SignalWatchTest, SignalMakesThePipeReadableOnce) {
    SignalWatch watch;
    EXPECT_FALSE(readable(watch.fd()));
    EXPECT_FALSE(watch.takeSignal());
    raise(GetParam());
    raise(GetParam());
    EXPECT_TRUE(readable(watch.fd()));
    EXPECT_TRUE(watch.takeSignal());
    EXPECT_FALSE(watch.takeSignal());
    EXPECT_FALSE(readable(watch.fd()));
}

INSTANTIATE_TEST_SUITE_P(TerminationSignals, SignalWatchTest,
                         testing::Values(SIGTERM, SIGHUP, SIGINT));

TEST(SignalWatch, GivesBackThePreviousHandlers) {
    struct sigaction mine {};
    mine.sa_handler = ignoreSignal;
    struct sigaction before {};
    // Installs a known handler before the watch exists. The second `sigaction` then reads what the
    // watch's destructor left in place and also restores the original handler.
    sigaction(SIGHUP, &mine, &before);
    { SignalWatch watch; }
    struct sigaction after {};
    sigaction(SIGHUP, &before, &after);
    EXPECT_EQ(after.sa_handler, &ignoreSignal);
}

} // namespace
} // namespace platform::desktop
