// Arbitrary bytes as a course package: unpacking never writes outside its target folder,
// never makes a link, and never crashes.
#include "course/data/files/PackageUnzipper.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir sandbox;
    const QString archive = sandbox.filePath(QStringLiteral("package.zip"));
    const QString target = sandbox.filePath(QStringLiteral("target/unzip_res/1_1"));
    QDir(sandbox.filePath(QStringLiteral("target"))).removeRecursively();
    QFile file(archive);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();

    PackageUnzipper::unzip(archive, target);

    QDirIterator it(sandbox.path(), QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString path = entry.absoluteFilePath();
        if (entry.isSymLink())
            abort();
        if (path == archive || path == sandbox.filePath(QStringLiteral("target"))
            || path == sandbox.filePath(QStringLiteral("target/unzip_res")) || path == target
            || path.startsWith(target + QLatin1Char('/')))
            continue;
        abort();
    }
    return 0;
}
