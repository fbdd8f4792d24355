#pragma once

// What the picture-composer benchmarks share: nine large album photos drawn once, the plain
// decode-scale-encode they are measured against, and the grid filling from them with a probe
// of the event loop's longest stall.

#include "BenchHeldTime.h"

#include "toolkit/picker/XPAsset.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace BenchAlbumPictures {

inline constexpr int pictureCount = 9;

inline QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Nine 4000 × 3000 JPEGs with noise, so the encoder has real work.
inline QStringList albumFiles()
{
    static const QStringList files = [] {
        QStringList paths;
        for (int i = 0; i < pictureCount; ++i) {
            QImage drawn(4000, 3000, QImage::Format_RGB32);
            QPainter painter(&drawn);
            QLinearGradient gradient(0, 0, drawn.width(), drawn.height());
            gradient.setColorAt(0, QColor::fromHsv(i * 40, 180, 200));
            gradient.setColorAt(1, QColor(40, 155, 98));
            painter.fillRect(drawn.rect(), gradient);
            painter.end();
            QRandomGenerator random(quint32(i + 1));
            for (int y = 0; y < drawn.height(); y += 2) {
                auto *line = reinterpret_cast<QRgb *>(drawn.scanLine(y));
                for (int x = 0; x < drawn.width(); ++x)
                    line[x] ^= random.bounded(32);
            }
            const QString path = QDir(folder().path()).filePath(QStringLiteral("album%1.jpg").arg(i));
            drawn.save(path, "JPEG", 90);
            paths << path;
        }
        return paths;
    }();
    return files;
}

// Both sides work on the same threads, so that the figures compare the work done per picture
// and not how many cores each side keeps busy: the application's pool of background threads
// (where the grid prepares its pictures, and where Qt splits a large smooth scale or format
// conversion, though never from a thread of that pool) is held to one thread while a side
// runs, and the main thread waits in its event loop. The result is the wall-clock time per
// picture, in ms.
class OneBackgroundThread
{
public:
    OneBackgroundThread()
        : m_kept(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->waitForDone();
        QThreadPool::globalInstance()->setMaxThreadCount(1);
    }
    ~OneBackgroundThread()
    {
        QThreadPool::globalInstance()->waitForDone();
        QThreadPool::globalInstance()->setMaxThreadCount(m_kept);
    }

private:
    int m_kept;
};

inline void reportPerPicture(benchmark::State &state, qint64 totalNs)
{
    const double pictures = double(std::max<benchmark::IterationCount>(state.iterations(), 1)) * pictureCount;
    state.counters["per_picture_ms"] = double(totalNs) / 1e6 / pictures;
}

// The peer: each file decoded with QImageReader, scaled to 640 and encoded once, one task a
// picture on the background pool, the main thread waiting as it does for the grid.
inline void decodeScaleAndOneEncode(benchmark::State &state)
{
    const QStringList files = albumFiles();
    OneBackgroundThread threads;
    qint64 totalNs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QEventLoop loop;
        auto left = std::make_shared<int>(int(files.size()));
        for (const QString &path : files) {
            QThreadPool::globalInstance()->start([path, left, &loop] {
                QImageReader reader(path);
                const QImage scaled = reader.read().scaled(640, 640, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                QByteArray data;
                QBuffer buffer(&data);
                buffer.open(QIODevice::WriteOnly);
                scaled.save(&buffer, "JPG", 90);
                benchmark::DoNotOptimize(data.data());
                QMetaObject::invokeMethod(&loop, [left, &loop] {
                    if (--*left == 0)
                        loop.quit();
                });
            });
        }
        loop.exec();
        totalNs += clock.nsecsElapsed();
    }
    reportPerPicture(state, totalNs);
}

// A composer's picture grid taking the nine photos, while a probe measures the longest stall
// of the event loop.
template<class Grid>
void gridAddsNineAlbumPictures(benchmark::State &state)
{
    QList<XPAssetPtr> assets;
    for (const QString &path : albumFiles())
        assets << std::make_shared<XPAsset>(XPAsset::Type::Photo, path, QDateTime::currentDateTime(), QSize(4000, 3000), 0.0);
    OneBackgroundThread threads;
    {
        // In the app the composer opens long after the process has loaded its table of named
        // pictures and drawn the icons a grid cell shows; an untimed first grid taking one
        // picture does that here, so that the probe sees the grid's work and not the
        // process's first icon.
        Grid first;
        first.view();
        QEventLoop loop;
        first.loadAssets(assets.mid(0, 1), [&] { loop.quit(); });
        loop.exec();
    }
    qint64 longestStallMs = 0;
    qint64 totalNs = 0;
    for (auto _ : state) {
        Grid grid;
        grid.view();
        QEventLoop loop;
        QElapsedTimer clock;
        clock.start();
        BenchHeldTime::StallProbe stall;
        grid.loadAssets(assets, [&] { loop.quit(); });
        loop.exec();
        totalNs += clock.nsecsElapsed();
        longestStallMs = std::max(longestStallMs, stall.longestMs());
        if (grid.arrayOfPictures().size() != pictureCount)
            state.SkipWithError("pictures missing");
    }
    state.counters["longest_stall_ms"] = double(longestStallMs);
    reportPerPicture(state, totalNs);
}

} // namespace BenchAlbumPictures
