#pragma once

#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"
#include "training/data/TrainingModel.h"

class ImageView;
class IndexPath;
class Label;
class TableView;

// One of the user's classes: picture, status picture, name, type and period. An ended class
// shows its picture in grey.
class MyTrainingCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyTrainingCell)

public:
    static constexpr double rowHeight = 96;

    explicit MyTrainingCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~MyTrainingCell() override;

    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return rowHeight; }
    bool shouldUpdateCellWithObject(KWCellObject *object) override;
    void setTrainingStatus(qint64 status, const TrainingModel::Ptr &model);

    ImageView *ivImage() const { return m_ivImage; }
    ImageView *ivTrainingStatus() const { return m_ivTrainingStatus; }
    Label *lblTrainingName() const { return m_lblTrainingName; }
    Label *lblTrainingType() const { return m_lblTrainingType; }
    Label *lblTrainingTime() const { return m_lblTrainingTime; }
    // Whether the class picture is shown in grey.
    bool isGrey() const { return m_grey; }

private:
    ImageView *m_ivImage = nullptr;
    ImageView *m_ivTrainingStatus = nullptr;
    Label *m_lblTrainingName = nullptr;
    Label *m_lblTrainingType = nullptr;
    Label *m_lblTrainingTime = nullptr;
    quint64 m_greyLoad = 0;
    bool m_grey = false;
};
