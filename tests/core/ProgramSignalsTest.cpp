// The signals the program takes in hand from its very start.

#include "core/ProgramEnd.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace tess;
using namespace tess::test;

// Under a limit on file sizes, a write past it fails (EFBIG) as on a full disk instead of
// ending the program (SIGXFSZ), so that a save says why it failed and the work stays. The
// child process starts with the signal's default action, as a program does.
TEST(ProgramSignals, AWritePastAFileSizeLimitFailsInsteadOfEndingTheProgram)
{
    const QByteArray path = QFile::encodeName(folders().scratch + "/large.txt");
    const auto writePastTheLimit = [&] {
        std::signal(SIGXFSZ, SIG_DFL);
        ProgramSignalsCatch();
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 64;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            std::_Exit(90);
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            std::_Exit(91);
        static const char block[1024] = {};
        while (::write(fd, block, sizeof block) > 0)
            ;
        std::_Exit(errno == EFBIG ? 0 : 92);
    };
    EXPECT_EXIT(writePastTheLimit(), testing::ExitedWithCode(0), "")
        << "90: no limit could be set, 91: no file could be made, 92: the write failed otherwise";
}
