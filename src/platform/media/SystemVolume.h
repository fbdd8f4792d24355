#pragma once

#include <QObject>

// The volume every player follows, 0 to 1: the one the volume panel and the vertical pan
// change.
class SystemVolume final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SystemVolume)

public:
    static SystemVolume *shared();
    double volume() const { return m_volume; }
    void setVolume(double volume);

signals:
    void volumeChanged(double volume);

private:
    SystemVolume();
    double m_volume = 1.0;
};
