#pragma once

#include <QObject>

class QImage;

// The machine's camera as the picker's viewfinder uses it: running pictures while started,
// and a still on capture. Made by the media module.
class CameraFeed : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CameraFeed)

public:
    explicit CameraFeed(QObject *parent = nullptr);
    ~CameraFeed() override;

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isReadyForCapture() const = 0;
    virtual void capture() = 0;

Q_SIGNALS:
    void frame(const QImage &picture);
    void captured(const QImage &picture);
};
