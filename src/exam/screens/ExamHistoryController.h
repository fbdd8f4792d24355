#pragma once

#include "toolkit/html5/HtmlBaseController.h"

// The user's answer sheet of an exam task: the exam page in review mode. Back leaves at once.
class ExamHistoryController final : public HtmlBaseController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExamHistoryController)

public:
    explicit ExamHistoryController(QObject *parent = nullptr);
    ~ExamHistoryController() override;

    QVariant examId() const { return m_examId; }
    void setExamId(const QVariant &examId) { m_examId = examId; }

    std::optional<QVariantMap> h5Param() override;

protected:
    void viewDidLoad() override;

private:
    QVariant m_examId;
};
