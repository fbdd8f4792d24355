#pragma once

#include "platform/GuardedRef.h"
#include "platform/ui/View.h"
#include "qa/screens/NoResultViewDelegate.h"

class Button;
class Label;

// What a search list shows when it found nothing: advice, a way back to the hot keywords and
// a way to ask the question. A touch on it takes the keyboard away.
class NoResultView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NoResultView)

public:
    explicit NoResultView(const QRectF &frame = QRectF(0, 0, 375, 560));
    ~NoResultView() override;
    static NoResultView *loadFromIB();

    NoResultViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(NoResultViewDelegate *delegate) { m_delegate.reset(delegate); }
    qint64 resultType() const { return m_resultType; }
    // 0 the question list, 1 the answer list: the first advice points at the other tab.
    void setResultType(qint64 type);

    void actionShowHotKeyword();
    void actionNewQA();
    void touchesBegan(const Touch &touch) override;

    Label *firstAdviceLabel() const { return m_firstAdviceLabel; }
    Button *hotKeywordButton() const { return m_hotKeywordButton; }
    Button *newQAButton() const { return m_newQAButton; }

private:
    GuardedRef<NoResultViewDelegate> m_delegate;
    qint64 m_resultType = 0;
    Label *m_firstAdviceLabel = nullptr;
    Button *m_hotKeywordButton = nullptr;
    Button *m_newQAButton = nullptr;
};
