/*
 * Declares a view that takes the full chosen list from its owner and answers with one delegate
 * call on confirm. That call carries the footer and not the list, so a listener uses its own list
 * or asks choseArray().
 */
#pragma once

#include "core/model/ModelClass.h"
#include "platform/GuardedRef.h"
#include "platform/ui/View.h"

class Button;
class ChooseGroupFooter;
class Label;

class ChooseGroupFooterDelegate
{
public:
    virtual ~ChooseGroupFooterDelegate() = default;
    // Called for each confirm, also when the count is 0.
    virtual void ChooseGroupFooterConfirm(ChooseGroupFooter *footer) = 0;
};

// The chat chooser's floating footer: how many people are checked, and the confirm button.
class ChooseGroupFooter : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChooseGroupFooter)

public:
    static double heightOfFooter() { return 50; }

    // The default height of 50 is written out separately from heightOfFooter(), so a change to one
    // needs the other changed as well.
    explicit ChooseGroupFooter(const QRectF &frame = QRectF(0, 0, 375, 50));
    ~ChooseGroupFooter() override;

    Label *lblHint() const { return m_lblHint; }
    Button *btnConfirm() const { return m_btnConfirm; }
    ChooseGroupFooterDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ChooseGroupFooterDelegate *delegate) { m_delegate.reset(delegate); }
    ModelList choseArray() const { return m_choseArray; }
    void setChoseArray(const ModelList &chosen);
    void actionConfirm();

private:
    Label *m_lblHint = nullptr;
    Button *m_btnConfirm = nullptr;
    GuardedRef<ChooseGroupFooterDelegate> m_delegate;
    ModelList m_choseArray;
};
