#pragma once

#include <QObject>

// Reads one media file far enough to know its duration. Made by the media module, it starts
// reading when the event loop next turns and answers once. Deleting it lets go of the file.
class DurationReader : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DurationReader)

public:
    explicit DurationReader(QObject *parent = nullptr);
    ~DurationReader() override;

Q_SIGNALS:
    // Seconds; 0 or less when the file has none the framework can read.
    void settled(double seconds);
};
