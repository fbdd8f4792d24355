#pragma once

#include "platform/ui/View.h"

#include <QPointer>

#include <memory>

class Button;
class Label;
class TrainingSignItemViewDelegate;
class TrainingSignModel;

// One attendance slot as a page: its window, and either the sign-in button or the outcome.
// The slot is the detail record's own object, so a sign-in shows in every holder of it.
class TrainingSignItemView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrainingSignItemView)

public:
    explicit TrainingSignItemView(const QRectF &frame = QRectF(0, 0, 375, 137));
    ~TrainingSignItemView() override;

    static TrainingSignItemView *viewFromXib() { return new TrainingSignItemView; }

    std::shared_ptr<TrainingSignModel> sign() const { return m_sign; }
    void setSign(const std::shared_ptr<TrainingSignModel> &sign);
    qint64 trainId = 0;
    // Not owned; the pager, which outlives its pages.
    TrainingSignItemViewDelegate *delegate = nullptr;

    // The sign-in button's action; ignored while a sign-in is under way.
    void actionSign();
    bool isSigning() const { return m_signing; }

    Button *btnSign() const { return m_btnSign; }
    Label *lblStatus() const { return m_lblStatus; }
    Label *lblTime() const { return m_lblTime; }

protected:
    void layoutSubviews() override;

private:
    void showState();

    std::shared_ptr<TrainingSignModel> m_sign;
    Button *m_btnSign = nullptr;
    Label *m_lblStatus = nullptr;
    Label *m_lblTime = nullptr;
    bool m_signing = false;
};
