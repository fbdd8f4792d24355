#pragma once

#include "platform/GuardedRef.h"
#include "platform/ui/table/TableViewCell.h"
#include "qa/screens/QASearchHotKeyCellDelegate.h"

class Button;

// Two hot keywords side by side; a row of an odd count leaves its right one blank.
class QASearchHotKeyCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QASearchHotKeyCell)

public:
    static constexpr double rowHeight = 35;

    explicit QASearchHotKeyCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~QASearchHotKeyCell() override;

    QASearchHotKeyCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(QASearchHotKeyCellDelegate *delegate) { m_delegate.reset(delegate); }

    // Without a right keyword the right button is blank and takes no touches.
    void setupLeftKeyword(const QString &left, const QString &right);
    // Searches the button's title.
    void searchKeyWord(Button *button);

    Button *leftKeywordButton() const { return m_leftKeywordButton; }
    Button *rightKeywordButton() const { return m_rightKeywordButton; }

private:
    GuardedRef<QASearchHotKeyCellDelegate> m_delegate;
    Button *m_leftKeywordButton = nullptr;
    Button *m_rightKeywordButton = nullptr;
};
