#pragma once

#include "endpoints/PdfSamples.h"

#include <QFile>
#include <QTemporaryDir>

// The development back end's six-page lecture as a file, for the PDF benchmarks.
inline QString benchLecturePath()
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lecture.pdf"));
    if (!QFile::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(PdfSamples::lecture());
    }
    return path;
}
