#pragma once

#include "platform/ui/View.h"

#include <QColor>
#include <QPointer>

#include <functional>

class Label;
class Timer;

// A ring that fills clockwise from the top as a value goes from 0 to 1, with the value as a
// percentage in its centre. It can also spin without end while the amount is unknown.
class WXCircularProgressView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WXCircularProgressView)

public:
    // How a download reports: bytes of this step, bytes so far, bytes expected.
    using DownloadProgress = std::function<void(qint64 bytesRead, qint64 totalBytesRead, qint64 totalBytesExpected)>;

    explicit WXCircularProgressView(const QRectF &frame = QRectF(0, 0, 40, 40));
    ~WXCircularProgressView() override;

    QColor trackTintColor() const { return m_trackTintColor; }
    void setTrackTintColor(const QColor &color);
    QColor progressTintColor() const { return m_progressTintColor; }
    void setProgressTintColor(const QColor &color);
    int roundedCorners() const { return m_roundedCorners; }
    void setRoundedCorners(int rounded);
    double thicknessRatio() const { return m_thicknessRatio; }
    // Held between 0 and 1.
    void setThicknessRatio(double ratio);

    // The value last set, held between 0 and 1; the ring may still be moving towards it.
    double progress() const { return m_progress; }
    void setProgress(double progress) { setProgress(progress, false); }
    // The label shows the value as given (1.2 reads 120%); the ring takes it held to 0…1.
    // Animated, a full ring takes one second.
    void setProgress(double progress, bool animated);
    // What the ring shows at this moment.
    double displayedProgress() const { return m_displayed; }

    double indeterminateDuration() const { return m_indeterminateDuration; }
    void setIndeterminateDuration(double seconds) { m_indeterminateDuration = seconds; }
    // Non-zero starts the endless spin (turning the other way for a negative value).
    void setIndeterminate(int indeterminate);
    int indeterminate() const;

    // Made at the first change of the value.
    Label *progerssLabel();

    // Binds the ring to a download: puts a reporter in `operationProgress` that first calls
    // the reporter it replaces, then moves the ring to bytes read ÷ bytes expected on the
    // main thread. Reports without an expected size leave the ring alone; the ring is held
    // weakly.
    void setProgressWithDownloadProgressOfOperation(DownloadProgress &operationProgress, bool animated);

    void drawRect(QPainter &painter, const QRectF &rect) override;

private:
    void setDisplayed(double value);

    QColor m_trackTintColor = QColor(255, 255, 255, 77);
    QColor m_progressTintColor = Qt::white;
    int m_roundedCorners = 0;
    double m_thicknessRatio = 0.1;
    double m_progress = 0;
    double m_displayed = 0;
    double m_indeterminateDuration = 2.0;
    double m_rotation = 0;
    QPointer<Timer> m_spin;
    QObject *m_animation = nullptr;
    Label *m_label = nullptr;
};
