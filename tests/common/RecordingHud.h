#pragma once

#include "platform/VXProgressHUD.h"

#include <QStringList>

#include <memory>

// The message boxes written down in order: "progress", "dismiss", "success:<text>" and
// "error:<text>" (a picture box counts as an error box); the progress boxes' texts too, when
// a list is given for them.
class RecordingHud final : public VXProgressHUD::Backend
{
public:
    explicit RecordingHud(std::shared_ptr<QStringList> log, std::shared_ptr<QStringList> progressTexts = nullptr)
        : m_log(std::move(log))
        , m_progressTexts(std::move(progressTexts))
    {
    }
    void show(const QString &status) override
    {
        m_log->append(QStringLiteral("progress"));
        if (m_progressTexts)
            m_progressTexts->append(status);
    }
    void showSuccessWithStatus(const QString &status) override { m_log->append(QStringLiteral("success:") + status); }
    void showErrorWithStatus(const QString &status) override { m_log->append(QStringLiteral("error:") + status); }
    void dismiss() override { m_log->append(QStringLiteral("dismiss")); }
    void showImage(const Image &, const QString &status) override { m_log->append(QStringLiteral("error:") + status); }

private:
    std::shared_ptr<QStringList> m_log;
    std::shared_ptr<QStringList> m_progressTexts;
};
