/*
 * Declares a tile whose two labels are handed out directly, so the host sets the number on the
 * label itself and no setter stands between.
 */
#pragma once

#include "platform/ui/View.h"

class Label;

// A small tile: a caption over a number.
class QuestionCountView final : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuestionCountView)

public:
    explicit QuestionCountView(const QString &title, const QRectF &frame = QRectF());
    ~QuestionCountView() override;

    Label *lblTitle() const { return m_lblTitle; }
    Label *lblQuestionCount() const { return m_lblQuestionCount; }

private:
    Label *m_lblTitle = nullptr;
    Label *m_lblQuestionCount = nullptr;
};
