#pragma once

#include "mine/screens/InspireRuleCellModel.h"
#include "mine/screens/ReplacementModel.h"
#include "platform/ui/table/TableViewCell.h"

#include <QList>

class Label;

// A rule row: the rule's title over its sentence, where each reward figure (and only the
// figure) takes its own colour: lottery chances "#3b3b3b", coins "#fdb32e", experience
// "#289b62". The content wraps at the row's width and the row grows with it.
class InspireRuleCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InspireRuleCell)

public:
    explicit InspireRuleCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~InspireRuleCell() override;

    const InspireRuleCellModel &model() const { return m_model; }
    void setModel(const InspireRuleCellModel &model);
    // The stretches coloured in the content, in the order of the figures.
    const QList<ReplacementModel> &replacements() const { return m_replacements; }
    // The row's height for its content at the row's width.
    double fittingHeight() const;

    Label *lblTitle() const { return m_lblTitle; }
    Label *lblContent() const { return m_lblContent; }

    void layoutSubviews() override;

private:
    InspireRuleCellModel m_model;
    QList<ReplacementModel> m_replacements;
    Label *m_lblTitle = nullptr;
    Label *m_lblContent = nullptr;
};
