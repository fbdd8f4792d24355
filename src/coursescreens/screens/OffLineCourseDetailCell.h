#pragma once

#include "coursescreens/screens/OffLineCourseDetailCellModel.h"
#include "platform/ui/table/TableViewCell.h"

class ImageView;
class Label;

// A plain courseware row: "课件N" and the courseware's name; the kind's icon stays as laid out.
class OffLineCourseDetailCell final : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OffLineCourseDetailCell)

public:
    explicit OffLineCourseDetailCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~OffLineCourseDetailCell() override;

    OffLineCourseDetailCellModel::Ptr model() const { return m_model; }
    // Asks for a new layout, which shows the model.
    void setModel(const OffLineCourseDetailCellModel::Ptr &model);

    Label *lblIndex() const { return m_lblIndex; }
    Label *lblTitle() const { return m_lblTitle; }
    ImageView *ivType() const { return m_ivType; }

    void layoutSubviews() override;

private:
    OffLineCourseDetailCellModel::Ptr m_model;
    Label *m_lblIndex = nullptr;
    Label *m_lblTitle = nullptr;
    ImageView *m_ivType = nullptr;
};
