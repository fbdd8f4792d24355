#pragma once

#include <QObject>

// Whether and how the network can be reached. Start-up calls startMonitoring(); tests set
// the status directly with setStatus().
class ReachabilityMonitor final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReachabilityMonitor)

public:
    enum class Status { Unknown = -1, NotReachable = 0, ReachableViaWWAN = 1, ReachableViaWiFi = 2 };
    Q_ENUM(Status)

    explicit ReachabilityMonitor(QObject *parent = nullptr);

    static ReachabilityMonitor *sharedMonitor();

    Status status() const { return m_status; }
    bool isReachable() const;
    bool isReachableViaWiFi() const { return m_status == Status::ReachableViaWiFi; }
    bool isReachableViaWWAN() const { return m_status == Status::ReachableViaWWAN; }

    // Follows the system's network information when a back end exists; without one the
    // network counts as Wi-Fi once.
    void startMonitoring();
    bool isMonitoring() const { return m_monitoring; }

    // Sets the status and reports it when it changed.
    void setStatus(Status status);

Q_SIGNALS:
    void statusChanged(ReachabilityMonitor::Status status);

private:
    void loadSystemBackend();
    void readSystemState();

    Status m_status = Status::Unknown;
    bool m_monitoring = false;
};
