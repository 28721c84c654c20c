// libFuzzer entry shared by the three reader targets; READER_CHECK names the check of
// ReaderChecks.h the target runs. Any crash, hang, sanitizer report or failed check is a
// finding.
#include "ReaderChecks.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
// The checks' files; removed as the run ends (the fuzzer's or the replay's).
const QTemporaryDir& folder()
{
    static const QTemporaryDir dir;
    return dir;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_LOGGING_RULES", "*=false");
    static QCoreApplication* app = new QCoreApplication(*argc, *argv);
    (void)app;
    tess::RegistryStore::setProblemReporter([](const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!tess::readercheck::READER_CHECK(folder().path() + QStringLiteral("/work"), bytes))
        std::abort();
    return 0;
}
