#pragma once

#include "downloads/data/DownloadEditCellModel.h"
#include "platform/ui/table/TableViewCell.h"

class ImageView;

// The base of the edit screens' rows: a tick box at the left and a separator.
class DownloadEditCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadEditCell)

public:
    explicit DownloadEditCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~DownloadEditCell() override;

    DownloadEditCellModel::Ptr model() const { return m_model; }
    void setModel(const DownloadEditCellModel::Ptr &model);

    ImageView *ivChecked() const { return m_ivChecked; }
    View *vBottomLine() const { return m_vBottomLine; }

    void layoutSubviews() override;

protected:
    // Where the row's own views start.
    static constexpr double contentLeft = 50;

private:
    DownloadEditCellModel::Ptr m_model;
    ImageView *m_ivChecked = nullptr;
    View *m_vBottomLine = nullptr;
};
