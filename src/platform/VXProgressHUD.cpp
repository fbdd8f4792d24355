#include "platform/VXProgressHUD.h"

#include <QDebug>
#include <QElapsedTimer>

#include <optional>

namespace {

struct State
{
    std::shared_ptr<VXProgressHUD::Backend> backend;
    bool enabled = true;
    double interval = 60;
    // Monotonic, so a wall clock set back never silences errors.
    std::optional<QElapsedTimer> lastThrottledBox;
    QString lastError;
    int errorCount = 0;
};

State &state()
{
    static State instance;
    return instance;
}

void presentError(const QString &status)
{
    State &s = state();
    s.lastError = status;
    ++s.errorCount;
    if (s.backend)
        s.backend->showErrorWithStatus(status);
    else
        qInfo().noquote() << "[message box]" << status;
}

} // namespace

VXProgressHUD::Backend::~Backend() = default;

void VXProgressHUD::setBackend(std::shared_ptr<Backend> backend)
{
    state().backend = std::move(backend);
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
    if (s.lastThrottledBox && s.lastThrottledBox->elapsed() < qint64(s.interval * 1000)) {
        // Throttled: a busy box must still go away.
        dismiss();
        return;
    }
    s.lastThrottledBox.emplace();
    s.lastThrottledBox->start();
    presentError(status);
}

void VXProgressHUD::showErrorNowWithStatus(const QString &status)
{
    if (!state().enabled) {
        dismiss();
        return;
    }
    presentError(status);
}

void VXProgressHUD::dismiss()
{
    if (auto *b = backend())
        b->dismiss();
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
    state().lastError.clear();
    state().errorCount = 0;
}
