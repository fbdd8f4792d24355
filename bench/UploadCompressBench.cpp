#include "BenchMain.h"

#include "platform/ui/Image.h"
#include "toolkit/image/ImageCompress.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

// A camera photo of 4000 × 3000 compressed for a post's upload (JPEG of at most 300 KB,
// drawn smaller in steps until it fits) against the same steps written plainly with Qt (encode,
// and while too large scale by a fifth less of the side and encode again), the two taking
// turns in one run. One JPEG encode of the photo is shown beside them: no peer, since a photo
// this size takes several steps whoever compresses it.
namespace {

// Gradients with noise: as hard to compress as a photo, so the loop takes its real steps.
const QImage &photo()
{
    static const QImage image = [] {
        QImage drawn(4000, 3000, QImage::Format_RGB32);
        QPainter painter(&drawn);
        QLinearGradient gradient(0, 0, drawn.width(), drawn.height());
        gradient.setColorAt(0, QColor(30, 90, 160));
        gradient.setColorAt(0.5, QColor(200, 120, 40));
        gradient.setColorAt(1, QColor(40, 155, 98));
        painter.fillRect(drawn.rect(), gradient);
        painter.end();
        QRandomGenerator random(7);
        for (int y = 0; y < drawn.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(drawn.scanLine(y));
            for (int x = 0; x < drawn.width(); ++x) {
                const int noise = int(random.bounded(48)) - 24;
                const QRgb pixel = line[x];
                line[x] = qRgb(std::clamp(qRed(pixel) + noise, 0, 255), std::clamp(qGreen(pixel) + noise, 0, 255),
                               std::clamp(qBlue(pixel) + noise, 0, 255));
            }
        }
        return drawn;
    }();
    return image;
}

// One plain JPEG encode at quality 80.
QByteArray encodedAt80(const QImage &picture)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 80);
    return data;
}

void OneJpegEncodeAtQuality80(benchmark::State &state)
{
    const QImage &image = photo();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray data = encodedAt80(image);
        bytes = data.size();
        benchmark::DoNotOptimize(data.data());
    }
    state.counters["bytes"] = double(bytes);
}

// The peer: encode, and while too large, scale by a fifth less of the side and encode again.
QByteArray plainStepsToLength307200(const QImage &image)
{
    QByteArray data = encodedAt80(image);
    for (double factor = 0.8; data.size() > 307200 && factor > 0.3; factor -= 0.2)
        data = encodedAt80(image.scaled(QSize(int(image.width() * factor), int(image.height() * factor)),
                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return data;
}

// Ours and the plain steps take turns.
void ImageWithScaledToLength307200(benchmark::State &state)
{
    const Image image(photo());
    qint64 oursBytes = 0;
    qint64 peerBytes = 0;
    const auto timed = [](qint64 &bytes, const std::function<QByteArray()> &compress) {
        return BenchMain::msOf([&] {
            const QByteArray data = compress();
            bytes = data.size();
            benchmark::DoNotOptimize(data.data());
        });
    };
    BenchMain::takeTurns(
        state, [&] { return timed(oursBytes, [&] { return ImageCompress::imageWithScaledToLength(image, 307200); }); },
        [&] { return timed(peerBytes, [] { return plainStepsToLength307200(photo()); }); }, "a compression failed");
    state.counters["ours_bytes"] = double(oursBytes);
    state.counters["peer_bytes"] = double(peerBytes);
}

} // namespace

BENCHMARK(OneJpegEncodeAtQuality80)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(ImageWithScaledToLength307200)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("compress to 300 KB", "ImageWithScaledToLength307200", 1.5);

int main(int argc, char **argv)
{
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
