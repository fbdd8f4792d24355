#include "platform/ReachabilityMonitor.h"

#include "platform/AppScoped.h"
#include "platform/net/NetworkEngine.h"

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
    NetworkEngine *engine = NetworkEngine::shared();
    if (engine && engine->followSystemNetwork(this, [this] { readSystemState(); })) {
        // Report asynchronously, as a monitor on a phone does after it starts.
        QTimer::singleShot(0, this, &ReachabilityMonitor::readSystemState);
        return;
    }
    QTimer::singleShot(0, this, [this] { setStatus(Status::ReachableViaWiFi); });
}

void ReachabilityMonitor::readSystemState()
{
    switch (NetworkEngine::shared()->systemNetworkState()) {
    case SystemNetworkState::Disconnected:
        setStatus(Status::NotReachable);
        return;
    // An unknown state is not evidence of an outage; a desktop is normally online.
    case SystemNetworkState::Unknown:
    case SystemNetworkState::Online:
        setStatus(Status::ReachableViaWiFi);
        return;
    case SystemNetworkState::OnlineCellular:
        setStatus(Status::ReachableViaWWAN);
        return;
    }
}

void ReachabilityMonitor::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    Q_EMIT statusChanged(status);
}
