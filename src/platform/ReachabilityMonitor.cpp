#include "platform/ReachabilityMonitor.h"

#include "platform/AppScoped.h"

#include <QNetworkInformation>
#include <QTimer>

ReachabilityMonitor::ReachabilityMonitor(QObject *parent)
    : QObject(parent)
{
}

ReachabilityMonitor *ReachabilityMonitor::sharedMonitor()
{
    return appScoped<ReachabilityMonitor>();
}

bool ReachabilityMonitor::isReachable() const
{
    return m_status == Status::ReachableViaWWAN || m_status == Status::ReachableViaWiFi;
}

void ReachabilityMonitor::startMonitoring()
{
    if (m_monitoring)
        return;
    m_monitoring = true;
    // The system's backend is a plugin of its own: loading it waits for the event loop, so that
    // the first window shows first. The status stays unknown until then.
    QTimer::singleShot(0, this, &ReachabilityMonitor::loadSystemBackend);
}

void ReachabilityMonitor::loadSystemBackend()
{
    if (QNetworkInformation::loadDefaultBackend() && QNetworkInformation::instance()) {
        auto *info = QNetworkInformation::instance();
        connect(info, &QNetworkInformation::reachabilityChanged, this, &ReachabilityMonitor::readSystemState);
        connect(info, &QNetworkInformation::transportMediumChanged, this, &ReachabilityMonitor::readSystemState);
        // Report asynchronously, as a monitor on a phone does after it starts.
        QTimer::singleShot(0, this, &ReachabilityMonitor::readSystemState);
        return;
    }
    QTimer::singleShot(0, this, [this] { setStatus(Status::ReachableViaWiFi); });
}

void ReachabilityMonitor::readSystemState()
{
    auto *info = QNetworkInformation::instance();
    if (!info)
        return;
    switch (info->reachability()) {
    case QNetworkInformation::Reachability::Disconnected:
        setStatus(Status::NotReachable);
        return;
    case QNetworkInformation::Reachability::Unknown:
        // An unknown state is not evidence of an outage; a desktop is normally online.
        setStatus(Status::ReachableViaWiFi);
        return;
    default:
        break;
    }
    setStatus(info->transportMedium() == QNetworkInformation::TransportMedium::Cellular
                  ? Status::ReachableViaWWAN
                  : Status::ReachableViaWiFi);
}

void ReachabilityMonitor::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    Q_EMIT statusChanged(status);
}
