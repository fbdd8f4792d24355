/*
 * Declares a table cell of fixed height for a class open for sign-up. The table hands it a row
 * object through shouldUpdateCellWithObject, which fills the views and calls both status methods.
 */
#pragma once

#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

class ImageView;
class IndexPath;
class Label;
class TableView;

// A class open for sign-up: its picture with the status and signed-up marks, name, type,
// period and the number signed up.
class MoreTrainingCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MoreTrainingCell)

public:
    // Shared by the layout, heightForObject and the list's estimated row height, so a change here
    // must be matched by the view frames in the constructor.
    static constexpr double rowHeight = 210;

    explicit MoreTrainingCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~MoreTrainingCell() override;

    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return rowHeight; }
    bool shouldUpdateCellWithObject(KWCellObject *object) override;
    // The picture depends on the status alone; isApply is accepted but not used.
    void setTrainingStatus(qint64 status, bool isApply);
    // Without isApply the mark is hidden and the status is not looked at.
    void setApplyStatus(qint64 status, bool isApply);

    ImageView *ivImg() const { return m_ivImg; }
    ImageView *ivTrainingStatus() const { return m_ivTrainingStatus; }
    ImageView *ivApplyStatus() const { return m_ivApplyStatus; }
    View *vIsAboutTo() const { return m_vIsAboutTo; }
    Label *lblTrainingName() const { return m_lblTrainingName; }
    Label *lblTrainingType() const { return m_lblTrainingType; }
    Label *lblBeginTime() const { return m_lblBeginTime; }
    Label *lblEndTime() const { return m_lblEndTime; }
    Label *lblApplyCount() const { return m_lblApplyCount; }

private:
    ImageView *m_ivImg = nullptr;
    ImageView *m_ivTrainingStatus = nullptr;
    ImageView *m_ivApplyStatus = nullptr;
    // A Label in fact, held as a View because rows just show or hide it.
    View *m_vIsAboutTo = nullptr;
    Label *m_lblTrainingName = nullptr;
    Label *m_lblTrainingType = nullptr;
    Label *m_lblBeginTime = nullptr;
    Label *m_lblEndTime = nullptr;
    Label *m_lblApplyCount = nullptr;
    ImageView *m_ivApplyStudentIcon = nullptr;
};
