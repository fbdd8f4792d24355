#pragma once

#include "exam/screens/LockableExamHost.h"

// The exam page for an exam task of the exam centre. The page's "quit" leaves at once, also
// while the back button asks.
class ExamStartController : public LockableExamHost
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExamStartController)

public:
    explicit ExamStartController(QObject *parent = nullptr);
    ~ExamStartController() override;

    QVariant examId() const { return m_examId; }
    void setExamId(const QVariant &examId) { m_examId = examId; }

    std::optional<QVariantMap> h5Param() override;
    // The exam's paper, the page's first read of an exam.
    std::optional<QVariantMap> earlyPageRequest() override;
    void registNativeHandlers() override;

protected:
    void viewDidLoad() override;

private:
    QVariant m_examId;
};
