#pragma once

// What the picture-composer benchmarks share: nine large album photos drawn once, the plain
// decode-scale-encode they are measured against, and the grid filling from them with a probe
// of the event loop's longest stall.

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

// The peer: each file decoded with QImageReader, scaled to 640 and encoded once.
inline void decodeScaleAndOneEncode(benchmark::State &state)
{
    const QStringList files = albumFiles();
    for (auto _ : state) {
        for (const QString &path : files) {
            QImageReader reader(path);
            const QImage scaled = reader.read().scaled(640, 640, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            QByteArray data;
            QBuffer buffer(&data);
            buffer.open(QIODevice::WriteOnly);
            scaled.save(&buffer, "JPG", 90);
            benchmark::DoNotOptimize(data.data());
        }
    }
    state.counters["per_picture_ms"] =
        benchmark::Counter(double(pictureCount), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A composer's picture grid taking the nine photos, while a 5 ms timer measures the longest
// stall of the event loop.
template<class Grid>
void gridAddsNineAlbumPictures(benchmark::State &state)
{
    QList<XPAssetPtr> assets;
    for (const QString &path : albumFiles())
        assets << std::make_shared<XPAsset>(XPAsset::Type::Photo, path, QDateTime::currentDateTime(), QSize(4000, 3000), 0.0);
    qint64 longestStallMs = 0;
    for (auto _ : state) {
        Grid grid;
        grid.view();
        QEventLoop loop;
        QElapsedTimer probe;
        probe.start();
        QTimer ticker;
        ticker.setInterval(5);
        QObject::connect(&ticker, &QTimer::timeout, [&] { longestStallMs = std::max(longestStallMs, probe.restart()); });
        ticker.start();
        grid.loadAssets(assets, [&] { loop.quit(); });
        loop.exec();
        ticker.stop();
        if (grid.arrayOfPictures().size() != pictureCount)
            state.SkipWithError("pictures missing");
    }
    state.counters["longest_stall_ms"] = double(longestStallMs);
}

} // namespace BenchAlbumPictures
