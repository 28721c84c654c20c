// What the reader fuzz targets kept (tests/fixtures/fuzz/<reader>/): every file there
// goes through the same checks as in the fuzz runs.
#include "../../tools/reader-fuzz/ReaderChecks.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace tess;

// For each reader, every file in its fixture folder goes through the matching round-trip check,
// with a scratch path to write to. An empty fixture folder fails the test.
TEST(ReaderFixtures, EveryKeptInputReadsWritesAndReadsBack)
{
    struct Reader {
        const char* folder;
        bool (*check)(const QString&, const QByteArray&);
    };
    const Reader readers[] = {{"settings", readercheck::settingsRoundTrip},
                              {"profile", readercheck::profileRoundTrip},
                              {"theme", readercheck::themeRoundTrip}};
    for (const Reader& r : readers) {
        const QDir fixtures(test::fixture(QStringLiteral("fuzz/") + r.folder));
        const QStringList files = fixtures.entryList(QDir::Files);
        EXPECT_FALSE(files.isEmpty()) << r.folder;
        for (const QString& name : files) {
            SCOPED_TRACE(std::string(r.folder) + "/" + name.toStdString());
            // The check receives the file's bytes rather than its path, and it must return true.
            EXPECT_TRUE(r.check(test::folders().scratch + "/check", test::readFile(fixtures.filePath(name))));
        }
    }
}
