/*
 * Forwards message box calls to an installed backend and keeps the state around them: the
 * throttle, the enabled flag, the mask type and a record of errors. All of it sits in one static
 * State, which is not locked. An error call must pass the enabled check, and the throttled kind
 * the time check too, before it is recorded and shown. The other calls go straight to the backend
 * and do nothing without one.
 */
#include "platform/VXProgressHUD.h"

#include "platform/ui/Clock.h"
#include "platform/ui/Image.h"

#include <QDebug>
#include <QPainter>
#include <QPainterPath>

#include <optional>

namespace {

struct State
{
    std::shared_ptr<VXProgressHUD::Backend> backend;
    bool enabled = true;
    double interval = 120;
    // On the monotonic clock, so a wall clock set back never silences errors.
    std::optional<double> lastThrottledBox;
    VXProgressHUD::MaskType maskType = VXProgressHUD::MaskType::None;
    QString lastError;
    int errorCount = 0;
};

State &state()
{
    static State instance;
    return instance;
}

void record(const QString &status)
{
    State &s = state();
    s.lastError = status;
    ++s.errorCount;
}

// A mark drawn in black for a template picture: a tick or a cross in a 28-point square.
Image drawnMark(bool tick)
{
    // 56 pixels at the scale of 2.0 given below make the 28 points; the path's coordinates are in
    // pixels.
    QImage picture(56, 56, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path;
    if (tick) {
        path.moveTo(8, 29);
        path.lineTo(22, 43);
        path.lineTo(48, 14);
    } else {
        path.moveTo(12, 12);
        path.lineTo(44, 44);
        path.moveTo(44, 12);
        path.lineTo(12, 44);
    }
    painter.drawPath(path);
    // Painting ends before the picture is handed on, because Qt makes a deep copy of a QImage that
    // still has an active painter.
    painter.end();
    return Image(picture, 2.0);
}

Image kitImage(Image image, bool tick)
{
    if (image.isNull())
        image = drawnMark(tick);
    return image.withRenderingMode(Image::RenderingMode::AlwaysTemplate);
}

} // namespace

VXProgressHUD::Backend::~Backend() = default;

void VXProgressHUD::Backend::showImage(const Image &, const QString &status)
{
    // The fallback for a backend that draws no pictures: the image is dropped and the text goes
    // into the success box.
    showSuccessWithStatus(status);
}

void VXProgressHUD::Backend::setMaskType(MaskType)
{
}

void VXProgressHUD::setBackend(std::shared_ptr<Backend> backend)
{
    state().backend = std::move(backend);
    // A mask type chosen before any backend existed reaches the new one here.
    if (Backend *b = state().backend.get())
        b->setMaskType(state().maskType);
}

VXProgressHUD::Backend *VXProgressHUD::backend()
{
    return state().backend.get();
}

void VXProgressHUD::show(const QString &status)
{
    if (auto *b = backend())
        b->show(status);
}

void VXProgressHUD::showSuccessWithStatus(const QString &status)
{
    if (auto *b = backend())
        b->showSuccessWithStatus(status);
}

void VXProgressHUD::showErrorWithStatus(const QString &status)
{
    State &s = state();
    if (!s.enabled) {
        dismiss();
        return;
    }
    const double now = Clock::current()->now();
    // With an interval of 120 and the last box at 1000, a call at 1120 is held back, as 120 is not
    // more than 120; one at 1121 goes through. With no earlier box there is nothing to wait for.
    if (s.lastThrottledBox && !(now - *s.lastThrottledBox > s.interval)) {
        // Held back; the quiet period keeps its start.
        dismiss();
        return;
    }
    // Only a box that passes both checks moves this time. showErrorNowWithStatus() neither reads
    // nor sets it, so a box for the user's action does not delay a background one.
    s.lastThrottledBox = now;
    record(status);
    if (s.backend)
        s.backend->showErrorWithStatus(status);
    else
        qInfo().noquote() << "[message box]" << status;
}

void VXProgressHUD::showErrorNowWithStatus(const QString &status)
{
    if (!state().enabled) {
        dismiss();
        return;
    }
    record(status);
    if (auto *b = backend())
        b->showImage(errorImage(), status);
    else
        qInfo().noquote() << "[message box]" << status;
}

void VXProgressHUD::showImage(const Image &image, const QString &status)
{
    if (auto *b = backend())
        b->showImage(image, status);
}

void VXProgressHUD::dismiss()
{
    if (auto *b = backend())
        b->dismiss();
}

void VXProgressHUD::setMaskType(MaskType type)
{
    state().maskType = type;
    if (auto *b = backend())
        b->setMaskType(type);
}

VXProgressHUD::MaskType VXProgressHUD::maskType()
{
    return state().maskType;
}

Image VXProgressHUD::successImage()
{
    return kitImage(Image::named(QStringLiteral("VXProgressHUD.bundle/success")), true);
}

Image VXProgressHUD::errorImage()
{
    return kitImage(Image::named(QStringLiteral("VXProgressHUD.bundle/error")), false);
}

void VXProgressHUD::hudDisable()
{
    state().enabled = false;
}

void VXProgressHUD::hudEnable()
{
    state().enabled = true;
}

bool VXProgressHUD::isEnabled()
{
    return state().enabled;
}

void VXProgressHUD::setThrottleInterval(double seconds)
{
    state().interval = seconds;
}

double VXProgressHUD::throttleInterval()
{
    return state().interval;
}

void VXProgressHUD::resetThrottle()
{
    // An empty time lets the next throttled error through at once, whatever the interval.
    state().lastThrottledBox.reset();
}

QString VXProgressHUD::lastErrorStatus()
{
    return state().lastError;
}

int VXProgressHUD::errorBoxCount()
{
    return state().errorCount;
}

void VXProgressHUD::resetRecord()
{
    // Clears the record only; the throttle keeps its time.
    state().lastError.clear();
    state().errorCount = 0;
}
