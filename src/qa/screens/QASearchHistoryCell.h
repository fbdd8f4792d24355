/*
 * Declares the table cell for a history keyword, which the history page fills through
 * setContent().
 */
#pragma once

#include "platform/ui/table/TableViewCell.h"

class Label;

// One keyword of the user's search history.
class QASearchHistoryCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QASearchHistoryCell)

public:
    // Used for both the label's height and the table's row height, so the text stays centred on
    // the row if it changes.
    static constexpr double rowHeight = 44;

    explicit QASearchHistoryCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~QASearchHistoryCell() override;

    QString content() const { return m_content; }
    void setContent(const QString &content);
    Label *lblContent() const { return m_lblContent; }

private:
    QString m_content;
    Label *m_lblContent = nullptr;
};
