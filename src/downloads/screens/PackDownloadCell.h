#pragma once

#include "downloads/data/PackDownloadCellModel.h"
#include "platform/ui/table/TableViewCell.h"

class ImageView;

// The base of the download manager page's rows: the row's content slides right in the edit
// mode to reveal a check box at the left.
class PackDownloadCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PackDownloadCell)

public:
    static constexpr double rowHeight = 80;
    static constexpr double editDuration = 0.5;

    explicit PackDownloadCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~PackDownloadCell() override;

    PackDownloadCellModel::Ptr model() const { return m_model; }
    // Keeps the model; the row is drawn at the next layout pass.
    void setModel(const PackDownloadCellModel::Ptr &model);
    // Moves the check box and the content, over half a second, to where the model's editing
    // flag puts them (the argument is not read: the page sets the flag first).
    void edit(bool editing);

    ImageView *ivCheckbox() const { return m_ivCheckbox; }
    View *vContent() const { return m_vContent; }
    View *vBottomLine() const { return m_vBottomLine; }

    void layoutSubviews() override;

protected:
    // Where the check box's and the content's left edges go.
    static double checkboxLeft(bool editing) { return editing ? 17 : -37; }
    static double contentLeft(bool editing) { return editing ? 62 : 8; }
    void placeEditViews(bool editing);

private:
    PackDownloadCellModel::Ptr m_model;
    ImageView *m_ivCheckbox = nullptr;
    View *m_vContent = nullptr;
    View *m_vBottomLine = nullptr;
};
